/*
 * Drives AnteilBruchExercise with ScriptedRandom draws and checks how it builds, shows and judges
 * rows of a fraction, a whole and a part. pageWith feeds each row's draws in the order the
 * generator takes them and asserts that all are used. The parameterised suites cover reduction,
 * difficulty-3 scaling, which box each variant opens, and how typed fractions and numbers are
 * judged. seenOnPages runs thousands of seeded pages of the mixed variant and records the ranges
 * the rows reach. Fixed tests check time budgets and hint display.
 */
#include "exercises/shares/AnteilBruch.h"
#include "ScriptedRandom.h"

#include "FractionDraws.h"
#include "ShareRows.h"
#include "exercises/fractions/Fractions.h"
#include "exercises/shares/Shares.h"

#include <gtest/gtest.h>

#include <numeric>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace exercises {
namespace {

using drill::Verdict;
using testing_support::drawFor;
using testing_support::expectedRow;
using testing_support::shownRow;

// Difficulty-3 scale draws: shrinks takes a tenth of the drawn whole, grows takes ten times it,
// and stays keeps it; e.g. 3/7 with multiple 3 gives 21, shrunk to 2,1 with part 0,9.
constexpr double shrinks = 0.1; // the last step at difficulty 3
constexpr double stays = 0.5;
constexpr double grows = 0.9;

// The draws of one row: denominator 3..10, numerator 1..d-1, multiple 2..9 or 2..13, then at
// difficulty 3 the tenfold step.
struct RowDraws {
    int numerator;
    int denominator;
    int multiple;
    double scale = stays;
};

void addRow(testing_support::ScriptedRandom& random, int difficulty, const RowDraws& row)
{
    // Each drawFor gets the value, the count of choices and the lowest choice, matching the ranges
    // above: multiples have 8 choices from 2 at difficulty 1 and 12 otherwise.
    random.add({ drawFor(row.denominator, 8, 3), drawFor(row.numerator, row.denominator - 1, 1),
        drawFor(row.multiple, difficulty == 1 ? 8 : 12, 2) });
    // The scale draw exists only at difficulty 3; feeding it at other difficulties would leave a
    // draw unused.
    if (difficulty == 3)
        random.add({ row.scale });
}

// Row 0 from the given draws, the other rows plain; in the mixed variants every row asks
// the question `mixedQuestion` draws.
drill::Page pageWith(int difficulty, int variant, const RowDraws& first, double mixedQuestion = 0.9)
{
    testing_support::ScriptedRandom random;
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        // Rows 1 to 4 are fixed at 1/4 with multiple 5, so whole 20.
        addRow(random, difficulty, row == 0 ? first : RowDraws { 1, 4, 5 });
        if (variant >= firstMixedVariant)
            random.add({ mixedQuestion });
    }
    const drill::Page page = AnteilBruchExercise().generatePage({ difficulty, variant }, random);
    // A nonzero remainder means the generator took fewer draws than scripted or in another order.
    EXPECT_EQ(random.remaining(), 0u) << "every draw is used, in order";
    return page;
}

struct DrawCase {
    const char* name;
    int difficulty;
    RowDraws draws;
    std::vector<std::string> shown; // numerator, denominator, whole, part (asked, so empty)
    double part;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class AnteilBruchDraws : public ::testing::TestWithParam<DrawCase> { };

TEST_P(AnteilBruchDraws, ShowTheFractionInLowestTermsAndTheWholeItWasDrawnFor)
{
    const DrawCase& c = GetParam();
    const drill::Page page = pageWith(c.difficulty, 0, c.draws);
    // FourEighths shows 1/2 but keeps the whole 24 drawn for denominator 8, so reducing never
    // changes the whole or the part 12.
    EXPECT_EQ(shownRow(page, 0), c.shown);
    EXPECT_DOUBLE_EQ(page.expected[boxOf(ShareColumn::Part, 0)], c.part);
}

// E.g. 9/10 with multiple 13 gives 130 and part 117; 6/10 of 20 shrunk to 2 shows 3/5 and part
// 1,2.
INSTANTIATE_TEST_SUITE_P(Rows, AnteilBruchDraws,
    ::testing::Values(DrawCase { "FourEighthsShowAsOneHalf", 1, { 4, 8, 3 }, { "1", "2", "24", "" }, 12 },
        DrawCase { "FourSixthsOfEighteen", 1, { 4, 6, 3 }, { "2", "3", "18", "" }, 12 },
        DrawCase { "TwoThirdsOfEighteen", 1, { 2, 3, 6 }, { "2", "3", "18", "" }, 12 },
        DrawCase { "LargestOfDifficultyTwo", 2, { 9, 10, 13 }, { "9", "10", "130", "" }, 117 },
        DrawCase { "ATenthOfTheWhole", 3, { 3, 7, 3, shrinks }, { "3", "7", "2,1", "" }, 0.9 },
        DrawCase { "TheWholeAsDrawn", 3, { 3, 7, 3, stays }, { "3", "7", "21", "" }, 9 },
        DrawCase { "TenTimesTheWhole", 3, { 9, 10, 13, grows }, { "9", "10", "1300", "" }, 1170 },
        DrawCase { "SixTenthsOfATenth", 3, { 6, 10, 2, shrinks }, { "3", "5", "2", "" }, 1.2 }),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

struct QuestionCase {
    int variant;
    std::vector<std::string> shown;
    // Index of the box the row opens at.
    int answerBox;
};

class AnteilBruchQuestion : public ::testing::TestWithParam<QuestionCase> { };

// 3/7 von 2,1 ergibt 0,9, asked three ways; a fraction opens at its numerator.
TEST_P(AnteilBruchQuestion, ShowsTheOtherTwoQuantitiesAndOpensTheAskedBox)
{
    const QuestionCase& c = GetParam();
    const drill::Page page = pageWith(3, c.variant, { 3, 7, 3, shrinks });
    EXPECT_EQ(shownRow(page, 0), c.shown);
    EXPECT_EQ(AnteilBruchExercise().openingBox(page, 0), c.answerBox);
    // The expected numbers hold all four quantities whichever one is asked.
    EXPECT_EQ(expectedRow(page, 0), (std::vector<double> { 3, 7, 2.1, 0.9 }));
}

// In these cases box = column × 5 + row: numerator 0, denominator 5, whole 10, part 15 for row 0;
// with question 0.9, variants 2 to 4 ask the fraction.
INSTANTIATE_TEST_SUITE_P(Variants, AnteilBruchQuestion,
    ::testing::Values(QuestionCase { 0, { "3", "7", "2,1", "" }, 15 },
        QuestionCase { 1, { "3", "7", "", "0,9" }, 10 }, QuestionCase { 2, { "", "", "2,1", "0,9" }, 0 },
        QuestionCase { 3, { "", "", "2,1", "0,9" }, 0 }, QuestionCase { 4, { "", "", "2,1", "0,9" }, 0 }));

TEST(AnteilBruchQuestion, TheMixedVariantsDrawEachRowsQuestionAfterItsNumbers)
{
    for (const int variant : { 3, 4 }) {
        testing_support::ScriptedRandom random;
        const double questionDraws[] { 0.9, 0.1, 0.5, 0.7, 0.3 };
        for (const double question : questionDraws) {
            addRow(random, 2, { 1, 4, 5 });
            random.add({ question });
        }
        const drill::Page page = AnteilBruchExercise().generatePage({ 2, variant }, random);
        EXPECT_EQ(random.remaining(), 0u);
        std::vector<int> opening;
        for (int row = 0; row < drill::rowsPerPage; ++row)
            opening.push_back(AnteilBruchExercise().openingBox(page, row));
        // Question draws map as 0.9 and 0.7 to the numerator (boxes 0, 3), 0.1 and 0.3 to the part
        // (16, 19), and 0.5 to the whole (12), the same in both variants.
        EXPECT_EQ(opening, (std::vector<int> { 0, 16, 12, 3, 19 })) << "variant " << variant;
    }
}

// What many seeded pages of one difficulty hold.
struct Seen {
    std::set<int> denominators;
    // Extremes start beyond any reachable value so the first row replaces them.
    double smallestWhole = 1e9;
    double largestWhole = 0;
    double smallestPart = 1e9;
    double largestPart = 0;
    std::set<int> wholeScales;
};

// Drawn wholes run from 6 to 130: one with a decimal was shrunk, one above 130 grown.
enum Scale { Shrunk, AsDrawnOrBetween, Grown };

// E.g. 2,1 is Shrunk, 1300 is Grown, and 21 counts as AsDrawnOrBetween.
int scaleOf(double whole)
{
    if (whole != std::floor(whole))
        return Shrunk;
    return whole > 130 ? Grown : AsDrawnOrBetween;
}

Seen seenOnPages(int difficulty)
{
    Seen seen;
    const AnteilBruchExercise exercise;
    // A fixed seed per difficulty makes the run repeatable; variant 4 draws every row's question.
    drill::MersenneRandom random(static_cast<std::uint64_t>(30 + difficulty));
    for (int pageNumber = 0; pageNumber < 6000; ++pageNumber) {
        const drill::Page page = exercise.generatePage({ difficulty, 4 }, random);
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const std::vector<double> numbers = expectedRow(page, row);
            const int numerator = static_cast<int>(numbers[0]);
            const int denominator = static_cast<int>(numbers[1]);
            const double whole = numbers[2];
            const double part = numbers[3];
            EXPECT_GE(numerator, 1);
            EXPECT_LT(numerator, denominator) << "proper";
            EXPECT_EQ(std::gcd(numerator, denominator), 1) << numerator << "/" << denominator;
            EXPECT_NEAR(part, whole * numerator / denominator, 1e-9);
            // Wholes and parts stay on tenths, including after a shrink.
            EXPECT_NEAR(whole * 10, std::nearbyint(whole * 10), 1e-9) << "at most one decimal";
            EXPECT_NEAR(part * 10, std::nearbyint(part * 10), 1e-9) << "at most one decimal";
            EXPECT_EQ(page.boxTexts[exercise.openingBox(page, row)], "") << "the asked box starts empty";
            seen.denominators.insert(denominator);
            seen.smallestWhole = std::min(seen.smallestWhole, whole);
            seen.largestWhole = std::max(seen.largestWhole, whole);
            seen.smallestPart = std::min(seen.smallestPart, part);
            seen.largestPart = std::max(seen.largestPart, part);
            seen.wholeScales.insert(scaleOf(whole));
        }
    }
    return seen;
}

struct RangeCase {
    int difficulty;
    double smallestWhole;
    double largestWhole;
    double smallestPart;
    double largestPart;
    std::set<int> wholeScales;
};

class AnteilBruchRanges : public ::testing::TestWithParam<RangeCase> { };

// Exact extremes rely on 6000 pages hitting them; e.g. difficulty 1 spans wholes 3 × 2 = 6 to 10 ×
// 9 = 90 and parts 1/3 of 6 = 2 to 9/10 of 90 = 81.
TEST_P(AnteilBruchRanges, WholesAndPartsSpanTheDifficultysTable)
{
    const RangeCase& c = GetParam();
    const Seen seen = seenOnPages(c.difficulty);
    EXPECT_EQ(seen.denominators, (std::set<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10 })) << "2 only from reducing";
    EXPECT_DOUBLE_EQ(seen.smallestWhole, c.smallestWhole);
    EXPECT_DOUBLE_EQ(seen.largestWhole, c.largestWhole);
    EXPECT_DOUBLE_EQ(seen.smallestPart, c.smallestPart);
    EXPECT_DOUBLE_EQ(seen.largestPart, c.largestPart);
    EXPECT_EQ(seen.wholeScales, c.wholeScales);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AnteilBruchRanges,
    ::testing::Values(RangeCase { 1, 6, 90, 2, 81, { AsDrawnOrBetween } },
        RangeCase { 2, 6, 130, 2, 117, { AsDrawnOrBetween } },
        RangeCase { 3, 0.6, 1300, 0.2, 1170, { Shrunk, AsDrawnOrBetween, Grown } }));

struct CheckCase {
    int variant;
    RowDraws row;
    const char* numerator;
    const char* denominator;
    Verdict verdict;
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << "variant " << c.variant << " typed " << c.numerator << "/" << c.denominator;
}

class AnteilBruchFractionCheck : public ::testing::TestWithParam<CheckCase> { };

// Both have denominator 3 and multiple 6, so the whole is 18.
const RowDraws twoThirds { 2, 3, 6 };
const RowDraws oneThird { 1, 3, 6 };

TEST_P(AnteilBruchFractionCheck, TheNumeratorOpensTheDenominatorAndTheFractionIsJudgedAsAWhole)
{
    const CheckCase& c = GetParam();
    const drill::Page page = pageWith(1, c.variant, c.row);
    const AnteilBruchExercise exercise;
    std::vector<std::string> texts = page.boxTexts;
    texts[0] = c.numerator;
    ASSERT_EQ(exercise.openingBox(page, 0), 0);
    // A numerator alone gets no verdict; judge moves the cursor to the denominator box 5.
    EXPECT_EQ(exercise.judge(page, 0, 0, texts), Verdict::openBox(5)) << "nothing judged yet";
    texts[5] = c.denominator;
    EXPECT_EQ(exercise.judge(page, 0, 5, texts), c.verdict);
}

// Variants 2 and 3 accept an equal but unreduced fraction, while variant 4 answers 4/6 and
// 333/1000 with a hint naming the typed fraction; 333/1000 passes for 1/3 where 33/100 fails.
INSTANTIATE_TEST_SUITE_P(Typed, AnteilBruchFractionCheck,
    ::testing::Values(CheckCase { 2, twoThirds, "2", "3", Verdict::right() },
        CheckCase { 2, twoThirds, "4", "6", Verdict::right() },
        CheckCase { 3, twoThirds, "4", "6", Verdict::right() },
        CheckCase { 3, twoThirds, "20", "30", Verdict::right() },
        CheckCase { 4, twoThirds, "4", "6", Verdict::showHint("Kürze!(4/6)") },
        CheckCase { 4, twoThirds, "2", "3", Verdict::right() },
        CheckCase { 2, twoThirds, "5", "6", Verdict::wrong() },
        CheckCase { 4, twoThirds, "5", "6", Verdict::wrong() },
        CheckCase { 4, twoThirds, "3", "2", Verdict::wrong() },
        CheckCase { 2, oneThird, "333", "1000", Verdict::right() },
        CheckCase { 3, oneThird, "333", "1000", Verdict::right() },
        CheckCase { 4, oneThird, "333", "1000", Verdict::showHint("Kürze!(333/1000)") },
        CheckCase { 2, oneThird, "33", "100", Verdict::wrong() },
        // A denominator of 0 is a wrong answer, never a hint, whatever stands above it.
        CheckCase { 2, twoThirds, "2", "0", Verdict::wrong() },
        CheckCase { 4, twoThirds, "4", "0", Verdict::wrong() },
        CheckCase { 4, twoThirds, "0", "0", Verdict::wrong() },
        CheckCase { 3, twoThirds, "0", "0", Verdict::wrong() },
        CheckCase { 4, twoThirds, "0", "3", Verdict::wrong() }));

struct NumberCase {
    int variant;
    const char* typed;
    bool right;
};

class AnteilBruchNumberCheck : public ::testing::TestWithParam<NumberCase> { };

// 1/2 von 3 ergibt 1,5 at difficulty 3 (drawn as 5/10 of a tenth of 30), asked as part or whole.
TEST_P(AnteilBruchNumberCheck, JudgesAPartOrWholeWithinAThousandth)
{
    const NumberCase& c = GetParam();
    const drill::Page page = pageWith(3, c.variant, { 5, 10, 3, shrinks });
    const AnteilBruchExercise exercise;
    const int box = exercise.openingBox(page, 0);
    std::vector<std::string> texts = page.boxTexts;
    texts[box] = c.typed;
    // E.g. 1,5004 is 0,0004 off 1,5 and right, 1,502 is 0,002 off and wrong, and the tenfold 15
    // and 30 are wrong.
    EXPECT_EQ(exercise.judge(page, 0, box, texts), Verdict::judged(c.right));
}

INSTANTIATE_TEST_SUITE_P(Typed, AnteilBruchNumberCheck,
    ::testing::Values(NumberCase { 0, "1,5", true }, NumberCase { 0, "1,5004", true },
        NumberCase { 0, "1,502", false }, NumberCase { 0, "15", false }, NumberCase { 1, "3", true },
        NumberCase { 1, "2,9992", true }, NumberCase { 1, "3,01", false }, NumberCase { 1, "30", false }));

TEST(AnteilBruchSettings, GemischtHasFifteenSecondsLessOnEveryDifficulty)
{
    const AnteilBruchExercise exercise;
    const drill::WindowSettings& settings = exercise.settings();
    const double full[] { 90, 120, 150 };
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        for (int variant = 0; variant <= 4; ++variant)
            EXPECT_EQ(settings.initialBudget(difficulty, variant),
                full[difficulty - 1] - (variant == AnteilBruchExercise::QuickMixed ? 15 : 0))
                << "difficulty " << difficulty << " variant " << variant;
}

TEST(AnteilBruchSettings, AHintStaysBesideTheSolvedRow)
{
    // A right answer leaves an earlier hint visible beside its row.
    EXPECT_FALSE(AnteilBruchExercise().settings().rightAnswerHidesHint);
}

} // namespace
} // namespace exercises
