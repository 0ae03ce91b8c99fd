#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>

// The reading half of the number text: a typed text in the German number syntax (see
// isLocaleNumber in NumberText.h) reduced to its significant digits and a decimal exponent, from
// which std::from_chars then rounds correctly.
//
// Pasted texts may be megabytes long, so the scan must stay linear in the length of the text: it
// reaches the text only through size() and operator[], reads no character more than a few times
// and never goes back to look again. It is a template so that a test can hand it a text that
// counts those reads.
namespace drill {

// The value d1.d2d3... x 10^scale, sign aside.
struct ScannedNumber {
    bool negative = false;
    std::string significand; // from the first non-zero digit on, trailing zeros dropped; empty for zero
    long long scale = 0;
};

template <class Text>
concept SizedText = std::convertible_to<decltype(std::declval<const Text&>().size()), std::size_t>;

template <class Text>
concept IndexedText = std::convertible_to<decltype(std::declval<const Text&>()[std::size_t {}]), char>;

template <class Text>
concept CharacterText = SizedText<Text> && IndexedText<Text>;

namespace scan {

// Beyond this an exponent only decides between overflow and underflow, so capping it keeps
// the arithmetic safe however many exponent digits are pasted.
constexpr long long exponentCap = 1'000'000'000'000'000LL;

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isSign(char c) { return c == '-' || c == '+'; }

// The characters first .. last - 1 of a text.
struct Stretch {
    std::size_t first = 0;
    std::size_t last = 0;

    bool empty() const { return first == last; }
};

template <CharacterText Text> Stretch trimBlanks(const Text& text)
{
    Stretch stretch { 0, text.size() };
    while (!stretch.empty() && text[stretch.first] == ' ')
        ++stretch.first;
    while (!stretch.empty() && text[stretch.last - 1] == ' ')
        --stretch.last;
    return stretch;
}

template <CharacterText Text> std::size_t findExponentMark(const Text& text, Stretch stretch)
{
    for (std::size_t index = stretch.first; index < stretch.last; ++index) {
        const char c = text[index];
        if (c == 'E' || c == 'e')
            return index;
    }
    return stretch.last;
}

// A "." only groups digits; anywhere else it makes the text no number.
template <CharacterText Text> bool isGroupingMark(const Text& text, Stretch mantissa, std::size_t index)
{
    return index > mantissa.first && index + 1 < mantissa.last && isDigit(text[index - 1])
        && isDigit(text[index + 1]);
}

// Digits with at most one decimal comma and grouping points, e.g. "1.000,5" or ",5".
template <CharacterText Text> std::optional<ScannedNumber> scanMantissa(const Text& text, Stretch mantissa)
{
    ScannedNumber scanned;
    long long digitCount = 0;
    long long leadingZeroCount = 0;
    std::optional<long long> digitsBeforeComma;
    for (std::size_t index = mantissa.first; index < mantissa.last; ++index) {
        const char c = text[index];
        if (isDigit(c)) {
            ++digitCount;
            if (scanned.significand.empty() && c == '0')
                ++leadingZeroCount;
            else
                scanned.significand += c;
        } else if (c == ',') {
            if (digitsBeforeComma)
                return std::nullopt;
            digitsBeforeComma = digitCount;
        } else if (c != '.' || !isGroupingMark(text, mantissa, index)) {
            return std::nullopt;
        }
    }
    if (digitCount == 0)
        return std::nullopt;

    const std::size_t lastNonZero = scanned.significand.find_last_not_of('0');
    scanned.significand.erase(lastNonZero == std::string::npos ? 0 : lastNonZero + 1);
    scanned.scale = digitsBeforeComma.value_or(digitCount) - leadingZeroCount - 1;
    return scanned;
}

// The part after "E": an optional sign and at least one digit.
template <CharacterText Text> std::optional<long long> scanExponent(const Text& text, Stretch exponent)
{
    bool negative = false;
    if (!exponent.empty() && isSign(text[exponent.first])) {
        negative = text[exponent.first] == '-';
        ++exponent.first;
    }
    if (exponent.empty())
        return std::nullopt;
    long long magnitude = 0;
    for (std::size_t index = exponent.first; index < exponent.last; ++index) {
        const char c = text[index];
        if (!isDigit(c))
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c - '0'), exponentCap);
    }
    return negative ? -magnitude : magnitude;
}

} // namespace scan

// The number a text names, or nothing when the text breaks the syntax.
template <CharacterText Text> std::optional<ScannedNumber> scanLocaleNumber(const Text& text)
{
    using namespace scan;
    Stretch number = trimBlanks(text);
    if (number.empty())
        return std::nullopt;

    // One sign, directly before the first digit or directly after the last.
    std::optional<char> sign;
    if (const char first = text[number.first]; isSign(first)) {
        sign = first;
        ++number.first;
    }
    if (!number.empty()) {
        if (const char last = text[number.last - 1]; isSign(last)) {
            if (sign)
                return std::nullopt;
            sign = last;
            --number.last;
        }
    }

    const std::size_t exponentMark = findExponentMark(text, number);
    std::optional<ScannedNumber> scanned = scanMantissa(text, Stretch { number.first, exponentMark });
    if (!scanned)
        return std::nullopt;
    if (exponentMark != number.last) {
        const std::optional<long long> exponent
            = scanExponent(text, Stretch { exponentMark + 1, number.last });
        if (!exponent)
            return std::nullopt;
        scanned->scale += *exponent;
    }
    scanned->negative = sign == '-';
    return scanned;
}

} // namespace drill
