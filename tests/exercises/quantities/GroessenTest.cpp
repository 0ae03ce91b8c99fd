/*
 * Tests the Groessen exercise by playing rounds through a RoundEngine with fake services.
 * GroessenRound::start queues the same row draws for every row, selects variant and difficulty,
 * and calls startStop. enter then types into whichever box the engine has open and presses Enter.
 * The checks cover settings and budgets, normalisation of typed answers, marks and counters, which
 * box opens next, and which boxes a wrong answer empties.
 */
#include "exercises/quantities/Groessen.h"

#include "Fakes.h"
#include "QuantityDraws.h"
#include "drill/RoundEngine.h"
#include "exercises/quantities/GroessenBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace exercises {
namespace {

using drill::Mark;
using testing_support::drawFor;
using testing_support::numberDrawFor;

// One expected starting budget for a variant at a difficulty.
struct BudgetCase {
    int variant;
    int difficulty;
    double budget;
};

TEST(GroessenSettings, BudgetsGrowForTwoUnitsAndForTheUnitBetween)
{
    const BudgetCase cases[] {
        { GroessenExercise::Lengths, 1, 75 },
        { GroessenExercise::AnyQuantity, 2, 100 },
        { GroessenExercise::Masses, 3, 120 },
        { GroessenExercise::Times, 1, 100 },
        { GroessenExercise::Times, 2, 125 },
        { GroessenExercise::Times, 3, 145 },
        { GroessenExercise::MixedLengths, 1, 100 },
        { GroessenExercise::MixedAreas, 2, 125 },
        { GroessenExercise::MixedAreas, 3, 165 },
        { GroessenExercise::MixedVolumes, 3, 165 },
    };
    // The budget rule is called with the difficulty first and the variant second.
    const drill::BudgetRule budget = GroessenExercise().settings().initialBudget;
    for (const BudgetCase& row : cases)
        EXPECT_EQ(budget(row.difficulty, row.variant), row.budget) << row.variant << "/" << row.difficulty;
}

TEST(GroessenSettings, RecordsTheDifficultyUnderItsOwnLabel)
{
    const GroessenExercise exercise;
    const drill::WindowSettings& settings = exercise.settings();
    EXPECT_EQ(settings.scoreLabel, "Größen (");
    EXPECT_EQ(settings.scoreGap, 24);
    // A page has 20 boxes and 6 label columns.
    EXPECT_EQ(settings.pageShape.boxCount, 20);
    EXPECT_EQ(settings.pageShape.labelColumns, 6);
    EXPECT_FALSE(settings.selectionIsMode);
    EXPECT_FALSE(settings.closeEndsRound);
}

// ---- Checks, through the engine's Enter: normalised text, then the verdict ---------------------

// Row draws for the pages the checks play.
const std::vector<double> thirtyKilometresInMetres { drawFor(0, 5, 0), drawFor(1, 5, 0), numberDrawFor(30) };
const std::vector<double> fiftyCubicMillimetresInLiter { drawFor(3, 6, 0), drawFor(4, 6, 0),
    numberDrawFor(50) };
const std::vector<double> fortyFiveKilogramsTenthInGrams { drawFor(1, 3, 0), drawFor(2, 3, 0),
    numberDrawFor(45), numberDrawFor(45), drawFor(0, 3, 0) };
// These two pages differ only in their last draw, CountsGiven or ResultGiven. That draw decides
// whether the pupil fills the result or the two counts.
const std::vector<double> threeHoursTwentyFiveMinutes { drawFor(2, 3, 1), drawFor(3, 5, 1),
    drawFor(25, 55, 1), drawFor(CountsGiven, 2, 1) };
const std::vector<double> twoHundredFiveMinutes { drawFor(2, 3, 1), drawFor(3, 5, 1), drawFor(25, 55, 1),
    drawFor(ResultGiven, 2, 1) };
const std::vector<double> squareKilometreAndCentimetresInDecimetres { drawFor(0, 3, 0), drawFor(5, 5, 1),
    drawFor(1, 22, 1), drawFor(2, 22, 1), drawFor(0, 4, 0) };
const std::vector<double> fiveKilometresHundredTwentyMetres { drawFor(0, 3, 0), drawFor(1, 4, 1),
    drawFor(5, 9, 1), drawFor(120, 200, 1), 0.5 };
const std::vector<double> fiveSquareKilometresTwoSquareDecimetres { drawFor(0, 3, 0), drawFor(4, 5, 1),
    drawFor(5, 22, 1), drawFor(2, 22, 1) };

class GroessenRound : public ::testing::Test {
protected:
    // Each vector holds one row's draws, queued once per row, so every row of the page is alike.
    // The draws must be queued before startStop, which the tests use to start a round on a new
    // page.
    void start(int variant, int difficulty, const std::vector<double>& rowDraws)
    {
        for (int row = 0; row < drill::rowsPerPage; ++row)
            for (const double draw : rowDraws)
                services.random.add({ draw });
        engine.selectVariant(variant);
        engine.selectDifficulty(difficulty);
        engine.startStop();
    }

    // Types into the open box and presses Enter; returns the box.
    int enter(const std::string& typed)
    {
        // The open box is read at each call, so successive calls follow the engine's own box
        // order, including reopening after a wrong answer.
        const int box = engine.view().openBox;
        engine.boxEdited(box, typed);
        engine.keyPressed(box, drill::keyEnter);
        return box;
    }

    const std::string& boxText(int box) const
    {
        return engine.view().boxTexts.at(static_cast<std::size_t>(box));
    }
    Mark mark(int row) const { return engine.view().marks.at(static_cast<std::size_t>(row)); }

    testing_support::EngineServices services;
    GroessenExercise exercise;
    // engine is declared last, so services and exercise are constructed before it receives them.
    drill::RoundEngine engine { exercise, services.forEngine() };
};

struct CheckCase {
    const char* name;
    int variant;
    int difficulty;
    // Points to one of the row draw vectors above.
    const std::vector<double>* draws;
    std::vector<std::string> typed; // one text per Enter
    Mark mark;
    // For a wrong mark this is empty, because the judged box is emptied.
    std::string shown; // the last box's text after its Enter
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

// Each case plays row 0 only. The Times splits show that a text equal in total minutes, 2 h 85
// Min, is still wrong. The case "NeighboursInTheSmallerUnitIsWrong" fails because that row's
// result unit is the larger unit.
const CheckCase checkCases[] {
    { "TrailingZeroIsNormalisedAway", GroessenExercise::Lengths, 1, &thirtyKilometresInMetres, { "30000,0" },
        Mark::Right, "30000" },
    // A point typed as a thousands mark arrives as a comma: 30,000 reads as 30.
    { "CommaAsThousandsMarkIsWrong", GroessenExercise::Lengths, 1, &thirtyKilometresInMetres, { "30,000" },
        Mark::Wrong, "" },
    { "TinyAnswerTypedInDecimals", GroessenExercise::Volumes, 1, &fiftyCubicMillimetresInLiter, { "0,00005" },
        Mark::Right, "5E-05" },
    { "TinyAnswerOffByAPlace", GroessenExercise::Volumes, 1, &fiftyCubicMillimetresInLiter, { "0,0005" },
        Mark::Wrong, "" },
    { "MassWithTrailingZeros", GroessenExercise::Masses, 2, &fortyFiveKilogramsTenthInGrams, { "4500,00" },
        Mark::Right, "4500" },
    { "MinutesOfHoursAndMinutes", GroessenExercise::Times, 1, &threeHoursTwentyFiveMinutes, { "205" },
        Mark::Right, "205" },
    { "MinutesWithAZeroTenth", GroessenExercise::Times, 1, &threeHoursTwentyFiveMinutes, { "205,0" },
        Mark::Right, "205" },
    { "MinutesOffByOne", GroessenExercise::Times, 1, &threeHoursTwentyFiveMinutes, { "204" }, Mark::Wrong,
        "" },
    { "HoursThenMinutes", GroessenExercise::Times, 1, &twoHundredFiveMinutes, { "3", "25" }, Mark::Right,
        "25" },
    { "SameTimeSplitWrongly", GroessenExercise::Times, 1, &twoHundredFiveMinutes, { "2", "85" }, Mark::Wrong,
        "" },
    { "MinutesOffByOneInTheSplit", GroessenExercise::Times, 1, &twoHundredFiveMinutes, { "3", "24" },
        Mark::Wrong, "" },
    { "ManyDigitsAreRight", GroessenExercise::MixedAreas, 3, &squareKilometreAndCentimetresInDecimetres,
        { "100000000,02" }, Mark::Right, "100000000,02" },
    { "ManyDigitsOffInTheLast", GroessenExercise::MixedAreas, 3, &squareKilometreAndCentimetresInDecimetres,
        { "100000000,03" }, Mark::Wrong, "" },
    { "ManyDigitsWithoutTheFraction", GroessenExercise::MixedAreas, 3,
        &squareKilometreAndCentimetresInDecimetres, { "100000000" }, Mark::Wrong, "" },
    { "NeighboursInTheLargerUnit", GroessenExercise::MixedLengths, 3, &fiveKilometresHundredTwentyMetres,
        { "5,12" }, Mark::Right, "5,12" },
    { "NeighboursInTheSmallerUnitIsWrong", GroessenExercise::MixedLengths, 3,
        &fiveKilometresHundredTwentyMetres, { "5120" }, Mark::Wrong, "" },
    { "SumTheFactorsWouldMiss", GroessenExercise::MixedAreas, 1, &fiveSquareKilometresTwoSquareDecimetres,
        { "500000002" }, Mark::Right, "500000002" },
};

class GroessenCheckTest : public GroessenRound, public ::testing::WithParamInterface<CheckCase> { };

TEST_P(GroessenCheckTest, JudgesTheNormalisedAnswer)
{
    const CheckCase& check = GetParam();
    start(check.variant, check.difficulty, *check.draws);
    // Each case lists at least one text, so box always ends as a real box index.
    int box = -1;
    for (const std::string& typed : check.typed)
        box = enter(typed);
    EXPECT_EQ(mark(0), check.mark);
    EXPECT_EQ(boxText(box), check.shown);
    // Every case ends in exactly one verdict on row 0, so exactly one counter is 1.
    EXPECT_EQ(engine.state().correctCount, check.mark == Mark::Right ? 1 : 0);
    EXPECT_EQ(engine.state().errorCount, check.mark == Mark::Wrong ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, GroessenCheckTest, ::testing::ValuesIn(checkCases),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(GroessenRound, EachKindOfRowOpensItsOwnFirstBox)
{
    // A Lengths row opens box 0, and a right answer moves on to box 1.
    start(GroessenExercise::Lengths, 1, thirtyKilometresInMetres);
    EXPECT_EQ(engine.view().openBox, 0);
    enter("30000");
    EXPECT_EQ(engine.view().openBox, 1);

    // startStop ends the running round before the next start queues a new page.
    engine.startStop();
    start(GroessenExercise::Times, 1, threeHoursTwentyFiveMinutes);
    // A Times row with counts given opens the result box. With the result given, it opens the
    // larger count box.
    EXPECT_EQ(engine.view().openBox, resultBox(0));
    enter("205");
    EXPECT_EQ(engine.view().openBox, resultBox(1));

    engine.startStop();
    start(GroessenExercise::Times, 1, twoHundredFiveMinutes);
    EXPECT_EQ(engine.view().openBox, largerCountBox(0));
}

TEST_F(GroessenRound, TheFirstCountOpensTheSecondWithoutAVerdict)
{
    start(GroessenExercise::Times, 1, twoHundredFiveMinutes);
    // The first of two counts gets no verdict. The mark stays Empty, no error is counted, and the
    // second count box opens.
    enter("2");
    EXPECT_EQ(engine.view().openBox, smallerCountBox(0));
    EXPECT_EQ(boxText(largerCountBox(0)), "2");
    EXPECT_EQ(mark(0), Mark::Empty);
    EXPECT_EQ(engine.state().errorCount, 0);
}

TEST_F(GroessenRound, AWrongSplitEmptiesBothCountsAndReopensTheFirst)
{
    start(GroessenExercise::Times, 1, twoHundredFiveMinutes);
    enter("2");
    // A wrong split empties both counts but keeps the given result with its leading blank. The
    // first count reopens, and a right retry then moves on to the next row.
    enter("85");
    EXPECT_EQ(boxText(largerCountBox(0)), "");
    EXPECT_EQ(boxText(smallerCountBox(0)), "");
    EXPECT_EQ(boxText(resultBox(0)), " 205") << "the given time stays";
    EXPECT_EQ(engine.view().openBox, largerCountBox(0));
    EXPECT_EQ(mark(0), Mark::Wrong);

    enter("3");
    enter("25");
    EXPECT_EQ(mark(0), Mark::Right);
    EXPECT_EQ(engine.view().openBox, largerCountBox(1));
}

TEST_F(GroessenRound, AWrongResultEmptiesOnlyItsBox)
{
    start(GroessenExercise::Times, 1, threeHoursTwentyFiveMinutes);
    // A wrong result empties only the result box. The given counts keep their leading blanks.
    enter("204");
    EXPECT_EQ(boxText(resultBox(0)), "");
    EXPECT_EQ(boxText(largerCountBox(0)), " 3");
    EXPECT_EQ(boxText(smallerCountBox(0)), " 25");
    EXPECT_EQ(engine.view().openBox, resultBox(0));
}

TEST_F(GroessenRound, ANewPageOfAnotherKindEmptiesEveryBox)
{
    // After a Times page, a Lengths page must clear every box and must not be a frame page.
    start(GroessenExercise::Times, 1, threeHoursTwentyFiveMinutes);
    engine.startStop();
    start(GroessenExercise::Lengths, 1, thirtyKilometresInMetres);
    for (int box = 0; box < quantityBoxCount; ++box)
        EXPECT_EQ(boxText(box), "") << box;
    EXPECT_FALSE(isFramePage(engine.view().page));
}

} // namespace
} // namespace exercises
