#include "drill/NumberText.h"

#include "drill/LocaleNumberScan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace drill {
namespace {

constexpr int significantDigits = 15;
constexpr int lowestPlainExponent = -4;
constexpr int highestPlainExponent = 14;
constexpr char localeSeparator = ',';
constexpr char plainSeparator = '.';

// ---- Writing -------------------------------------------------------------------------------

// A double rounded to 15 significant digits, as d1.d2d3... x 10^exponent.
struct RoundedDecimal {
    bool negative = false;
    std::string digits; // trailing zeros dropped; empty stands for zero
    int exponent = 0;
};

// The largest 15-digit decimal that a double can hold. Rounding to nearest takes the few
// doubles from 1.797693134862315e308 up to the largest double to 1.79769313486232e308,
// which lies beyond every double and could never be read back; they are written as this
// one instead, so that every written number reads back.
constexpr double largestWritableMagnitude = 1.79769313486231e308;

// std::to_chars rounds correctly to nearest and carries the rounding into the exponent
// (9.999999999999999 becomes 1.00000000000000e+01), so the layout below never has to.
RoundedDecimal roundToSignificantDigits(double x)
{
    if (std::abs(x) > largestWritableMagnitude)
        x = std::copysign(largestWritableMagnitude, x);
    std::array<char, 40> buffer {};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
        std::chars_format::scientific, significantDigits - 1);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));

    RoundedDecimal rounded;
    rounded.negative = text.front() == '-';
    if (rounded.negative)
        text.remove_prefix(1);

    const std::size_t exponentMark = text.find('e');
    for (const char c : text.substr(0, exponentMark)) {
        if (c != '.')
            rounded.digits += c;
    }
    std::string_view exponentText = text.substr(exponentMark + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1); // from_chars takes "-" but not "+"
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), rounded.exponent);

    const std::size_t lastNonZero = rounded.digits.find_last_not_of('0');
    rounded.digits.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
    return rounded;
}

// The digits with the separator after the (exponent + 1)-th digit, padded with zeros
// on whichever side the separator falls outside the digits.
std::string placeSeparator(const std::string& digits, int exponent, char separator)
{
    if (exponent < 0)
        return std::string("0") + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0')
            + digits;
    const auto integerCount = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerCount)
        return digits + std::string(integerCount - digits.size(), '0');
    return digits.substr(0, integerCount) + separator + digits.substr(integerCount);
}

std::string exponentSuffix(int exponent)
{
    std::string suffix = exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        suffix += '0';
    return suffix + std::to_string(magnitude);
}

// Infinities and NaN have no German number form; they keep to_chars' words, which no
// reader below accepts, so a broken value can never pass for a typed answer.
std::string nonFiniteText(double x)
{
    if (std::isnan(x))
        return "nan";
    return x < 0 ? "-inf" : "inf";
}

std::string numberText(double x, char separator)
{
    if (!std::isfinite(x))
        return nonFiniteText(x);
    const RoundedDecimal rounded = roundToSignificantDigits(x);
    if (rounded.digits.empty())
        return "0"; // also for -0.0: a pupil never sees "-0"

    const bool plain = rounded.exponent >= lowestPlainExponent && rounded.exponent <= highestPlainExponent;
    std::string text = rounded.negative ? "-" : "";
    if (plain)
        return text + placeSeparator(rounded.digits, rounded.exponent, separator);
    return text + placeSeparator(rounded.digits, 0, separator) + exponentSuffix(rounded.exponent);
}

// ---- Reading -------------------------------------------------------------------------------
// scanLocaleNumber reduces the text to its significant digits and a decimal exponent in one
// pass; std::from_chars then rounds correctly.

// Every value below 10^-400 rounds to zero (the smallest subnormal is about 4.9e-324);
// from_chars judges the ones in between.
constexpr long long surelyUnderflowingScale = -400;
constexpr long long largestScale = std::numeric_limits<double>::max_exponent10;

// The scanned number as from_chars reads it: "-d.ddde<scale>".
std::string conversionText(const ScannedNumber& scanned)
{
    std::string text;
    text.reserve(scanned.significand.size() + 24);
    if (scanned.negative)
        text += '-';
    text += scanned.significand.front();
    if (scanned.significand.size() > 1) {
        text += '.';
        text.append(scanned.significand, 1);
    }
    text += 'e';
    text += std::to_string(scanned.scale);
    return text;
}

// The nearest double, or nothing when the number lies beyond the largest double.
std::optional<double> toDouble(const ScannedNumber& scanned)
{
    const double zero = scanned.negative ? -0.0 : 0.0;
    if (scanned.significand.empty() || scanned.scale < surelyUnderflowingScale)
        return zero;
    if (scanned.scale > largestScale)
        return std::nullopt;

    const std::string text = conversionText(scanned);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return scanned.scale < 0 ? std::optional<double>(zero) : std::nullopt;
    if (error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> readLocaleNumber(std::string_view text)
{
    const std::optional<ScannedNumber> scanned = scanLocaleNumber(text);
    if (!scanned)
        return std::nullopt;
    return toDouble(*scanned);
}

} // namespace

std::string toLocaleText(double x) { return numberText(x, localeSeparator); }

std::string toPlainText(double x)
{
    std::string text = numberText(x, plainSeparator);
    // A non-negative value takes a blank in the place where a negative one has its "-".
    if (text.front() != '-')
        text.insert(text.begin(), ' ');
    return text;
}

bool isLocaleNumber(std::string_view text) { return readLocaleNumber(text).has_value(); }

// Callers check with isLocaleNumber first; a text that is no number reads as 0 rather than
// failing, so a slip in a caller shows as a wrong answer and not as a crash.
double parseLocaleNumber(std::string_view text) { return readLocaleNumber(text).value_or(0.0); }

std::string spaces(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

} // namespace drill
