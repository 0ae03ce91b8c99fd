/*
 * Tests KuerzenExercise, where a pupil reduces or expands a fraction by filling in the missing
 * numerator. A scripted row is one try of three draws followed by a direction draw. Tries whose
 * lowest terms are a half or a third are thrown away and drawn again, and addTry and addRow let
 * the tests script both kinds. ShownRow and expectRow read back what a page shows, the seeded
 * tests check ranges and equal values over many pages, and the check tests judge one typed
 * numerator.
 */
#include "exercises/fractions/Kuerzen.h"
#include "ScriptedRandom.h"

#include "CaseNames.h"
#include "FractionDraws.h"
#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "exercises/fractions/Fractions.h"

#include <gtest/gtest.h>

#include <numeric>

#include <algorithm>
#include <string>

namespace exercises {
namespace {

using drill::Verdict;
using testing_support::caseName;
using testing_support::drawFor;

// Inclusive ranges of the expanding factor and the first denominator for each difficulty, used
// both to script draws and to check the seeded extremes.
struct Ranges {
    int factorFirst;
    int factorLast;
    int denominatorFirst;
    int denominatorLast;
};

Ranges rangesOf(int difficulty)
{
    switch (difficulty) {
    case 1:
        return { 5, 12, 2, 10 };
    case 2:
        return { 5, 10, 5, 15 };
    default:
        return { 5, 15, 5, 15 };
    }
}

// The draws of one try at a row: factor, first denominator and numerator.
void addTry(
    testing_support::ScriptedRandom& random, int difficulty, int factor, int numerator, int denominator)
{
    const Ranges ranges = rangesOf(difficulty);
    // The numerator's range depends on the scripted denominator (1..denominator−1), so the
    // fraction is always below one.
    random.add({ drawFor(factor, ranges.factorLast - ranges.factorFirst + 1, ranges.factorFirst),
        drawFor(denominator, ranges.denominatorLast - ranges.denominatorFirst + 1, ranges.denominatorFirst),
        drawFor(numerator, denominator - 1, 1) });
}

// Direction draws on either side of the one-half boundary; draws below it expand the row.
constexpr double expands = 0.2;
constexpr double reduces = 0.7;

void addRow(testing_support::ScriptedRandom& random, int difficulty, int factor, int numerator,
    int denominator, double direction)
{
    addTry(random, difficulty, factor, numerator, denominator);
    random.add({ direction });
}

// A row as the pupil sees it.
struct ShownRow {
    // The left numerator and denominator as shown, and the given right denominator, which is the
    // target.
    std::string numerator;
    std::string denominator;
    std::string target;
    // Read from expected rather than from text, because the answer box starts empty.
    double answer;
};

ShownRow shownRow(const drill::Page& page, int row)
{
    return { page.boxTexts[boxOf(BoxGroup::LeftNumerator, row)],
        page.boxTexts[boxOf(BoxGroup::LeftDenominator, row)],
        page.boxTexts[boxOf(BoxGroup::RightDenominator, row)],
        page.expected[boxOf(BoxGroup::RightNumerator, row)] };
}

void expectRow(const drill::Page& page, int row, const ShownRow& expected)
{
    const ShownRow shown = shownRow(page, row);
    EXPECT_EQ(shown.numerator, expected.numerator) << "row " << row;
    EXPECT_EQ(shown.denominator, expected.denominator) << "row " << row;
    EXPECT_EQ(shown.target, expected.target) << "row " << row;
    EXPECT_EQ(shown.answer, expected.answer) << "row " << row;
    EXPECT_TRUE(page.boxTexts[boxOf(BoxGroup::RightNumerator, row)].empty()) << "the answer box starts empty";
    EXPECT_TRUE(page.boxTexts[boxOf(BoxGroup::Whole, row)].empty()) << "no whole numbers in this window";
}

class KuerzenPage : public ::testing::Test {
protected:
    // Four plain rows after the row under test, so a page can be drawn in full.
    void addFillerRows(int difficulty)
    {
        // Each filler row is 1/5 expanded by 6; they start at row 1 because each test scripts row
        // 0 itself.
        for (int row = 1; row < drill::rowsPerPage; ++row)
            addRow(random, difficulty, 6, 1, 5, expands);
    }

    KuerzenExercise exercise;
    // Tests script draws into this source before calling generatePage, and addFillerRows appends
    // to the same source after the row under test.
    testing_support::ScriptedRandom random;
};

TEST_F(KuerzenPage, RedrawsFractionsThatReduceToHalvesWithAllThreeDrawsNew)
{
    // 1/2 and 2/4 both reduce to a half, so both tries are dropped. The third try, 3/4 with factor
    // 7, expands to target 28 with answer 21.
    addTry(random, 1, 9, 1, 2);
    addTry(random, 1, 11, 2, 4);
    addRow(random, 1, 7, 3, 4, expands);
    addFillerRows(1);

    const drill::Page page = exercise.generatePage({ 1, 0 }, random);

    // The factor of the kept try is used, not one of the discarded ones.
    expectRow(page, 0, { "3", "4", "28", 21 });
    EXPECT_EQ(random.remaining(), 0u) << "a discarded try draws no direction";
}

TEST_F(KuerzenPage, RedrawsThirdsToo)
{
    // 2/3 and 3/9 reduce to a third and are dropped. 1/4 with factor 5 is reduced, so it is shown
    // as 5/20 with target 4 and answer 1.
    addTry(random, 1, 5, 2, 3);
    addTry(random, 1, 5, 3, 9);
    addRow(random, 1, 5, 1, 4, reduces);
    addFillerRows(1);

    expectRow(exercise.generatePage({ 1, 0 }, random), 0, { "5", "20", "4", 1 });
}

TEST_F(KuerzenPage, ReducingRowAsksForTheLowestTermsNumerator)
{
    // 6/10 is 3/5 in lowest terms; expanded by 5 it is shown as 15/25 with target 5.
    addRow(random, 2, 5, 6, 10, reduces);
    addFillerRows(2);

    expectRow(exercise.generatePage({ 2, 0 }, random), 0, { "15", "25", "5", 3 });
}

TEST_F(KuerzenPage, ExpandingRowStartsFromLowestTerms)
{
    // 12/15 is 4/5 in lowest terms. Expanding by 15 gives target 75 and answer 60, and the left
    // side shows 4/5, not 12/15.
    addRow(random, 3, 15, 12, 15, expands);
    addFillerRows(3);

    expectRow(exercise.generatePage({ 3, 0 }, random), 0, { "4", "5", "75", 60 });
}

TEST_F(KuerzenPage, DirectionDrawBelowOneHalfExpands)
{
    // Every row is 1/4 with factor 5: expanding asks for ?/20, while reducing shows 5/20 and asks
    // for ?/4. A draw of exactly 0.5 reduces.
    for (const double direction : { 0.0, 0.49, 0.5, 0.99 }) {
        testing_support::ScriptedRandom draws;
        for (int row = 0; row < drill::rowsPerPage; ++row)
            addRow(draws, 1, 5, 1, 4, direction);
        const drill::Page page = exercise.generatePage({ 1, 0 }, draws);
        const bool expanding = direction < 0.5;
        EXPECT_EQ(shownRow(page, 4).target, expanding ? "20" : "4") << direction;
    }
}

TEST_F(KuerzenPage, FillsEveryRowInTurn)
{
    // Each row gets its own factor, so row r shows 3/7 with target 7·factor and answer 3·factor,
    // filled in draw order.
    const int factors[] = { 5, 6, 7, 8, 9 };
    for (const int factor : factors)
        addRow(random, 1, factor, 3, 7, expands);

    const drill::Page page = exercise.generatePage({ 1, 0 }, random);

    for (int row = 0; row < drill::rowsPerPage; ++row)
        expectRow(page, row, { "3", "7", std::to_string(7 * factors[row]), 3.0 * factors[row] });
}

// Over many seeded pages: what a pupil can meet at each difficulty.
class KuerzenSeededPages : public ::testing::TestWithParam<int> { };

TEST_P(KuerzenSeededPages, StayWithinTheDifficultysRanges)
{
    const int difficulty = GetParam();
    const Ranges ranges = rangesOf(difficulty);
    const KuerzenExercise exercise;
    int smallestFactor = 1000, largestFactor = 0, smallestDenominator = 1000, largestDenominator = 0;
    int expanding = 0, reducing = 0;

    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        drill::MersenneRandom random(seed);
        for (int pageNumber = 0; pageNumber < 100; ++pageNumber) {
            const drill::Page page = exercise.generatePage({ difficulty, 0 }, random);
            for (int row = 0; row < drill::rowsPerPage; ++row) {
                const ShownRow shown = shownRow(page, row);
                const int numerator = std::stoi(shown.numerator);
                const int denominator = std::stoi(shown.denominator);
                const int target = std::stoi(shown.target);
                // Every factor is at least 5, so an expanding target is larger than the shown
                // denominator and a reducing target is smaller; comparing the two tells the
                // direction.
                const bool expands = target > denominator;
                ++(expands ? expanding : reducing);
                // The lowest-terms fraction is the shown left side when the row expands, and the
                // answer over the target when it reduces. The factor is the larger denominator
                // divided by the smaller one.
                const Fraction lowest = expands ? Fraction { numerator, denominator }
                                                : Fraction { static_cast<int>(shown.answer), target };
                const int factor = expands ? target / denominator : denominator / target;

                ASSERT_EQ(std::gcd(lowest.numerator, lowest.denominator), 1)
                    << shown.numerator << "/" << shown.denominator;
                // Halves and thirds are redrawn, so no lowest denominator below 4 can appear.
                ASSERT_GE(lowest.denominator, 4);
                ASSERT_LT(lowest.numerator, lowest.denominator);
                // Cross-multiplying checks that both sides have the same value, e.g. 15·5 = 3·25.
                ASSERT_EQ(numerator * target, static_cast<int>(shown.answer) * denominator)
                    << "same value on both sides";
                // The larger denominator must be the lowest denominator times the factor, which
                // shows that the factor divides it exactly.
                ASSERT_EQ(expands ? target : denominator, lowest.denominator * factor);
                smallestFactor = std::min(smallestFactor, factor);
                largestFactor = std::max(largestFactor, factor);
                smallestDenominator = std::min(smallestDenominator, lowest.denominator);
                largestDenominator = std::max(largestDenominator, lowest.denominator);
            }
        }
    }
    EXPECT_EQ(smallestFactor, ranges.factorFirst);
    EXPECT_EQ(largestFactor, ranges.factorLast);
    // 2/8 reduces to 1/4 even where the first denominator starts at 5.
    EXPECT_EQ(smallestDenominator, 4);
    EXPECT_EQ(largestDenominator, ranges.denominatorLast);
    // There are 4000 rows per difficulty and an even chance of each direction, so both counts are
    // expected to exceed 1500.
    EXPECT_GT(expanding, 1500);
    EXPECT_GT(reducing, 1500);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, KuerzenSeededPages, ::testing::Values(1, 2, 3),
    [](const auto& info) { return caseName("difficulty", info.param); });

// The answer is exact: only the lowest-terms (or expanded) numerator itself counts.
struct AnswerCase {
    std::string typed;
    Verdict verdict;
};

class KuerzenCheck : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(KuerzenCheck, ComparesTheNumeratorExactly)
{
    const KuerzenExercise exercise;
    testing_support::ScriptedRandom random;
    addRow(random, 2, 5, 6, 10, reduces); // 15/25 -> ?/5, answer 3
    for (int row = 1; row < drill::rowsPerPage; ++row)
        addRow(random, 2, 6, 1, 5, expands);
    const drill::Page page = exercise.generatePage({ 2, 0 }, random);
    const int row = 0;
    // The opening box must be the row's right numerator. The typed text replaces only that box, in
    // a copy of the page's texts.
    const int box = exercise.openingBox(page, row);
    std::vector<std::string> texts = page.boxTexts;
    texts[box] = GetParam().typed;

    EXPECT_EQ(box, boxOf(BoxGroup::RightNumerator, row));
    EXPECT_EQ(exercise.judge(page, row, box, texts), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Answers, KuerzenCheck,
    ::testing::Values(AnswerCase { "3", Verdict::right() }, AnswerCase { "4", Verdict::wrong() },
        AnswerCase { "15", Verdict::wrong() }, AnswerCase { "30", Verdict::wrong() },
        AnswerCase { "2", Verdict::wrong() }),
    [](const auto& info) {
        return caseName("typed", info.param.typed, "Is", testing_support::verdictName(info.param.verdict));
    });

TEST(KuerzenOpeningBox, IsTheRightNumeratorOfEachRow)
{
    const KuerzenExercise exercise;
    // An empty page is enough here: the opening box is the right numerator, 15 + row, in every
    // row.
    const drill::Page page = emptyPage({}, fractionBoxCount);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_EQ(exercise.openingBox(page, row), 15 + row);
}

} // namespace
} // namespace exercises
