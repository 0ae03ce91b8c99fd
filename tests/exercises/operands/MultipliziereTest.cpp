/*
 * Tests page generation, judging and settings of the Multipliziere exercise. A ScriptedRandom fed
 * fixed draws drives generatePage, which consumes draws in two passes: first the factor and shift
 * draws of every row, then one operator draw per row. pageWithFirstRow scripts row 0 and fills the
 * other rows with fixed draws, then checks that the page used the whole script. Pages from several
 * MersenneRandom seeds check that the shown factors cover exactly each difficulty's table and that
 * about half the rows are divisions. The remaining tests pass normalised typed text to judge and
 * read the starting budgets from settings.
 */
#include "exercises/operands/Multipliziere.h"
#include "ScriptedRandom.h"
#include "exercises/operands/OperandRows.h"

#include "CaseNames.h"
#include "drill/NumberText.h"
#include "drill/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace exercises {
namespace {

using drill::parseLocaleNumber;
using drill::toLocaleText;
using testing_support::caseName;

// Operator label texts, leading blanks included. Later tests compare labels against these to tell
// multiplications from divisions.
const std::string times = "  * ";
const std::string divide = "  / ";

// Each draw goes in as its own scripted entry, so the exercise consumes them in exactly the listed
// order.
void addDraws(testing_support::ScriptedRandom& random, const std::vector<double>& draws)
{
    for (const double r : draws)
        random.add({ r });
}

// Factors 6 and 6..8 with small shifts: valid at every difficulty and never a 10.
void addOtherRows(testing_support::ScriptedRandom& random, int rows)
{
    // Four first-pass draws per row, in the order Zahl2 factor, Zahl1 factor, Zahl2 shift, Zahl1
    // shift, as in FirstRowCase::draws.
    for (int row = 0; row < rows; ++row)
        random.add({ 0.2, 0.2, 0.5, 0.5 });
}

// One second-pass operator draw per row. The operator tests show that a draw of at most one half
// keeps a multiplication, so 0.0 does too.
void addMultiplications(testing_support::ScriptedRandom& random, int rows)
{
    for (int row = 0; row < rows; ++row)
        random.add({ 0.0 });
}

// A page whose row 0 comes from `firstRow` (its factor and shift draws) and whose second
// pass draws `operatorDraw` for row 0; the other rows are multiplications.
drill::Page pageWithFirstRow(int difficulty, const std::vector<double>& firstRow, double operatorDraw)
{
    // The script follows the generator's two passes: every row's first-pass draws, then every
    // row's operator draw. With rowsPerPage rows that is firstRow.size() + 4 * (rowsPerPage - 1) +
    // rowsPerPage entries. firstRow may be longer than four when a case forces redraws.
    testing_support::ScriptedRandom random;
    addDraws(random, firstRow);
    addOtherRows(random, drill::rowsPerPage - 1);
    random.add({ operatorDraw });
    addMultiplications(random, drill::rowsPerPage - 1);

    const drill::Page page = MultipliziereExercise().generatePage({ difficulty, 0 }, random);
    // A nonzero remainder means the page used a different number of draws than scripted, so the
    // positional draws in a case would no longer mean what its comment says.
    EXPECT_EQ(random.remaining(), 0U) << "the page took more or fewer draws than scripted";
    return page;
}

// Reads a shown operand back through the locale parser, so checks use the number the pupil sees
// rather than any internal value.
double value(const drill::Page& page, OperandLabel column, int row)
{
    return parseLocaleNumber(page.label(column, row));
}

// --- First pass: factors and shifts, in the order they are drawn ----------------------------

struct FirstRowCase {
    int difficulty;
    std::vector<double> draws; // Zahl2 factor, Zahl1 factor, Zahl2 shift, Zahl1 shift
    // first and second are the expected First and Second label texts. product is the expected
    // value as locale text.
    std::string first;
    std::string second;
    std::string product;
};

std::ostream& operator<<(std::ostream& out, const FirstRowCase& c)
{
    return out << "difficulty " << c.difficulty << ": " << c.first << " * " << c.second;
}

// Names a case of drawn factors after the difficulty and the factors shown.
template <typename Case> std::string factorsName(const ::testing::TestParamInfo<Case>& info)
{
    // The test-name suffix is built from the difficulty and the two shown factor texts.
    return caseName("difficulty", info.param.difficulty, " ", info.param.first, " times ", info.param.second);
}

class FirstRowDraws : public ::testing::TestWithParam<FirstRowCase> { };

TEST_P(FirstRowDraws, SecondFactorFirstThenItsShiftBeforeTheFirstOperands)
{
    const FirstRowCase& c = GetParam();

    // An operator draw of 0.0 keeps row 0 a multiplication, so both factors appear as drawn.
    const drill::Page page = pageWithFirstRow(c.difficulty, c.draws, 0.0);

    EXPECT_EQ(page.label(OperandLabel::First, 0), c.first);
    EXPECT_EQ(page.label(OperandLabel::Operator, 0), times);
    EXPECT_EQ(page.label(OperandLabel::Second, 0), c.second);
    // Comparing the product as shown text checks its rounding for display. For example, 13 * 0,006
    // must appear as "0,078".
    EXPECT_EQ(toLocaleText(page.expected[0]), c.product);
}

// The First label shows Zahl1 and Second shows Zahl2. In the first case, Zahl1's factor 8 is
// shifted down to 0,8 and Zahl2's factor 6 is shifted up to 60, giving 0,8 * 60 = 48.
INSTANTIATE_TEST_SUITE_P(Multipliziere, FirstRowDraws,
    ::testing::Values(
        // 6 shifted up once, 8 shifted down once.
        FirstRowCase { 1, { 0.2, 0.6, 0.9, 0.1 }, "0,8", "60", "48" },
        // Zahl1's factor reaches 13; Zahl2 divided by 1000.
        FirstRowCase { 2, { 0.2, 0.875, 0.0, 0.99 }, "13", "0,006", "0,078" },
        // Zahl1's factor reaches 16 and is shifted up; Zahl2 divided by 10000.
        FirstRowCase { 3, { 0.6, 0.98, 0.0, 0.9 }, "160", "0,0008", "0,128" },
        // "große Zahlen": Zahl2 always up, Zahl1 always down, each by its own draw.
        FirstRowCase { 4, { 0.4, 0.8, 0.7, 0.0 }, "0,9", "7000", "6300" },
        FirstRowCase { 4, { 0.4, 0.8, 0.0, 0.7 }, "0,009", "70", "0,63" }),
    factorsName<FirstRowCase>);

// draws can hold more than four entries: each rejected pair of factors costs two more factor draws
// before the two shift draws.
struct RedrawCase {
    int difficulty;
    std::vector<double> draws;
    std::string first;
    std::string second;
};

std::ostream& operator<<(std::ostream& out, const RedrawCase& c)
{
    return out << "difficulty " << c.difficulty << ": " << c.first << " * " << c.second;
}

class FactorRedraw : public ::testing::TestWithParam<RedrawCase> { };

TEST_P(FactorRedraw, BothFactorsAreDrawnAgainWhileEitherIsTen)
{
    const RedrawCase& c = GetParam();

    // Both factors are redrawn together. In the first case that means three factor pairs, (10, 6),
    // (6, 10) and (6, 8), before the two shifts 0.5 and 0.5 are taken.
    const drill::Page page = pageWithFirstRow(c.difficulty, c.draws, 0.0);

    EXPECT_EQ(page.label(OperandLabel::First, 0), c.first);
    EXPECT_EQ(page.label(OperandLabel::Second, 0), c.second);
}

INSTANTIATE_TEST_SUITE_P(Multipliziere, FactorRedraw,
    ::testing::Values(
        // Zahl2 is 10, then Zahl1 is 10, then 8 and 6 stand; both shifts 0.
        RedrawCase { 1, { 0.95, 0.2, 0.2, 0.95, 0.2, 0.6, 0.5, 0.5 }, "8", "6" },
        // At difficulty 3, 10 lies inside Zahl1's range 6..16; both shifts -1.
        RedrawCase { 3, { 0.2, 0.4, 0.2, 0.6, 0.5, 0.5 }, "1,2", "0,6" }),
    factorsName<RedrawCase>);

// --- Second pass: operator and division rows --------------------------------------------

// 0,5 * 80 at difficulty 1: factors 8 and 5, Zahl2 shifted up, Zahl1 down.
const std::vector<double> halfTimesEighty { 0.6, 0.0, 0.9, 0.1 };

TEST(MultipliziereOperator, DrawOfExactlyOneHalfKeepsTheMultiplication)
{
    // Exactly 0.5 must not turn the row into a division. The expected value must also equal the
    // product of the two shown texts once they are parsed back.
    const drill::Page page = pageWithFirstRow(1, halfTimesEighty, 0.5);

    EXPECT_EQ(page.label(OperandLabel::Operator, 0), times);
    EXPECT_EQ(page.label(OperandLabel::First, 0), "0,5");
    EXPECT_EQ(page.expected[0], value(page, OperandLabel::First, 0) * value(page, OperandLabel::Second, 0));
}

TEST(MultipliziereOperator, DrawJustAboveOneHalfMakesADivision)
{
    // std::nextafter on floats gives the smallest float above 0.5. So any draw strictly above one
    // half divides, and the boundary value itself multiplies.
    const drill::Page page = pageWithFirstRow(1, halfTimesEighty, std::nextafter(0.5f, 1.0f));

    EXPECT_EQ(page.label(OperandLabel::Operator, 0), divide);
}

TEST(MultipliziereDivision, ShowsTheProductAsDividendAndExpectsTheFirstFactor)
{
    // The factors 0,5 and 80 give the product 40. The division row shows 40 / 80 and expects 0,5,
    // the first factor. The other rows drew 0.0 and stay multiplications.
    const drill::Page page = pageWithFirstRow(1, halfTimesEighty, 0.75);

    EXPECT_EQ(page.label(OperandLabel::First, 0), "40");
    EXPECT_EQ(page.label(OperandLabel::Operator, 0), divide);
    EXPECT_EQ(page.label(OperandLabel::Second, 0), "80");
    EXPECT_EQ(toLocaleText(page.expected[0]), "0,5");
    for (int row = 1; row < drill::rowsPerPage; ++row)
        EXPECT_EQ(page.label(OperandLabel::Operator, row), times) << "row " << row;
}

TEST(MultipliziereDivision, QuotientIsComputedFromTheDividendAsShown)
{
    // 0,6 * 9 shows 5,4 / 9. Read back from the text, 5,4 / 9 is not the double 0.6.
    static_assert(5.4 / 9 != 0.6);

    // Zahl2's factor draw 0.8 gives 9 and Zahl1's 0.2 gives 6. Shift 0.5 leaves 9 as it is and 0.1
    // shifts 6 down to 0,6. The dividend is therefore 0,6 * 9 = 5,4.
    const drill::Page page = pageWithFirstRow(1, { 0.8, 0.2, 0.5, 0.1 }, 0.9);

    ASSERT_EQ(page.label(OperandLabel::First, 0), "5,4");
    ASSERT_EQ(page.label(OperandLabel::Second, 0), "9");
    // Exact equality with 5.4 / 9 shows the quotient is computed from the parsed dividend text,
    // not taken from the drawn 0.6.
    EXPECT_EQ(page.expected[0], 5.4 / 9);
}

// --- Ranges over many seeded pages -------------------------------------------------------

struct Operands {
    std::vector<double> firstFactors; // Zahl1 of a multiplication, the quotient of a division
    std::vector<double> secondFactors; // Zahl2
    // divisions counts rows whose operator label is the division text. rows counts every row seen.
    int divisions = 0;
    int rows = 0;
};

// Uses 5 seeds with 200 pages each, and every row of each page. A division row shows the dividend
// in its First label, so Zahl1 is taken from the expected quotient instead.
Operands operandsOfSeededPages(int difficulty)
{
    constexpr int pagesPerSeed = 200;
    const MultipliziereExercise exercise;
    Operands operands;
    // The fixed seeds make every run see the same pages. A thousand pages per difficulty are
    // expected to reach every table entry.
    for (const std::uint64_t seed : { 1U, 2U, 3U, 2024U, 987654321U }) {
        drill::MersenneRandom random(seed);
        for (int pageNumber = 0; pageNumber < pagesPerSeed; ++pageNumber) {
            const drill::Page page = exercise.generatePage({ difficulty, 0 }, random);
            for (int row = 0; row < drill::rowsPerPage; ++row) {
                const bool isDivision = page.label(OperandLabel::Operator, row) == divide;
                operands.firstFactors.push_back(
                    isDivision ? page.expected[row] : value(page, OperandLabel::First, row));
                operands.secondFactors.push_back(value(page, OperandLabel::Second, row));
                operands.divisions += isDivision ? 1 : 0;
                ++operands.rows;
            }
        }
    }
    return operands;
}

// Factors are compared as shown texts. Duplicates collapse, and set equality checks coverage in
// both directions.
std::set<std::string> asShown(const std::vector<double>& values)
{
    std::set<std::string> texts;
    for (const double x : values)
        texts.insert(toLocaleText(x));
    return texts;
}

// Every factor lowest..highest except 10, times every power of ten of the shift range.
std::set<std::string> factorsTimesPowersOfTen(int lowest, int highest, int lowestShift, int highestShift)
{
    // For example, (5, 9, -1, 1) yields 15 texts, from 0,5 to 90. A range that spans 10, such as
    // 6..14, skips it, so 6..14 gives 8 factors.
    std::set<std::string> texts;
    for (int factor = lowest; factor <= highest; ++factor) {
        if (factor == 10)
            continue;
        for (int shift = lowestShift; shift <= highestShift; ++shift)
            texts.insert(toLocaleText(factor * std::pow(10.0, shift)));
    }
    return texts;
}

struct RangeCase {
    int difficulty;
    // These are Zahl1's factor range, Zahl1's shift range and Zahl2's shift range. Zahl2's factor
    // range is fixed at 5..9 in the check below.
    int firstLowest, firstHighest, firstLowestShift, firstHighestShift;
    int secondLowestShift, secondHighestShift;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c)
{
    return out << "difficulty " << c.difficulty;
}

class SeededRanges : public ::testing::TestWithParam<RangeCase> { };

TEST_P(SeededRanges, FactorsCoverExactlyTheTableOfTheirDifficulty)
{
    const RangeCase& c = GetParam();

    const Operands operands = operandsOfSeededPages(c.difficulty);

    // Set equality means every generated value lies in the table and every table entry was
    // generated at least once.
    EXPECT_EQ(asShown(operands.firstFactors),
        factorsTimesPowersOfTen(c.firstLowest, c.firstHighest, c.firstLowestShift, c.firstHighestShift));
    EXPECT_EQ(asShown(operands.secondFactors),
        factorsTimesPowersOfTen(5, 9, c.secondLowestShift, c.secondHighestShift));
}

TEST_P(SeededRanges, AboutHalfOfTheRowsAreDivisions)
{
    const Operands operands = operandsOfSeededPages(GetParam().difficulty);

    // The bounds are integer 45 % and 55 % of all rows. They are strict, so a share of exactly 45
    // % or 55 % fails.
    EXPECT_GT(operands.divisions, operands.rows * 45 / 100);
    EXPECT_LT(operands.divisions, operands.rows * 55 / 100);
}

// At difficulty 4, Zahl1's shifts are -3..-1 and Zahl2's are 1..3, so Zahl1 is always shifted down
// and Zahl2 always up.
INSTANTIATE_TEST_SUITE_P(Multipliziere, SeededRanges,
    ::testing::Values(RangeCase { 1, 5, 9, -1, 1, -1, 1 }, RangeCase { 2, 6, 14, -3, 0, -3, 0 },
        RangeCase { 3, 6, 16, -4, 1, -4, 1 }, RangeCase { 4, 5, 9, -3, -1, 1, 3 }),
    [](const auto& info) { return caseName("difficulty", info.param.difficulty); });

TEST(MultipliziereRanges, DifficultyTwoNeverScalesAFactorUp)
{
    const Operands operands = operandsOfSeededPages(2);

    for (const auto* factors : { &operands.firstFactors, &operands.secondFactors }) {
        for (const double factor : *factors) {
            // The relative slack of 1e-12 lets table values computed with powers of ten, such as 5
            // * 10^-3, pass even if they round just outside. 0,005 and 14 are the smallest and
            // largest entries in the difficulty 2 table.
            EXPECT_GE(factor, 0.005 * (1 - 1e-12)) << toLocaleText(factor);
            EXPECT_LE(factor, 14 * (1 + 1e-12)) << toLocaleText(factor);
        }
    }
}

TEST(MultipliziereRanges, LargeNumbersHaveOneToThreeDecimalsTimesOneToThreeZeros)
{
    // Zahl1 texts must be "0," followed by zero to two zeros and one digit from 5 to 9. Zahl2
    // texts must be one such digit followed by one to three zeros.
    const std::regex oneToThreeDecimals("0,0{0,2}[5-9]");
    const std::regex oneToThreeZeros("[5-9]0{1,3}");

    const Operands operands = operandsOfSeededPages(4);

    for (const std::string& first : asShown(operands.firstFactors))
        EXPECT_TRUE(std::regex_match(first, oneToThreeDecimals)) << first;
    for (const std::string& second : asShown(operands.secondFactors))
        EXPECT_TRUE(std::regex_match(second, oneToThreeZeros)) << second;
}

TEST(MultipliziereRanges, EveryExpectedValueComesFromTheShownTexts)
{
    const MultipliziereExercise exercise;
    drill::MersenneRandom random(42);
    for (int pageNumber = 0; pageNumber < 200; ++pageNumber) {
        // At difficulty 3, a multiplication must expect the exact double product of the parsed
        // texts, and a division the exact double quotient.
        const drill::Page page = exercise.generatePage({ 3, 0 }, random);
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const double first = value(page, OperandLabel::First, row);
            const double second = value(page, OperandLabel::Second, row);
            if (page.label(OperandLabel::Operator, row) == times) {
                EXPECT_EQ(page.expected[row], first * second);
            } else {
                EXPECT_EQ(page.expected[row], first / second);
                // The dividend is the product of the factor the pupil is to find.
                EXPECT_EQ(page.label(OperandLabel::First, row),
                    toLocaleText(parseLocaleNumber(toLocaleText(page.expected[row])) * second));
            }
        }
    }
}

// --- The check: text equality after normalisation ----------------------------------------

// What Enter leaves in the box before the check.
std::string normalised(std::string_view typed) { return toLocaleText(parseLocaleNumber(typed)); }

struct CheckCase {
    double expected;
    std::string typed;
    bool right;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c)
{
    return out << "\"" << c.typed << "\" for " << toLocaleText(c.expected);
}

class MultipliziereCheck : public ::testing::TestWithParam<CheckCase> { };

TEST_P(MultipliziereCheck, JudgesTheNormalisedTextAgainstTheExpectedValueAsWritten)
{
    const CheckCase& c = GetParam();
    drill::Page page;
    // Only expected values matter here. The other rows get 1.0, and row 2, passed as both row
    // arguments, is the one judged.
    page.expected.assign(drill::rowsPerPage, 1.0);
    const int row = 2;
    page.expected[row] = c.expected;
    std::vector<std::string> boxTexts(drill::rowsPerPage);
    // The box holds the text as Enter leaves it, not the raw typing.
    boxTexts[row] = normalised(c.typed);

    const drill::Verdict verdict = MultipliziereExercise().judge(page, row, row, boxTexts);

    EXPECT_EQ(verdict, drill::Verdict::judged(c.right));
}

// The verdict compares texts, not numbers. 0.1 * 7 is not the double 0.7 but shows as 0,7, so
// "0,7" is right. "048" normalises to 48, while "630" for 6300 stays wrong.
INSTANTIATE_TEST_SUITE_P(Multipliziere, MultipliziereCheck,
    ::testing::Values(CheckCase { 0.5, "0,5", true }, CheckCase { 0.5, "0,50", true },
        CheckCase { 0.5, ",5", true }, CheckCase { 0.5, "0,51", false },
        // Within the 0.0001 of the standard check, but not the same text.
        CheckCase { 0.5, "0,50001", false }, CheckCase { 0.1 * 7, "0,7", true },
        CheckCase { parseLocaleNumber("0,0006") * parseLocaleNumber("0,05"), "0,00003", true },
        CheckCase { parseLocaleNumber("0,0006") * parseLocaleNumber("0,05"), "0,0003", false },
        CheckCase { 48, "048", true }, CheckCase { 6300, "630", false }),
    [](const auto& info) {
        // The name suffix combines the typed text with the expected verdict.
        return caseName("typed", info.param.typed, "Is", info.param.right ? "Right" : "Wrong");
    });

TEST(MultipliziereExponentForm, TinyProductIsShownAndTypedAlike)
{
    // Tiny values are shown in exponent form. Both the typed 0,00003 and the computed product
    // 0,0006 * 0,05 become "3E-05", so their texts match.
    EXPECT_EQ(normalised("0,00003"), "3E-05");
    EXPECT_EQ(toLocaleText(parseLocaleNumber("0,0006") * parseLocaleNumber("0,05")), "3E-05");
}

// --- Settings ------------------------------------------------------------------------------

TEST(MultipliziereSettings, StartingBudgetFollowsTheDifficulty)
{
    const MultipliziereExercise exercise;
    const drill::WindowSettings& settings = exercise.settings();
    // Pairs of difficulty and expected budget, each read with 0 as the second argument of
    // initialBudget.
    const std::vector<std::pair<int, double>> budgets { { 1, 150 }, { 2, 170 }, { 3, 190 }, { 4, 130 } };

    for (const auto& [difficulty, budget] : budgets)
        EXPECT_EQ(settings.initialBudget(difficulty, 0), budget) << "difficulty " << difficulty;
}

} // namespace
} // namespace exercises
