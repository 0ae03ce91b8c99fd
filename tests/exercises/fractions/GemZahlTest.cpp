/*
 * Drives GemZahlExercise, which turns a mixed number into an improper fraction or back, through
 * scripted and seeded random sources. Scripted draws come four per row, so addRow and pageWith can
 * place a chosen row on a page and then check that the generator used up every draw. The page
 * tests read box texts and expected values through boxOf. The seeded tests check each difficulty's
 * ranges and the rules that tie a row's two sides together, and the check tests type answers box
 * by box through enterRow.
 */
#include "exercises/fractions/GemZahl.h"
#include "ScriptedRandom.h"

#include "CaseNames.h"
#include "FractionDraws.h"
#include "RowEntry.h"
#include "exercises/BoxGroups.h"
#include "exercises/fractions/Fractions.h"

#include <gtest/gtest.h>

#include <numeric>

#include <algorithm>
#include <string>
#include <vector>

namespace exercises {
namespace {

using drill::Verdict;
using testing_support::boxesOf;
using testing_support::caseName;
using testing_support::drawFor;
using Type = GemZahlExercise::RowType;

// Inclusive ranges of the whole number and the first denominator for each difficulty. The tests
// use them both to script draws and to check the seeded extremes, so they must match the
// generator's ranges.
struct Ranges {
    int wholeFirst;
    int wholeLast;
    int denominatorFirst;
    int denominatorLast;
};

// Difficulty 3, and any value other than 1 or 2, falls to the default ranges: whole numbers 1–15
// and denominators 2–11.
Ranges rangesOf(int difficulty)
{
    switch (difficulty) {
    case 1:
        return { 1, 5, 2, 10 };
    case 2:
        return { 2, 6, 5, 15 };
    default:
        return { 1, 15, 2, 11 };
    }
}

// The draws of one row: whole number, first denominator, numerator, row type.
void addRow(testing_support::ScriptedRandom& random, int difficulty, int whole, int numerator,
    int denominator, Type type)
{
    const Ranges ranges = rangesOf(difficulty);
    // Each range has last − first + 1 values, e.g. 5 whole numbers for 1..5 at difficulty 1. The
    // numerator comes from 1..denominator−1, so the fraction part stays below one, and the type
    // comes from two values starting at 1.
    random.add({ drawFor(whole, ranges.wholeLast - ranges.wholeFirst + 1, ranges.wholeFirst),
        drawFor(denominator, ranges.denominatorLast - ranges.denominatorFirst + 1, ranges.denominatorFirst),
        drawFor(numerator, denominator - 1, 1), drawFor(type, 2, 1) });
}

// The box groups of each side, in entry order; textsOf and boxesOf return boxes in this same
// sequence.
const std::vector<BoxGroup> mixedSide { BoxGroup::Whole, BoxGroup::LeftNumerator, BoxGroup::LeftDenominator };
const std::vector<BoxGroup> improperSide { BoxGroup::RightNumerator, BoxGroup::RightDenominator };

std::vector<std::string> textsOf(const drill::Page& page, int row, const std::vector<BoxGroup>& side)
{
    std::vector<std::string> texts;
    for (const BoxGroup group : side)
        texts.push_back(page.boxTexts[boxOf(group, row)]);
    return texts;
}

using Texts = std::vector<std::string>;
// What a side shows when it is the side the pupil has to fill in.
const Texts emptyMixed { "", "", "" };
const Texts emptyImproper { "", "" };

// A page whose row `row` is W n/d of the given type; the other rows are plain.
drill::Page pageWith(int difficulty, int row, int whole, int numerator, int denominator, Type type)
{
    // Every row other than the chosen one is 2 1/5, given as a mixed number and already in lowest
    // terms.
    testing_support::ScriptedRandom random;
    for (int other = 0; other < drill::rowsPerPage; ++other) {
        if (other == row)
            addRow(random, difficulty, whole, numerator, denominator, type);
        else
            addRow(random, difficulty, 2, 1, 5, Type::MixedGiven);
    }
    drill::Page page = GemZahlExercise().generatePage({ difficulty, 0 }, random);
    // No leftover draws means the generator took exactly four draws per row and redrew nothing.
    EXPECT_EQ(random.remaining(), 0u);
    return page;
}

TEST(GemZahlPage, ShowsTheMixedNumberInLowestTermsForTypeOne)
{
    // 3 2/4 reduces to 3 1/2, so the asked improper fraction is 3·2+1 = 7 over 2.
    const drill::Page page = pageWith(1, 1, 3, 2, 4, Type::MixedGiven);

    EXPECT_EQ(page.rowType[1], Type::MixedGiven);
    EXPECT_EQ(textsOf(page, 1, mixedSide), (Texts { "3", "1", "2" })) << "2/4 is shown as 1/2";
    EXPECT_EQ(textsOf(page, 1, improperSide), emptyImproper);
    EXPECT_EQ(page.expected[boxOf(BoxGroup::RightNumerator, 1)], 7);
    EXPECT_EQ(page.expected[boxOf(BoxGroup::RightDenominator, 1)], 2);
}

TEST(GemZahlPage, ShowsTheImproperFractionForTypeTwo)
{
    // The same 3 2/4 row as in the type-one test, but given as 7/2; the mixed side is expected to
    // be 3 1/2.
    const drill::Page page = pageWith(1, 3, 3, 2, 4, Type::ImproperGiven);

    EXPECT_EQ(page.rowType[3], Type::ImproperGiven);
    EXPECT_EQ(textsOf(page, 3, improperSide), (Texts { "7", "2" }));
    EXPECT_EQ(textsOf(page, 3, mixedSide), emptyMixed);
    EXPECT_EQ(page.expected[boxOf(BoxGroup::Whole, 3)], 3);
    EXPECT_EQ(page.expected[boxOf(BoxGroup::LeftNumerator, 3)], 1);
    EXPECT_EQ(page.expected[boxOf(BoxGroup::LeftDenominator, 3)], 2);
}

TEST(GemZahlPage, KeepsHalvesAndThirdsWithoutRedrawing)
{
    // Difficulty 3 allows the denominator 9. 6/9 reduces to 2/3 and is kept, which gives 15·3+2 =
    // 47 over 3.
    const drill::Page page = pageWith(3, 0, 15, 6, 9, Type::ImproperGiven);

    EXPECT_EQ(textsOf(page, 0, improperSide), (Texts { "47", "3" }));
}

TEST(GemZahlPage, TypeDrawBelowOneHalfGivesTheMixedNumber)
{
    // The first three draws of every row are 0.5, and only row 4 is checked. Only draws strictly
    // below 0.5 give MixedGiven.
    for (const double typeDraw : { 0.0, 0.49, 0.5, 0.99 }) {
        testing_support::ScriptedRandom random;
        for (int row = 0; row < drill::rowsPerPage; ++row)
            random.add({ 0.5, 0.5, 0.5, typeDraw });
        const drill::Page page = GemZahlExercise().generatePage({ 2, 0 }, random);
        EXPECT_EQ(page.rowType[4], typeDraw < 0.5 ? Type::MixedGiven : Type::ImproperGiven) << typeDraw;
    }
}

class GemZahlSeededPages : public ::testing::TestWithParam<int> { };

TEST_P(GemZahlSeededPages, StayWithinTheDifficultysRanges)
{
    const int difficulty = GetParam();
    const Ranges ranges = rangesOf(difficulty);
    const GemZahlExercise exercise;
    // The extremes start outside every range, so the first row read replaces them.
    int smallestWhole = 1000, largestWhole = 0, smallestDenominator = 1000, largestDenominator = 0;
    int typeOne = 0, typeTwo = 0;

    // Eight seeds of 100 pages each give 4000 rows per difficulty; the type counts at the end are
    // measured against that total.
    for (std::uint64_t seed = 11; seed <= 18; ++seed) {
        drill::MersenneRandom random(seed);
        for (int pageNumber = 0; pageNumber < 100; ++pageNumber) {
            const drill::Page page = exercise.generatePage({ difficulty, 0 }, random);
            for (int row = 0; row < drill::rowsPerPage; ++row) {
                const auto number
                    = [&](BoxGroup group) { return static_cast<int>(page.expected[boxOf(group, row)]); };
                const int whole = number(BoxGroup::Whole);
                const Fraction part { number(BoxGroup::LeftNumerator), number(BoxGroup::LeftDenominator) };
                const bool mixedGiven = page.rowType[row] == Type::MixedGiven;
                ++(mixedGiven ? typeOne : typeTwo);

                ASSERT_TRUE(
                    page.rowType[row] == Type::MixedGiven || page.rowType[row] == Type::ImproperGiven);
                ASSERT_EQ(std::gcd(part.numerator, part.denominator), 1);
                ASSERT_GE(part.numerator, 1);
                ASSERT_LT(part.numerator, part.denominator);
                // The improper side must be denominator·whole + numerator over the same
                // denominator. 175 is the largest value possible at difficulty 3: 15·11+10.
                ASSERT_EQ(number(BoxGroup::RightNumerator), part.denominator * whole + part.numerator);
                ASSERT_EQ(number(BoxGroup::RightDenominator), part.denominator);
                ASSERT_LE(number(BoxGroup::RightNumerator), 175);
                // Only the given side carries text, and that text is the decimal form of its
                // expected value.
                for (const BoxGroup group : mixedSide)
                    ASSERT_EQ(page.boxTexts[boxOf(group, row)].empty(), !mixedGiven);
                for (const BoxGroup group : improperSide)
                    ASSERT_EQ(page.boxTexts[boxOf(group, row)].empty(), mixedGiven);
                const auto& shownSide = mixedGiven ? mixedSide : improperSide;
                for (const BoxGroup group : shownSide)
                    ASSERT_EQ(page.boxTexts[boxOf(group, row)], std::to_string(number(group)));

                smallestWhole = std::min(smallestWhole, whole);
                largestWhole = std::max(largestWhole, whole);
                smallestDenominator = std::min(smallestDenominator, part.denominator);
                largestDenominator = std::max(largestDenominator, part.denominator);
            }
        }
    }
    EXPECT_EQ(smallestWhole, ranges.wholeFirst);
    EXPECT_EQ(largestWhole, ranges.wholeLast);
    // No redraw: 2/4 stays as 1/2 even where the first denominator starts at 5.
    EXPECT_EQ(smallestDenominator, 2);
    // The largest denominator must still reach the top of the range, so some drawn numerator
    // shares no divisor with it.
    EXPECT_EQ(largestDenominator, ranges.denominatorLast);
    // With 4000 rows and a one-half chance for each type, both counts are expected to exceed 1500.
    EXPECT_GT(typeOne, 1500);
    EXPECT_GT(typeTwo, 1500);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, GemZahlSeededPages, ::testing::Values(1, 2, 3),
    [](const auto& info) { return caseName("difficulty", info.param); });

struct AnswerCase {
    Type type;
    Texts typed;
    Verdict verdict;
};

// Lets gtest print a case as its type followed by the typed texts.
void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << "type " << c.type << ":";
    for (const std::string& text : c.typed)
        *out << " " << text;
}

class GemZahlCheck : public ::testing::TestWithParam<AnswerCase> { };

// 3 2/5 and 17/5, in row 2 of the page.
TEST_P(GemZahlCheck, JudgesTheRowAfterItsLastBoxComparingEveryBoxExactly)
{
    const AnswerCase& c = GetParam();
    const int row = 2;
    const drill::Page page = pageWith(1, row, 3, 2, 5, c.type);
    // The asked side is the side not given: the improper boxes when a mixed number is given, the
    // mixed boxes when an improper fraction is given.
    const auto& asked = c.type == Type::MixedGiven ? improperSide : mixedSide;

    const testing_support::RowEntry entry = testing_support::enterRow(GemZahlExercise(), page, row, c.typed);

    EXPECT_EQ(entry.boxes, boxesOf(asked, row)) << "each Enter opens the box five further on";
    EXPECT_EQ(entry.verdict, c.verdict);
}

// Answers that are equal in value but not in form, such as 34/10 or 2 7/5, are wrong. Only the
// exact boxes 17 over 5, or 3, 2 and 5, are right.
INSTANTIATE_TEST_SUITE_P(Answers, GemZahlCheck,
    ::testing::Values(AnswerCase { Type::MixedGiven, { "17", "5" }, Verdict::right() },
        AnswerCase { Type::MixedGiven, { "34", "10" }, Verdict::wrong() },
        AnswerCase { Type::MixedGiven, { "17", "10" }, Verdict::wrong() },
        AnswerCase { Type::MixedGiven, { "16", "5" }, Verdict::wrong() },
        AnswerCase { Type::ImproperGiven, { "3", "2", "5" }, Verdict::right() },
        AnswerCase { Type::ImproperGiven, { "3", "2", "7" }, Verdict::wrong() },
        AnswerCase { Type::ImproperGiven, { "3", "4", "10" }, Verdict::wrong() },
        AnswerCase { Type::ImproperGiven, { "2", "7", "5" }, Verdict::wrong() },
        AnswerCase { Type::ImproperGiven, { "17", "0", "5" }, Verdict::wrong() }),
    [](const auto& info) {
        const AnswerCase& c = info.param;
        // Joins the typed texts with single spaces to build the case name.
        std::string typed;
        for (const std::string& text : c.typed)
            typed += (typed.empty() ? "" : " ") + text;
        return caseName(c.type == Type::MixedGiven ? "mixedGiven" : "improperGiven", " typed", typed, "Is",
            testing_support::verdictName(c.verdict));
    });

TEST(GemZahlOpeningBox, IsTheFirstBoxOfTheAskedSide)
{
    const GemZahlExercise exercise;
    // An empty page whose row types are set by hand, so the opening box can depend on nothing but
    // each row's type.
    drill::Page page = emptyPage({}, fractionBoxCount);
    page.rowType = { Type::MixedGiven, Type::ImproperGiven, Type::ImproperGiven, Type::MixedGiven,
        Type::ImproperGiven };
    // Rows given as mixed numbers open the right numerator, box 15 + row (15 and 18). Rows given
    // as improper fractions open the whole-number box, whose number equals the row (1, 2 and 4).
    const int opening[] = { 15, 1, 2, 18, 4 };
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_EQ(exercise.openingBox(page, row), opening[row]) << "row " << row;
}

} // namespace
} // namespace exercises
