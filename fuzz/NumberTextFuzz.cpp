#include "FuzzCheck.h"

#include "drill/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

// Holds drill/NumberText.h to its promises. Any input is read as a typed text: the syntax decides
// acceptance, and an accepted text's value must be what the C library reads from the same number
// in C syntax. The input's first eight bytes are also taken as a double, whose written forms must
// follow the layout rules and read back.

namespace {

using fuzz::require;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '-' || c == '+'; }

// The header's syntax as one pattern: blanks around; a sign first or last; digit groups joined by
// points, with one comma before, between or after them; an exponent with its own sign.
const std::regex& germanNumber()
{
    const std::string groups = R"([0-9]+(?:\.[0-9]+)*)";
    const std::string mantissa = "(?:" + groups + "(?:,(?:" + groups + ")?)?|," + groups + ")";
    static const std::regex pattern(" *([+-]?)(" + mantissa + ")(?:[Ee]([+-]?[0-9]+))?([+-]?) *");
    return pattern;
}

// The number a text names in that syntax, written in C syntax; nothing for a text that names
// no number.
std::optional<std::string> numberInC(std::string_view text)
{
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, germanNumber()))
        return std::nullopt;
    if (parts.length(1) > 0 && parts.length(4) > 0)
        return std::nullopt; // one sign only
    std::string number = parts.str(1) == "-" || parts.str(4) == "-" ? "-" : "";
    for (const char c : parts.str(2))
        if (c != '.')
            number += c == ',' ? '.' : c;
    if (parts[3].matched) {
        number += 'e';
        number += parts.str(3);
    }
    return number;
}

void checkReading(std::string_view text)
{
    const std::optional<std::string> number = numberInC(text);
    const bool accepted = drill::isLocaleNumber(text);
    if (!number) {
        require(!accepted, "a text outside the syntax is no number");
        require(drill::parseLocaleNumber(text) == 0.0, "a rejected text reads as 0");
        return;
    }
    errno = 0;
    const double nearest = std::strtod(number->c_str(), nullptr);
    const bool beyondRange = errno == ERANGE && std::isinf(nearest);
    require(accepted != beyondRange, "the syntax accepts every number a double can hold, and no other");
    if (accepted) {
        const double parsed = drill::parseLocaleNumber(text);
        require(parsed == nearest, "the value is the double nearest to the number");
        require(std::signbit(parsed) == std::signbit(nearest), "the sign survives, also of zero");
    }
}

// Glibc's printf rounds exactly, so this is x to 15 significant digits as "d.dddddddddddddde+X".
std::string fifteenDigits(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    return buffer;
}

struct Rounded {
    std::string digits; // without trailing zeros; empty for zero
    int exponent = 0;
    double value = 0;
};

Rounded roundedToFifteenDigits(double x)
{
    constexpr double largestWritten = 1.79769313486231e308;
    std::string text = fifteenDigits(x);
    if (std::isinf(std::strtod(text.c_str(), nullptr)))
        text = fifteenDigits(std::copysign(largestWritten, x));
    Rounded rounded;
    rounded.value = std::strtod(text.c_str(), nullptr);
    const std::size_t mark = text.find('e');
    for (const char c : text.substr(0, mark))
        if (isDigit(c))
            rounded.digits += c;
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    rounded.exponent = std::atoi(text.c_str() + mark + 1);
    return rounded;
}

// A run of digits as the layout writes it: "0" or no leading zero.
bool isIntegerPart(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos
        && (text == "0" || text.front() != '0');
}

bool isFractionPart(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos
        && text.back() != '0';
}

// The digits of a written number from the first one that is not zero, trailing zeros dropped.
std::string significantDigits(std::string_view number)
{
    std::string digits;
    for (const char c : number)
        if (isDigit(c) && !(digits.empty() && c == '0'))
            digits += c;
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

void checkLayout(const std::string& text, const Rounded& rounded)
{
    require(
        text.find(' ') == std::string::npos && text.find('.') == std::string::npos, "no blank, no grouping");
    const bool negative = text.front() == '-';
    require(negative == (!rounded.digits.empty() && rounded.value < 0), "\"-\" exactly for a negative value");
    const std::string_view body = std::string_view(text).substr(negative ? 1 : 0);
    const std::size_t mark = body.find('E');
    const std::string_view mantissa = body.substr(0, mark);
    const std::size_t comma = mantissa.find(',');
    require(isIntegerPart(mantissa.substr(0, comma)), "integer digits without leading zeros");
    require(comma == std::string_view::npos || isFractionPart(mantissa.substr(comma + 1)),
        "a comma only before fraction digits, no trailing zeros");
    require(significantDigits(mantissa) == rounded.digits, "the digits are the value's nearest 15");

    const bool plain = rounded.digits.empty() || (rounded.exponent >= -4 && rounded.exponent <= 14);
    require(plain == (mark == std::string_view::npos), "plain form exactly for exponents -4..14");
    if (plain)
        return;
    require(mantissa.substr(0, comma).size() == 1, "one digit before the comma in exponent form");
    const std::string_view exponent = body.substr(mark + 1);
    require(exponent.size() >= 3 && isSign(exponent.front())
            && exponent.substr(1).find_first_not_of("0123456789") == std::string_view::npos,
        "the exponent has its sign and at least two digits");
    require(std::atoi(std::string(exponent).c_str()) == rounded.exponent, "the exponent is the value's");
}

void checkWriting(double x)
{
    const std::string text = drill::toLocaleText(x);
    const Rounded rounded = roundedToFifteenDigits(x);
    checkLayout(text, rounded);
    require(drill::isLocaleNumber(text), "every written number is a number");
    const double readBack = drill::parseLocaleNumber(text);
    require(readBack == rounded.value, "a written number reads back as its value to 15 digits");
    require(drill::toLocaleText(readBack) == text, "writing what was read gives the same text");

    std::string plain = text;
    for (char& c : plain)
        if (c == ',')
            c = '.';
    if (text.front() != '-')
        plain.insert(plain.begin(), ' ');
    require(drill::toPlainText(x) == plain, "the plain form is the German one with \".\" and a blank");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkReading(fuzz::asText(data, size));
    double x = 0;
    if (size >= sizeof x) {
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x))
            checkWriting(x);
    }
    return 0;
}
