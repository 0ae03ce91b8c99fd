/*
 * Tests an exercise that builds rows of the form "p % von G" and asks for the percentage, the
 * whole or the part. Each row's numbers come from draws in a fixed order: the percentage and whole
 * first, then whether to scale the whole, at difficulty 3 two more draws, and in mixed variants
 * one last draw that picks the question. pageWith scripts these draws through ScriptedRandom, with
 * the draws under test in row 0 and plain ones in the other rows, so named cases can trace each
 * draw to the expected numbers. Seeded MersenneRandom pages then check value ranges and the
 * question mix, and the remaining tests cover the judging tolerance and the starting budgets.
 */
#include "exercises/shares/AnteilProzent.h"
#include "ScriptedRandom.h"

#include "FractionDraws.h"
#include "ShareRows.h"
#include "exercises/shares/Shares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace exercises {
namespace {

using drill::Verdict;
using testing_support::drawFor;
using testing_support::shownRow;

// Scripted values for draws that decide by comparing with one half; half sits exactly on the
// border and shows that 0.5 takes the not-passing side.
constexpr double counts = 0.75; // a draw that passes "r > 0.5"
constexpr double half = 0.5; // exactly one half: does not pass
// Going by the expected wholes, the last step divides by ten, keeps or multiplies by ten: 70
// shrinks to 7, 700 stays 700, 1500 grows to 15000.
constexpr double shrinks = 0.1; // the last step at difficulty 3
constexpr double stays = 0.5;
constexpr double grows = 0.9;

// Draws of difficulty 1: p 2..9, G in hundreds 2..9, then tenfold or not.
std::vector<double> smallDraws(int percent, int hundreds, double tenfold)
{
    // The arguments 8 and 2 go with the range 2..9 in the comment above, just as 11 and 5 go with
    // 5..15 in tensDraws.
    return { drawFor(percent, 8, 2), drawFor(hundreds, 8, 2), tenfold };
}

// Draws of difficulty 2: p in tens 2..9, G in hundreds 5..15, then a tenth or not.
std::vector<double> tensDraws(int tens, int hundreds, double tenth)
{
    return { drawFor(tens, 8, 2), drawFor(hundreds, 11, 5), tenth };
}

// Chains the draw lists in the given order, which builds the longer difficulty 3 scripts from the
// per-difficulty helpers.
std::vector<double> joined(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Row 0 from the given draws, the other rows from plain ones; asked as the variant says.
drill::Page pageWith(int difficulty, int variant, const std::vector<double>& firstRow)
{
    testing_support::ScriptedRandom random;
    // The plain rows are 5 % of 500 at difficulty 1 and 50 % of 1000 at difficulty 2; difficulty 3
    // adds 0.2 and stays, which keep the tens percentage and the whole.
    const std::vector<double> plain = difficulty == 1 ? smallDraws(5, 5, 0.2)
        : difficulty == 2                             ? tensDraws(5, 10, 0.2)
                                                      : joined({ tensDraws(5, 10, 0.2), { 0.2, stays } });
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        for (const double draw : row == 0 ? firstRow : plain)
            random.add({ draw });
        // Mixed variants draw each row's question after that row's numbers, so the extra 0.1 has
        // to come at the end of each row's draws and not after all five rows.
        if (variant >= firstMixedVariant)
            random.add({ 0.1 });
    }
    drill::Page page = AnteilProzentExercise().generatePage({ difficulty, variant }, random);
    // Catches a generator that draws more or fewer values, or draws them in another order, because
    // the script would then be left with draws or run out.
    EXPECT_EQ(random.remaining(), 0u) << "every draw is used, in order";
    return page;
}

double expectedIn(const drill::Page& page, ShareColumn column, int row = 0)
{
    return page.expected[boxOf(column, row)];
}

// One scripted row 0 and the percentage and whole it must produce; the part is not listed because
// the test derives it.
struct DrawCase {
    const char* name;
    int difficulty;
    std::vector<double> draws;
    double percent;
    double whole;
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class AnteilProzentDraws : public ::testing::TestWithParam<DrawCase> { };

TEST_P(AnteilProzentDraws, GiveThePercentageAndWholeInTheirOrder)
{
    const DrawCase& c = GetParam();
    const drill::Page page = pageWith(c.difficulty, 0, c.draws);
    EXPECT_EQ(expectedIn(page, ShareColumn::Share), c.percent);
    EXPECT_EQ(expectedIn(page, ShareColumn::Whole), c.whole);
    // Exact comparison: for example 9 % of 9000 must give exactly 810 as a double.
    EXPECT_EQ(expectedIn(page, ShareColumn::Part), c.percent * c.whole / 100);
}

INSTANTIATE_TEST_SUITE_P(Rows, AnteilProzentDraws,
    ::testing::Values(DrawCase { "OneHalfKeepsTheHundreds", 1, smallDraws(3, 4, half), 3, 400 },
        DrawCase { "AboveOneHalfMakesThousands", 1, smallDraws(3, 4, 0.5000001), 3, 4000 },
        DrawCase { "LargestOfDifficultyOne", 1, smallDraws(9, 9, counts), 9, 9000 },
        DrawCase { "OneHalfKeepsTheWhole", 2, tensDraws(3, 11, half), 30, 1100 },
        DrawCase { "AboveOneHalfTakesATenth", 2, tensDraws(3, 11, counts), 30, 110 },
        DrawCase { "TensKeptOnAHalfAndTheWholeStays", 3, joined({ tensDraws(4, 7, 0.2), { half, stays } }),
            40, 700 },
        DrawCase { "TensShrunkTwice", 3, joined({ tensDraws(4, 7, counts), { 0.2, shrinks } }), 40, 7 },
        DrawCase { "TensGrown", 3, joined({ tensDraws(9, 15, 0.2), { 0.2, grows } }), 90, 15000 },
        DrawCase { "SmallPercentDrawnAgain", 3,
            joined({ tensDraws(4, 7, 0.2), { counts }, smallDraws(3, 7, half), { grows } }), 3, 7000 },
        DrawCase { "ThreePercentOfSeven", 3,
            joined({ tensDraws(4, 7, 0.2), { counts }, smallDraws(3, 7, counts), { shrinks } }), 3, 7 }),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// 3 % of 7: the third smallDraws draw above one half and then shrinks take the 700 down to 7, so
// the part is 0.21.
const std::vector<double> threePercentOfSeven
    = joined({ tensDraws(4, 7, 0.2), { counts }, smallDraws(3, 7, counts), { shrinks } });

struct QuestionCase {
    int variant;
    std::vector<std::string> shown;
    int answerBox;
    double answer;
};

class AnteilProzentQuestion : public ::testing::TestWithParam<QuestionCase> { };

// 3 % von 7 ergibt 0,21, asked three ways.
TEST_P(AnteilProzentQuestion, ShowsTheOtherTwoNumbersAndOpensTheAskedBox)
{
    const QuestionCase& c = GetParam();
    // Every variant uses the same row, 3 % of 7 = 0,21. Only the box that is asked changes: box 15
    // for the part, 10 for the whole, 0 for the percentage. The asked box is shown empty, and the
    // other numbers use a decimal comma.
    const drill::Page page = pageWith(3, c.variant, threePercentOfSeven);
    EXPECT_EQ(shownRow(page, 0), c.shown);
    EXPECT_EQ(AnteilProzentExercise().openingBox(page, 0), c.answerBox);
    EXPECT_DOUBLE_EQ(page.expected[c.answerBox], c.answer);
}

INSTANTIATE_TEST_SUITE_P(Variants, AnteilProzentQuestion,
    ::testing::Values(QuestionCase { 0, { "3", "% von", "7", "" }, 15, 0.21 },
        QuestionCase { 1, { "3", "% von", "", "0,21" }, 10, 7 },
        QuestionCase { 2, { "", "% von", "7", "0,21" }, 0, 3 }));

TEST(AnteilProzentQuestion, GemischtDrawsEachRowsQuestionAfterItsNumbers)
{
    testing_support::ScriptedRandom random;
    // Draws below one third ask for the part, draws up to two thirds ask for the whole, and higher
    // draws ask for the percentage. That is why 0.4 and 0.5 both ask for the whole and 0.7 asks
    // for the percentage.
    const double questionDraws[] { 0.1, 0.4, 0.7, 0.5, 0.2 };
    for (const double question : questionDraws)
        random.add({ drawFor(5, 8, 2), drawFor(5, 8, 2), 0.2, question });
    const drill::Page page = AnteilProzentExercise().generatePage({ 1, 3 }, random);
    EXPECT_EQ(random.remaining(), 0u);

    const AnteilProzentExercise exercise;
    std::vector<int> opening;
    for (int row = 0; row < drill::rowsPerPage; ++row)
        opening.push_back(exercise.openingBox(page, row));
    // Each row adds one to its column's row 0 box. The part is 15 in row 0 and 19 in row 4, the
    // whole is 10 in row 0 and 11 in row 1, and the percentage is 2 in row 2.
    EXPECT_EQ(opening, (std::vector<int> { 15, 11, 2, 13, 19 }))
        << "part, base value, percentage, base value, part";
    EXPECT_EQ(page.rowType, (std::array<int, drill::rowsPerPage> { 1, 2, 3, 2, 1 }));
}

// What many seeded pages of one difficulty hold.
struct Seen {
    std::set<double> percents;
    std::set<double> wholesOfTens; // beside a percentage in tens
    std::set<double> wholesOfUnits; // beside a percentage 2..9
    double smallestPart = 1e9;
    double largestPart = 0;
    bool partsWhole = true;
    int questions[4] {};
};

// Samples 4000 pages, each with five rows, so 20000 rows in all. Variant 3 mixes the questions, so
// every question type gets counted. The seed depends on the difficulty, which makes each run
// repeatable and gives each difficulty its own draws.
Seen seenOnPages(int difficulty)
{
    Seen seen;
    const AnteilProzentExercise exercise;
    drill::MersenneRandom random(static_cast<std::uint64_t>(20 + difficulty));
    for (int pageNumber = 0; pageNumber < 4000; ++pageNumber) {
        const drill::Page page = exercise.generatePage({ difficulty, 3 }, random);
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const double percent = expectedIn(page, ShareColumn::Share, row);
            const double whole = expectedIn(page, ShareColumn::Whole, row);
            const double part = expectedIn(page, ShareColumn::Part, row);
            EXPECT_EQ(part, percent * whole / 100);
            EXPECT_EQ(page.boxTexts[boxOf(ShareColumn::BelowShare, row)], "% von");
            EXPECT_EQ(page.boxTexts[exercise.openingBox(page, row)], "") << "the asked box starts empty";
            // Rounds part × 100 to the nearest integer and allows a gap of 1e-6 for floating
            // error. For example 0.21 × 100 passes, and a part with three decimals would fail.
            EXPECT_NEAR(part * 100, std::nearbyint(part * 100), 1e-6) << "at most two decimals";
            seen.percents.insert(percent);
            (percent >= 10 ? seen.wholesOfTens : seen.wholesOfUnits).insert(whole);
            seen.smallestPart = std::min(seen.smallestPart, part);
            seen.largestPart = std::max(seen.largestPart, part);
            seen.partsWhole = seen.partsWhole && part == std::floor(part);
            ++seen.questions[page.rowType[row]];
        }
    }
    return seen;
}

// first, first + step, .. last, for each of the scales.
std::set<double> steps(double first, double last, double step, std::initializer_list<double> scales = { 1 })
{
    std::set<double> values;
    for (const double scale : scales)
        for (double value = first; value <= last; value += step)
            values.insert(value * scale);
    return values;
}

std::set<double> unite(const std::set<double>& a, const std::set<double>& b)
{
    std::set<double> both = a;
    both.insert(b.begin(), b.end());
    return both;
}

struct RangeCase {
    int difficulty;
    std::set<double> percents;
    std::set<double> wholesOfTens;
    std::set<double> wholesOfUnits;
    bool partsWhole;
    double smallestPart;
    double largestPart;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << "difficulty " << c.difficulty; }

class AnteilProzentRanges : public ::testing::TestWithParam<RangeCase> { };

TEST_P(AnteilProzentRanges, PercentagesWholesAndPartsSpanTheDifficultysTable)
{
    const RangeCase& c = GetParam();
    const Seen seen = seenOnPages(c.difficulty);
    EXPECT_EQ(seen.percents, c.percents);
    EXPECT_EQ(seen.wholesOfTens, c.wholesOfTens) << "beside percentages in tens";
    EXPECT_EQ(seen.wholesOfUnits, c.wholesOfUnits) << "beside percentages 2..9";
    EXPECT_EQ(seen.partsWhole, c.partsWhole);
    EXPECT_DOUBLE_EQ(seen.smallestPart, c.smallestPart);
    EXPECT_DOUBLE_EQ(seen.largestPart, c.largestPart);
}

// Difficulty 3 rows keep percentages in tens about half the time, and every whole may then
// shrink or grow tenfold once more.
INSTANTIATE_TEST_SUITE_P(Difficulties, AnteilProzentRanges,
    ::testing::Values(RangeCase { 1, steps(2, 9, 1), {}, steps(2, 9, 1, { 100, 1000 }), true, 4, 810 },
        RangeCase { 2, steps(20, 90, 10), steps(5, 15, 1, { 100, 10 }), {}, true, 10, 1350 },
        RangeCase { 3, unite(steps(2, 9, 1), steps(20, 90, 10)), steps(5, 15, 1, { 1, 10, 100, 1000 }),
            steps(2, 9, 1, { 1, 10, 100, 1000 }), false, 0.04, 13500 }));

TEST(AnteilProzentQuestion, GemischtAsksEachQuestionAboutAsOften)
{
    const Seen seen = seenOnPages(2);
    for (const int question : { 1, 2, 3 })
        EXPECT_NEAR(seen.questions[question], 20000 / 3.0, 400) << question;
}

struct CheckCase {
    int variant;
    const char* typed;
    bool right;
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << "variant " << c.variant << " typed " << c.typed;
}

class AnteilProzentCheck : public ::testing::TestWithParam<CheckCase> { };

// 30 % von 5 ergibt 1,5, asked as part, base value or percentage by the variant.
TEST_P(AnteilProzentCheck, JudgesTheAskedNumberWithinAThousandth)
{
    const CheckCase& c = GetParam();
    // Builds 30 % of 5: 500 takes a tenth to 50, then 0.2 keeps the tens and shrinks makes it 5,
    // so the part is 1,5.
    const std::vector<double> thirtyPercentOfFive = joined({ tensDraws(3, 5, counts), { 0.2, shrinks } });
    const drill::Page page = pageWith(3, c.variant, thirtyPercentOfFive);
    const AnteilProzentExercise exercise;
    const int box = exercise.openingBox(page, 0);
    std::vector<std::string> texts = page.boxTexts;
    texts[box] = c.typed;
    EXPECT_EQ(exercise.judge(page, 0, box, texts), Verdict::judged(c.right));
}

INSTANTIATE_TEST_SUITE_P(Typed, AnteilProzentCheck,
    ::testing::Values(CheckCase { 0, "1,5", true }, CheckCase { 0, "1,5004", true },
        CheckCase { 0, "1,4996", true }, CheckCase { 0, "1,502", false }, CheckCase { 0, "1,498", false },
        CheckCase { 0, "15", false }, CheckCase { 1, "5", true }, CheckCase { 1, "5,0009", true },
        CheckCase { 1, "5,002", false }, CheckCase { 1, "50", false }, CheckCase { 2, "30", true },
        CheckCase { 2, "29,9995", true }, CheckCase { 2, "3", false }, CheckCase { 2, "30,01", false }));

TEST(AnteilProzentSettings, BudgetDependsOnTheDifficultyAlone)
{
    const AnteilProzentExercise exercise;
    const drill::WindowSettings& settings = exercise.settings();
    for (int variant = 0; variant <= 3; ++variant) {
        // The same budget is given for every variant from 0 to 3, so only the difficulty changes
        // the starting time.
        EXPECT_EQ(settings.initialBudget(1, variant), 75);
        EXPECT_EQ(settings.initialBudget(2, variant), 100);
        EXPECT_EQ(settings.initialBudget(3, variant), 120);
    }
    // Four columns of five rows each.
    EXPECT_EQ(settings.pageShape.boxCount, 20);
}

} // namespace
} // namespace exercises
