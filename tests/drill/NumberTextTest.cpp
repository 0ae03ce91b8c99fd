/*
 * Tests the number text routines for the decimal-comma form. toLocaleText writes a double to 15
 * significant digits, in plain form for decimal exponents -4 to 14 and in E-form otherwise;
 * toPlainText uses a point and a leading blank in place of a sign. isLocaleNumber and
 * parseLocaleNumber accept and read the comma syntax. Expected values come from tables and from
 * the C library's printf and strtod, so round trips are checked apart from the code under test.
 * Megabyte texts are judged whole, and a character-counting wrapper passed to scanLocaleNumber
 * shows that reading work stays linear.
 */
#include "drill/NumberText.h"

#include "drill/LocaleNumberScan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace drill {
namespace {

struct WrittenCase {
    double value;
    std::string_view text;
};

struct TypedCase {
    std::string_view typed;
    std::string_view shown;
};

struct ReadCase {
    std::string_view text;
    double value;
};

constexpr double largestDouble = std::numeric_limits<double>::max();
// The smallest positive subnormal; its 15-digit text must still read back to exactly this value.
constexpr double smallestSubnormal = std::numeric_limits<double>::denorm_min();

// The largest 15-digit decimal below the largest double. The few doubles whose nearest
// 15-digit decimal lies beyond every double are written as this one.
constexpr double largestWritableMagnitude = 1.79769313486231e308;

// The parts one after the other. Appending keeps clear of GCC 12's false -Wrestrict warning about
// "literal" + std::string inside libstdc++.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

// The double nearest to x's 15-digit decimal, found by the C library rather than by the code under test.
double nearestToFifteenDigits(double x)
{
    // With %.14e, printf writes one digit before the point and fourteen after, 15 significant
    // digits in all, the precision toLocaleText writes.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    // Near the top of the range, rounding to 15 digits can land beyond every double, and strtod
    // then overflows to infinity; the clamp to the largest writable magnitude keeps the sign.
    const double nearest = std::strtod(buffer, nullptr);
    return std::isinf(nearest) ? std::copysign(largestWritableMagnitude, x) : nearest;
}

int decimalExponent(double x)
{
    // The exponent is taken after rounding to 15 digits, so 999999999999999.6 gives 15, not 14,
    // and a carry into a new digit is counted.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.14e", x);
    return std::atoi(std::strchr(buffer, 'e') + 1);
}

// Shape rules that must hold for every written number, whatever its value.
void expectWellFormed(double x, const std::string& text)
{
    // Negative zero must lose its sign, and the comma form never has a leading blank, a plus or a
    // point.
    EXPECT_NE(text, "-0");
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.front(), '+');
    EXPECT_EQ(text.find('.'), std::string::npos);

    const std::size_t exponentMark = text.find('E');
    const int exponent = decimalExponent(x);
    // Zero and decimal exponents -4 to 14 are written plain: 0.0001 has exponent -4 and is plain,
    // while 0.00003 has exponent -5 and takes the E-form.
    const bool plainRange = x == 0.0 || (exponent >= -4 && exponent <= 14);
    EXPECT_EQ(exponentMark == std::string::npos, plainRange);

    const std::string mantissa = text.substr(0, exponentMark);
    // Only a mantissa with a comma is checked for a trailing zero, so whole numbers such as 100
    // keep theirs.
    if (mantissa.find(',') != std::string::npos) {
        EXPECT_NE(mantissa.back(), '0') << "trailing zero in the fraction";
    }
}

void expectRoundTrip(double x)
{
    const std::string text = toLocaleText(x);
    SCOPED_TRACE(testing::Message() << "value " << x << " written as \"" << text << "\"");
    expectWellFormed(x, text);
    ASSERT_TRUE(isLocaleNumber(text));
    // The comparison is with the double nearest the 15-digit decimal, not with x, because 15
    // digits cannot tell every double apart.
    EXPECT_EQ(parseLocaleNumber(text), nearestToFifteenDigits(x));
}

// --- Writing the German form -----------------------------------------------------------

TEST(NumberTextLocale, WritesFifteenDigitsInPlainOrExponentForm)
{
    // 0.1 + 0.2 is 0.30000000000000004 and rounds to 0,3; 1/3 keeps all 15 digits because none of
    // them is zero.
    const std::vector<WrittenCase> cases {
        { 2.5, "2,5" },
        { -0.14, "-0,14" },
        { 0.1 + 0.2, "0,3" },
        { 7, "7" },
        { 100, "100" },
        { 1234.5, "1234,5" },
        { 0.1, "0,1" },
        { 1.0 / 3.0, "0,333333333333333" },
        { -2.0 / 3.0, "-0,666666666666667" },
        { 12345678901234.5, "12345678901234,5" },
        { 99999999999999.9, "99999999999999,9" },
        { 1e14, "100000000000000" },
        { 999999999999999.4, "999999999999999" },
        { 0.0001, "0,0001" },
        { 0.00015, "0,00015" },
        { 0.00003, "3E-05" },
        { 0.000035, "3,5E-05" },
        { 9.99999999999e-5, "9,99999999999E-05" },
        { -2.5e-7, "-2,5E-07" },
        { 1e15, "1E+15" },
        { -1e15, "-1E+15" },
        { 3.5e20, "3,5E+20" },
        { 123456789012345678.0, "1,23456789012346E+17" },
        { 1e100, "1E+100" },
        { 1e-300, "1E-300" },
        { -1e-300, "-1E-300" },
        { largestDouble, "1,79769313486231E+308" },
        { -largestDouble, "-1,79769313486231E+308" },
        { smallestSubnormal, "4,94065645841247E-324" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(toLocaleText(value), text) << "value " << value;
}

TEST(NumberTextLocale, RoundingCarriesIntoTheExponentAndItsForm)
{
    // Rounding to 15 digits can add a digit in front; the form follows the rounded value.
    EXPECT_EQ(toLocaleText(999999999999999.6), "1E+15");
    // The value rounds to 1.00000000000000e-4, so its exponent becomes -4 and it is written plain
    // as 0,0001, not in E-form.
    EXPECT_EQ(toLocaleText(9.999999999999996e-5), "0,0001");
    // The value rounds up to 10, gaining a digit before the comma.
    EXPECT_EQ(toLocaleText(9.9999999999999964), "10");
}

TEST(NumberTextLocale, LargestDoublesAreWrittenSoThatTheyReadBack)
{
    // Nearest rounding would give 1,79769313486232E+308 here, which lies beyond every double.
    int affected = 0;
    // The loop steps down one double at a time from the largest to the last one at or above
    // 1.797693134862315e308. Every one of these would round to the digits ...232 and must be
    // written with ...231 instead.
    for (double x = largestDouble; x >= 1.797693134862315e308; x = std::nextafter(x, 0.0), ++affected) {
        EXPECT_EQ(toLocaleText(x), "1,79769313486231E+308") << x;
        EXPECT_EQ(toLocaleText(-x), "-1,79769313486231E+308") << x;
    }
    // More than one double lies in that range, which proves the loop body ran.
    EXPECT_GT(affected, 1);
    // Reading the clamped text gives the 15-digit value, which is slightly below the largest
    // double.
    EXPECT_EQ(parseLocaleNumber(toLocaleText(largestDouble)), largestWritableMagnitude);
    // Just below the range, ordinary rounding applies again.
    EXPECT_EQ(toLocaleText(1.797693134862314e308), "1,79769313486231E+308");
    EXPECT_EQ(toLocaleText(1.79769313486228e308), "1,79769313486228E+308");
}

TEST(NumberTextLocale, ZeroNeverCarriesASign)
{
    EXPECT_EQ(toLocaleText(0.0), "0");
    EXPECT_EQ(toLocaleText(-0.0), "0");
    // The plain form puts a blank where the sign would go, even for negative zero.
    EXPECT_EQ(toPlainText(-0.0), " 0");
}

TEST(NumberTextLocale, NonFiniteValuesNeverReadBackAsNumbers)
{
    // Infinity and NaN give some non-empty text, but that text must fail isLocaleNumber so it can
    // never be read back as a value.
    for (const double value : { std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() }) {
        const std::string text = toLocaleText(value);
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(isLocaleNumber(text)) << text;
    }
}

// --- Writing the plain form ------------------------------------------------------------

TEST(NumberTextPlain, UsesPointAndABlankInPlaceOfTheSign)
{
    const std::vector<WrittenCase> cases {
        { 5, " 5" },
        { 12, " 12" },
        { 0, " 0" },
        { 2.5, " 2.5" },
        { -3, "-3" },
        { -0.14, "-0.14" },
        { 10, " 10" },
        { -1, "-1" },
        { 1e15, " 1E+15" },
        { 0.000035, " 3.5E-05" },
        { -1e-300, "-1E-300" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(toPlainText(value), text) << "value " << value;

    // The sign blank counts in the length: " 10" has three characters, "-1" has two.
    EXPECT_EQ(toPlainText(10).size(), 3U);
    EXPECT_EQ(toPlainText(-1).size(), 2U);
}

// --- Normalising a typed answer --------------------------------------------------------

TEST(NumberTextNormalise, TypedAnswerIsShownInItsWrittenForm)
{
    // Each typed text is read and written again. The written form drops leading zeros, blanks, a
    // plus and grouping points, and moves a trailing minus to the front. "1.5" becomes 15 because
    // the point only groups digits.
    const std::vector<TypedCase> cases {
        { "0,50", "0,5" },
        { ",5", "0,5" },
        { "5,", "5" },
        { "007", "7" },
        { "3-", "-3" },
        { "-,25", "-0,25" },
        { "2,4-", "-2,4" },
        { "1.000,5", "1000,5" },
        { "1.5", "15" },
        { " 12 ", "12" },
        { "+3", "3" },
        { "-0", "0" },
        { "0,0-", "0" },
        { "0,00001", "1E-05" },
        { "3,5E-05", "3,5E-05" },
    };
    for (const auto& [typed, shown] : cases) {
        ASSERT_TRUE(isLocaleNumber(typed)) << typed;
        EXPECT_EQ(toLocaleText(parseLocaleNumber(typed)), shown) << typed;
    }
}

// --- Reading the German syntax ---------------------------------------------------------

TEST(NumberTextRead, AcceptsTheGermanSyntax)
{
    // The accepted syntax allows a sign before or after the digits and a bare comma at either end.
    // Points act as grouping separators, and the exponent may use E or e with any number of
    // digits.
    const std::vector<ReadCase> cases {
        { " 12 ", 12 },
        { "+3", 3 },
        { "3+", 3 },
        { ",5", 0.5 },
        { "5,", 5 },
        { "12-", -12 },
        { "-,25", -0.25 },
        { "0,1", 0.1 },
        { "0000,10000", 0.1 },
        { "1.000,5", 1000.5 },
        { "1.5", 15 },
        { "1.000.000", 1e6 },
        { "3E-05", 3e-5 },
        { "3,5E-05", 3.5e-5 },
        { "3,5e-05", 3.5e-5 },
        { "1E+15", 1e15 },
        { "1E15", 1e15 },
        { "3E5-", -3e5 },
        { "1E+0000000000000000000000015", 1e15 },
        { "-1,79769313486231E+308", -1.79769313486231e308 },
        { "1,7976931348623157E+308", largestDouble },
    };
    for (const auto& [text, value] : cases) {
        EXPECT_TRUE(isLocaleNumber(text)) << '"' << text << '"';
        EXPECT_EQ(parseLocaleNumber(text), value) << '"' << text << '"';
    }
}

TEST(NumberTextRead, RejectsEverythingElse)
{
    // Each entry breaks one rule: more than one comma or sign, a sign cut off by a blank, a blank
    // among digits, a point not followed by digits, an exponent without digits or with a comma, or
    // a word. The two adjacent literals in the list join into a single entry.
    const std::vector<std::string_view> rejected {
        "",
        " ",
        "-",
        "+",
        ",",
        "1,2,3",
        "1,,",
        "--1",
        "-1-",
        "1-2",
        "- 5",
        "5 -",
        "1a",
        "1 000",
        ". 5",
        "1.",
        ".5",
        "1..000",
        "1.,5",
        "E5",
        "1E",
        "1E+",
        "1e5e5",
        "1,5E2,5",
        "1.E5",
        "\xE2\x88\x92"
        "5", // a typographic minus
        "inf",
        "nan",
        "0x10",
    };
    for (const std::string_view text : rejected)
        EXPECT_FALSE(isLocaleNumber(text)) << '"' << text << '"';
}

TEST(NumberTextRead, RejectsNumbersBeyondTheLargestDouble)
{
    // Overflow counts as rejection. 1,7976931348623159E+308 lies just past the largest double, 400
    // nines are near 1E+400, and a 1 with 309 zeros is 1E+309.
    const std::vector<std::string> tooLarge {
        "1E+400",
        "-1E+400",
        "1,7976931348623159E+308",
        "1E+99999999999999999999999",
        std::string(400, '9'),
        joined({ "1", std::string(309, '0'), ",5" }),
    };
    for (const std::string& text : tooLarge)
        EXPECT_FALSE(isLocaleNumber(text)) << text;
}

TEST(NumberTextRead, AcceptsValuesThatUnderflow)
{
    // Underflow is accepted and reads as zero or as a subnormal; EXPECT_EQ treats -0.0 and 0.0 as
    // equal, so the sign of a zero is not checked.
    const std::vector<ReadCase> tiny {
        { "1E-400", 0.0 },
        { "-1E-400", 0.0 },
        { "1E-99999999999999999999999", 0.0 },
        { "4,94065645841247E-324", smallestSubnormal },
        { "2,5E-320", 2.5e-320 },
    };
    for (const auto& [text, value] : tiny) {
        EXPECT_TRUE(isLocaleNumber(text)) << text;
        EXPECT_EQ(parseLocaleNumber(text), value) << text;
    }
}

TEST(NumberTextRead, ParsingATextThatIsNoNumberIsHarmless)
{
    // Rejected texts, overflow included, parse to 0.0 without failing.
    for (const std::string_view text : { "", "-", "1,2,3", "1E+400", "abc" })
        EXPECT_EQ(parseLocaleNumber(text), 0.0) << text;
}

// --- Writing and reading back ----------------------------------------------------------

TEST(NumberTextRoundTrip, RandomBitPatternsReadBackAsTheirFifteenDigitDecimal)
{
    // A fixed seed gives the same 20000 values on every run; patterns that decode to infinity or
    // NaN are skipped and not counted.
    std::mt19937_64 generator(20240611);
    int checked = 0;
    while (checked < 20000) {
        // Raw bit patterns reach every exponent, subnormals included, which a range of decimals
        // would rarely hit.
        const double x = std::bit_cast<double>(generator());
        if (!std::isfinite(x))
            continue;
        expectRoundTrip(x);
        ++checked;
    }
}

TEST(NumberTextRoundTrip, RandomMagnitudesReadBackAsTheirFifteenDigitDecimal)
{
    std::mt19937_64 generator(7);
    // A mantissa in [1, 10) times 10^e spreads the values evenly over decimal magnitudes; products
    // that overflow are skipped.
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 308);
    std::bernoulli_distribution negative(0.5);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(generator) * std::pow(10.0, exponent(generator));
        if (std::isfinite(x))
            expectRoundTrip(negative(generator) ? -x : x);
    }
    // These boundary values include both sides of the switch between plain form and E-form (1e-5
    // against 1e-4, 1e14 against 1e15).
    for (const double x : { largestDouble, -largestDouble, std::numeric_limits<double>::min(),
             smallestSubnormal, -smallestSubnormal, 1e-5, 1e-4, 1e14, 1e15 })
        expectRoundTrip(x);
}

TEST(NumberTextRoundTrip, HundredthsAreWrittenAsTheirDecimalDigits)
{
    // Every two-decimal value from -1000 to 1000 is checked. For example, k = -305 gives "-3,05",
    // and k = 250 gives "2,5" after the trailing zero is dropped.
    for (int k = -100000; k <= 100000; ++k) {
        const double x = k / 100.0;
        const int magnitude = std::abs(k);
        std::string expected = k < 0 ? "-" : "";
        expected += std::to_string(magnitude / 100);
        if (magnitude % 100 != 0) {
            std::string fraction = { char('0' + magnitude % 100 / 10), char('0' + magnitude % 10) };
            if (fraction.back() == '0')
                fraction.pop_back();
            expected += ',';
            expected += fraction;
        }
        ASSERT_EQ(toLocaleText(x), expected) << "k = " << k;
        // The expected text must read back to exactly the double that k / 100.0 produces.
        ASSERT_EQ(parseLocaleNumber(expected), x) << "k = " << k;
    }
}

// --- Pasted megabytes ------------------------------------------------------------------

struct LargeText {
    std::string_view name;
    std::string text;
    std::optional<double> value; // nothing: no number
};

// Texts of about the given length that each stress another part of the reader: long digit runs,
// runs of zeros before and after the significant digits, blanks, grouping points, an exponent
// that makes up for a long fraction.
std::vector<LargeText> largeTexts(std::size_t length)
{
    // For an even length, the "1,5" case has half - 1 zeros, three characters and half - 2 zeros,
    // exactly length characters in all.
    const std::size_t half = length / 2;
    const auto zeros = [](std::size_t count) { return std::string(count, '0'); };
    const auto blanks = [](std::size_t count) { return std::string(count, ' '); };

    std::string sevensWithComma(length, '7');
    sevensWithComma[half] = ',';
    // All-digit texts this long stand for numbers far beyond the largest double, so they must be
    // rejected.
    std::string oneAndZeros = zeros(length);
    oneAndZeros.front() = '1';
    std::string groupedZeros = "0";
    // ".000" groups are added only while room remains for the final ",5", so the text never
    // exceeds length characters.
    while (groupedZeros.size() + 4 <= length - 2)
        groupedZeros += ".000";
    groupedZeros += ",5";
    // 10^-(n + 1) raised by an exponent of the same size: exactly one.
    const std::size_t fractionZeros = length - 11;
    const std::string scaledUp
        = joined({ ",", zeros(fractionZeros), "1E+", std::to_string(fractionZeros + 1) });

    // The tiny fraction underflows and is accepted as 0.0, and the blanks around -4,25 are allowed
    // padding.
    return {
        { "sevens", std::string(length, '7'), std::nullopt },
        { "sevens with a comma", sevensWithComma, std::nullopt },
        { "blanks", blanks(length), std::nullopt },
        { "one and zeros", oneAndZeros, std::nullopt },
        { "1,5 padded with zeros", joined({ zeros(half - 1), "1,5", zeros(half - 2) }), 1.5 },
        { "tiny fraction", joined({ ",", zeros(length - 2), "1" }), 0.0 },
        { "-4,25 padded with blanks", joined({ blanks(half), "-4,25", blanks(half) }), -4.25 },
        { "zeros in groups of three", groupedZeros, 0.5 },
        { "tiny fraction scaled up", scaledUp, 1.0 },
    };
}

TEST(NumberTextLargeInput, MegabyteTextsAreJudgedWhole)
{
    // A text must be accepted exactly when a value is expected, and a rejected text must parse to
    // 0.0.
    for (const LargeText& large : largeTexts(1'000'000)) {
        EXPECT_EQ(isLocaleNumber(large.text), large.value.has_value()) << large.name;
        EXPECT_EQ(parseLocaleNumber(large.text), large.value.value_or(0.0)) << large.name;
    }
}

// The text as the scan sees it, counting every read of a character.
class CountingText {
public:
    // Holds a view of the text without copying it, so the text must outlive the wrapper.
    explicit CountingText(std::string_view text)
        : text_(text)
    {
    }

    std::size_t size() const { return text_.size(); }
    char operator[](std::size_t index) const
    {
        // reads_ is mutable so the const operator[] can count, since the test holds the wrapper as
        // const.
        ++reads_;
        return text_[index];
    }
    std::size_t reads() const { return reads_; }

private:
    std::string_view text_;
    mutable std::size_t reads_ = 0;
};

TEST(NumberTextLargeInput, ReadingLooksAtEachCharacterOnlyAFewTimes)
{
    // Linear work, however long the pasted text: a reader that looked back over the text at
    // each character would read these ten thousand characters millions of times.
    constexpr std::size_t readsPerCharacter = 5;
    // For 10,000 characters the bound is 5 × 10,001 = 50,005 reads.
    for (const LargeText& large : largeTexts(10'000)) {
        const CountingText text(large.text);
        scanLocaleNumber(text);
        // At least one read per character shows the text was not judged from a prefix alone.
        EXPECT_GE(text.reads(), large.text.size()) << large.name << ": judged without reading it all";
        EXPECT_LE(text.reads(), readsPerCharacter * (large.text.size() + 1)) << large.name;
    }
}

// --- Blanks ----------------------------------------------------------------------------

TEST(NumberTextSpaces, GivesThatManyBlanksAndNoneForACountBelowOne)
{
    // Counts of zero or below give an empty string instead of failing.
    EXPECT_EQ(spaces(3), "   ");
    EXPECT_EQ(spaces(1), " ");
    EXPECT_EQ(spaces(0), "");
    EXPECT_EQ(spaces(-2), "");
}

} // namespace
} // namespace drill
