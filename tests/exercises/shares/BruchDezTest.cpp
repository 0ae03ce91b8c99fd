/*
 * Tests an exercise whose rows show one of three forms of a share (fraction, decimal or
 * percentage) and ask for the others. Scripted draws fix the drawn fraction and row type per row,
 * and pageWith scripts plain fractions for the rows a test does not look at. Generator tests check
 * which boxes are shown, the exact doubles, that halves are redrawn, and the full set of reduced
 * fractions per difficulty. Entry tests drive enterRow through the boxes in their opening order
 * and check the step hints and verdicts. A RoundEngine fixture plays whole pages to check the
 * estimating budget and the estimate hint.
 */
#include "exercises/shares/BruchDez.h"
#include "ScriptedRandom.h"

#include "Fakes.h"
#include "RowEntry.h"
#include "ShareDraws.h"
#include "drill/NumberText.h"
#include "drill/RoundEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace exercises {
namespace {

using drill::Verdict;
using testing_support::addFraction;
using testing_support::addRowType;
using testing_support::boxesOf;
using testing_support::denominatorChoices;
using testing_support::drawnDenominators;
using Type = BruchDezExercise::RowType;
using Texts = std::vector<std::string>;
constexpr int estimating = BruchDezExercise::estimating;

// A fraction that never reduces to one half, for the rows a test does not look at.
std::pair<int, int> plainFraction(int difficulty)
{
    // 3/12 reduces to 1/4 and 1/4 stays 1/4, so neither is a half and a plain row never sets off a
    // redraw.
    return difficulty == estimating ? std::pair { 3, 12 } : std::pair { 1, 4 };
}

void addPlainRow(testing_support::ScriptedRandom& random, int difficulty)
{
    const auto [numerator, denominator] = plainFraction(difficulty);
    testing_support::addRow(random, difficulty, numerator, denominator, Type::FractionGiven);
}

drill::Page drawPage(int difficulty, drill::RandomSource& random)
{
    return BruchDezExercise().generatePage({ difficulty, 0 }, random);
}

// A page whose row `row` draws numerator/denominator of the given type; the other rows are plain.
drill::Page pageWith(int difficulty, int row, int numerator, int denominator, Type type = Type::FractionGiven)
{
    testing_support::ScriptedRandom random;
    for (int other = 0; other < drill::rowsPerPage; ++other) {
        if (other == row)
            testing_support::addRow(random, difficulty, numerator, denominator, type);
        else
            addPlainRow(random, difficulty);
    }
    drill::Page page = drawPage(difficulty, random);
    // A leftover or a missing draw means the generator changed how many values it draws for a row,
    // for example on a half.
    EXPECT_EQ(random.remaining(), 0u) << "every scripted draw is used, none more";
    return page;
}

const std::string& boxText(const drill::Page& page, ShareBox group, int row)
{
    return page.boxTexts.at(static_cast<std::size_t>(boxOf(group, row)));
}

double boxNumber(const drill::Page& page, ShareBox group, int row)
{
    return page.expected.at(static_cast<std::size_t>(boxOf(group, row)));
}

// The four box texts of a row in the order decimal, numerator, denominator, percentage.
Texts rowTexts(const drill::Page& page, int row)
{
    // Reads the texts shown in the row, and an empty string marks a box the pupil has to fill in.
    return { boxText(page, ShareBox::Decimal, row), boxText(page, ShareBox::Numerator, row),
        boxText(page, ShareBox::Denominator, row), boxText(page, ShareBox::Percentage, row) };
}

struct ShownFraction {
    int numerator;
    int denominator;
    // The defaulted ordering lets shown fractions go into std::set and be compared with EXPECT_EQ.
    auto operator<=>(const ShownFraction&) const = default;
};

ShownFraction shownFraction(const drill::Page& page, int row)
{
    // The numerator and denominator come from the expected values, so this is the reduced fraction
    // even when the row does not show it.
    return { static_cast<int>(boxNumber(page, ShareBox::Numerator, row)),
        static_cast<int>(boxNumber(page, ShareBox::Denominator, row)) };
}

// ---- Generator -----------------------------------------------------------------------------

struct GivenFormCase {
    Type type;
    Texts shown; // decimal, numerator, denominator, percentage
};

class BruchDezGivenForm : public ::testing::TestWithParam<GivenFormCase> { };

// 6/8 drawn at difficulty 2 is the share 3/4.
TEST_P(BruchDezGivenForm, ShowsOnlyTheRowTypesFormAndKeepsAllFourValues)
{
    // Row 3 gets the fraction 6/8, whatever the row type. The test then checks that all four
    // expected values are the reduced 3/4, while only the boxes of the row type's own form have
    // text.
    const drill::Page page = pageWith(2, 3, 6, 8, GetParam().type);

    EXPECT_EQ(page.rowType[3], GetParam().type);
    EXPECT_EQ(rowTexts(page, 3), GetParam().shown);
    EXPECT_EQ(boxNumber(page, ShareBox::Decimal, 3), 0.75);
    EXPECT_EQ(boxNumber(page, ShareBox::Numerator, 3), 3);
    EXPECT_EQ(boxNumber(page, ShareBox::Denominator, 3), 4);
    EXPECT_EQ(boxNumber(page, ShareBox::Percentage, 3), 75);
    EXPECT_EQ(page.hints[3], "") << "only estimating shows a hint with the page";
}

INSTANTIATE_TEST_SUITE_P(RowTypes, BruchDezGivenForm,
    ::testing::Values(GivenFormCase { Type::FractionGiven, { "", "3", "4", "" } },
        GivenFormCase { Type::DecimalGiven, { "0,75", "", "", "" } },
        GivenFormCase { Type::PercentageGiven, { "", "", "", "75" } }));

struct ValueCase {
    int difficulty;
    int drawnNumerator;
    int drawnDenominator;
    std::string decimal;
    std::string fraction;
    std::string percentage;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.drawnNumerator << "/" << c.drawnDenominator << " at " << c.difficulty;
}

class BruchDezValues : public ::testing::TestWithParam<ValueCase> { };

// The decimal and the percentage are the doubles nearest to the exact values, so the number a
// pupil types for them reads back as exactly the expected one.
TEST_P(BruchDezValues, AreTheNearestDoublesOfTheExactDecimals)
{
    const ValueCase& c = GetParam();
    const drill::Page page = pageWith(c.difficulty, 0, c.drawnNumerator, c.drawnDenominator);
    const ShownFraction shown = shownFraction(page, 0);

    EXPECT_EQ(std::to_string(shown.numerator) + "/" + std::to_string(shown.denominator), c.fraction);
    // Comparing in both directions makes sure the stored double equals what parseLocaleNumber
    // reads back from the text. It also checks that toLocaleText prints the short form, for
    // example 0,175 and not a long expansion.
    EXPECT_EQ(boxNumber(page, ShareBox::Decimal, 0), drill::parseLocaleNumber(c.decimal));
    EXPECT_EQ(boxNumber(page, ShareBox::Percentage, 0), drill::parseLocaleNumber(c.percentage));
    EXPECT_EQ(drill::toLocaleText(boxNumber(page, ShareBox::Decimal, 0)), c.decimal);
    EXPECT_EQ(drill::toLocaleText(boxNumber(page, ShareBox::Percentage, 0)), c.percentage);
}

INSTANTIATE_TEST_SUITE_P(Fractions, BruchDezValues,
    ::testing::Values(ValueCase { 1, 14, 50, "0,28", "7/25", "28" },
        ValueCase { 1, 15, 20, "0,75", "3/4", "75" }, ValueCase { 2, 3, 8, "0,375", "3/8", "37,5" },
        ValueCase { 2, 7, 40, "0,175", "7/40", "17,5" }, ValueCase { 3, 4, 500, "0,008", "1/125", "0,8" },
        ValueCase { 3, 499, 500, "0,998", "499/500", "99,8" },
        ValueCase { 3, 29, 200, "0,145", "29/200", "14,5" },
        ValueCase { 3, 3, 200, "0,015", "3/200", "1,5" }));

struct RedrawCase {
    int difficulty;
    int drawnNumerator;
    int drawnDenominator;
};

class BruchDezHalf : public ::testing::TestWithParam<RedrawCase> { };

TEST_P(BruchDezHalf, IsDrawnAgainWithoutARowTypeInBetween)
{
    const RedrawCase& c = GetParam();
    // The script puts the half first, then the fraction drawn in its place, and only then the row
    // type, so no row-type draw comes between the two fraction draws.
    testing_support::ScriptedRandom random;
    addFraction(random, c.difficulty, c.drawnNumerator, c.drawnDenominator);
    // Estimating redraws 7/25 and the other difficulties 7/50; neither is a half.
    const int redrawnDenominator = c.difficulty == estimating ? 25 : 50;
    addFraction(random, c.difficulty, 7, redrawnDenominator);
    addRowType(random, c.difficulty, Type::DecimalGiven);
    for (int row = 1; row < drill::rowsPerPage; ++row)
        addPlainRow(random, c.difficulty);

    const drill::Page page = drawPage(c.difficulty, random);

    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(shownFraction(page, 0), (ShownFraction { 7, redrawnDenominator }));
    // Estimating rows always show the fraction, whatever row type was scripted, and the remaining
    // check above shows that nothing was left undrawn.
    EXPECT_EQ(page.rowType[0], c.difficulty == estimating ? Type::FractionGiven : Type::DecimalGiven);
}

INSTANTIATE_TEST_SUITE_P(Halves, BruchDezHalf,
    ::testing::Values(RedrawCase { 1, 5, 10 }, RedrawCase { 1, 1, 2 }, RedrawCase { 1, 25, 50 },
        RedrawCase { 2, 20, 40 }, RedrawCase { 3, 250, 500 }, RedrawCase { estimating, 45, 90 },
        RedrawCase { estimating, 5, 10 }));

TEST(BruchDezEstimatingPage, ShowsEveryRowAsAFractionWithTheEstimateHint)
{
    testing_support::ScriptedRandom random;
    // These reduce to 1/3, 5/7, 1/99, 98/99 and 1/4.
    for (const auto& [numerator, denominator] :
        { std::pair { 30, 90 }, { 50, 70 }, { 1, 99 }, { 98, 99 }, { 11, 44 } })
        addFraction(random, estimating, numerator, denominator);

    const drill::Page page = drawPage(estimating, random);

    EXPECT_EQ(random.remaining(), 0u) << "no row type is drawn";
    const std::vector<Texts> shown { { "", "1", "3", "" }, { "", "5", "7", "" }, { "", "1", "99", "" },
        { "", "98", "99", "" }, { "", "1", "4", "" } };
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        EXPECT_EQ(page.rowType[row], Type::FractionGiven) << row;
        EXPECT_EQ(rowTexts(page, row), shown[static_cast<std::size_t>(row)]) << row;
        EXPECT_EQ(page.hints[row], "Schätze (+-5%)!") << row;
    }
}

// Every fraction each difficulty can draw, one page each: the first row draws it (and, for a
// half, a 1/4 after it), so the shown fractions are known exactly rather than sampled.
std::set<ShownFraction> everyShownFraction(int difficulty)
{
    std::vector<int> denominators;
    if (difficulty == estimating)
        for (int denominator = 10; denominator <= 99; ++denominator)
            denominators.push_back(denominator);
    else
        denominators.assign(
            drawnDenominators.begin(), drawnDenominators.begin() + denominatorChoices(difficulty));

    std::set<ShownFraction> shown;
    for (const int denominator : denominators) {
        // Every proper numerator, 1 to denominator − 1, is drawn once. The result is therefore the
        // full set of drawable fractions, not a random sample.
        for (int numerator = 1; numerator < denominator; ++numerator) {
            testing_support::ScriptedRandom random;
            addFraction(random, difficulty, numerator, denominator);
            const bool half = 2 * numerator == denominator;
            // A half makes the generator draw again, so the plain fraction fills that second draw.
            // The half's page is then left out of the set, because the plain fraction is what it
            // shows.
            if (half)
                addFraction(
                    random, difficulty, plainFraction(difficulty).first, plainFraction(difficulty).second);
            addRowType(random, difficulty, Type::FractionGiven);
            for (int row = 1; row < drill::rowsPerPage; ++row)
                addPlainRow(random, difficulty);
            const drill::Page page = drawPage(difficulty, random);
            EXPECT_EQ(random.remaining(), 0u) << numerator << "/" << denominator;
            if (!half)
                shown.insert(shownFraction(page, 0));
        }
    }
    return shown;
}

std::set<int> denominatorsOf(const std::set<ShownFraction>& fractions)
{
    std::set<int> denominators;
    for (const ShownFraction& fraction : fractions)
        denominators.insert(fraction.denominator);
    return denominators;
}

std::set<int> range(int first, int last)
{
    std::set<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers.insert(number);
    return numbers;
}

struct FractionSetCase {
    int difficulty;
    std::set<int> denominators;
    std::size_t distinctFractions; // 0: not counted
};

const FractionSetCase fractionSets[] {
    { 1, { 4, 5, 10, 20, 25, 50 }, 58 },
    { 2, { 4, 5, 8, 10, 20, 25, 40, 50 }, 78 },
    { 3, { 4, 5, 8, 10, 20, 25, 40, 50, 100, 125, 200, 250, 500 }, 598 },
    { estimating, range(3, 99), 0 },
};

class BruchDezFractionSets : public ::testing::TestWithParam<FractionSetCase> { };

TEST_P(BruchDezFractionSets, EveryDrawableFractionShowsProperInLowestTermsAndNeverAsAHalf)
{
    const std::set<ShownFraction> shown = everyShownFraction(GetParam().difficulty);

    EXPECT_EQ(denominatorsOf(shown), GetParam().denominators);
    if (GetParam().distinctFractions > 0) {
        EXPECT_EQ(shown.size(), GetParam().distinctFractions);
    }
    for (const ShownFraction& fraction : shown) {
        ASSERT_LT(fraction.numerator, fraction.denominator);
        ASSERT_GE(fraction.numerator, 1);
        // Lowest terms: for example 6/8 drawn must show as 3/4, whose gcd is 1.
        ASSERT_EQ(std::gcd(fraction.numerator, fraction.denominator), 1);
    }
}

TEST_P(BruchDezFractionSets, SeededPagesShowTheSameDenominatorsAndEveryRowType)
{
    const int difficulty = GetParam().difficulty;
    std::set<int> denominators;
    std::array<int, 4> rowTypes {};
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        drill::MersenneRandom random(seed);
        for (int pageNumber = 0; pageNumber < 1000; ++pageNumber) {
            const drill::Page page = drawPage(difficulty, random);
            for (int row = 0; row < drill::rowsPerPage; ++row) {
                const ShownFraction shown = shownFraction(page, row);
                denominators.insert(shown.denominator);
                ASSERT_EQ(std::gcd(shown.numerator, shown.denominator), 1);
                // Exact equality: the stored decimal has to be the very double that numerator /
                // denominator gives.
                ASSERT_EQ(
                    boxNumber(page, ShareBox::Decimal, row), double(shown.numerator) / shown.denominator);
                ASSERT_GE(page.rowType[row], 1);
                ASSERT_LE(page.rowType[row], 3);
                // Row types run from 1 to 3, which is why a four-element array is indexed directly
                // by type.
                ++rowTypes[static_cast<std::size_t>(page.rowType[row])];
            }
        }
    }
    EXPECT_EQ(denominators, GetParam().denominators);
    if (difficulty == estimating) {
        // 4 seeds × 1000 pages × 5 rows give 20000 rows, and all of them show the fraction.
        EXPECT_EQ(rowTypes[Type::FractionGiven], 20000);
    } else {
        for (const int type : { 1, 2, 3 })
            EXPECT_GT(rowTypes[static_cast<std::size_t>(type)], 6000) << "type " << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, BruchDezFractionSets, ::testing::ValuesIn(fractionSets),
    [](const ::testing::TestParamInfo<FractionSetCase>& info) {
        return "Difficulty" + std::to_string(info.param.difficulty);
    });

// ---- Entry and check -----------------------------------------------------------------------

using Hint = Verdict::RowHint;

struct EntryOrderCase {
    int difficulty;
    Type type;
    std::vector<ShareBox> order;
    std::vector<Hint> stepHints;
};

void PrintTo(const EntryOrderCase& c, std::ostream* out)
{
    *out << "type " << c.type << " at " << c.difficulty;
}

class BruchDezEntryOrder : public ::testing::TestWithParam<EntryOrderCase> { };

// Right answers for 3/4 in row 1, typed in the order the boxes open.
TEST_P(BruchDezEntryOrder, OpensTheAskedBoxesInTurnAndHidesTheHintAtTheSecond)
{
    const EntryOrderCase& c = GetParam();
    const drill::Page page = c.difficulty == estimating ? pageWith(estimating, 1, 15, 20)
                                                        : pageWith(c.difficulty, 1, 3, 4, c.type);
    Texts typed;
    for (const ShareBox group : c.order)
        typed.push_back(drill::toLocaleText(boxNumber(page, group, 1)));

    const testing_support::RowEntry entry = testing_support::enterRow(BruchDezExercise(), page, 1, typed);

    EXPECT_EQ(BruchDezExercise().openingBox(page, 1), boxOf(c.order.front(), 1));
    EXPECT_EQ(entry.boxes, boxesOf(c.order, 1));
    EXPECT_EQ(entry.stepHints, c.stepHints);
    EXPECT_EQ(entry.verdict, Verdict::right());
}

INSTANTIATE_TEST_SUITE_P(RowTypes, BruchDezEntryOrder,
    ::testing::Values(EntryOrderCase { 1, Type::FractionGiven, { ShareBox::Decimal, ShareBox::Percentage },
                          { Hint::Keep } },
        EntryOrderCase {
            3, Type::FractionGiven, { ShareBox::Decimal, ShareBox::Percentage }, { Hint::Keep } },
        EntryOrderCase { 2, Type::DecimalGiven,
            { ShareBox::Numerator, ShareBox::Denominator, ShareBox::Percentage },
            { Hint::Keep, Hint::Hide } },
        EntryOrderCase { 1, Type::PercentageGiven,
            { ShareBox::Numerator, ShareBox::Denominator, ShareBox::Decimal }, { Hint::Keep, Hint::Hide } },
        EntryOrderCase { estimating, Type::FractionGiven, { ShareBox::Percentage }, {} }));

struct CheckCase {
    const char* name;
    int difficulty;
    int drawnNumerator;
    int drawnDenominator;
    Type type;
    Texts typed;
    Verdict verdict;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class BruchDezCheck : public ::testing::TestWithParam<CheckCase> { };

TEST_P(BruchDezCheck, JudgesTheRowAfterItsLastBox)
{
    const CheckCase& c = GetParam();
    const drill::Page page = pageWith(c.difficulty, 2, c.drawnNumerator, c.drawnDenominator, c.type);

    const testing_support::RowEntry entry = testing_support::enterRow(BruchDezExercise(), page, 2, c.typed);

    EXPECT_EQ(entry.boxes.size(), c.typed.size()) << "every typed text had its box";
    EXPECT_EQ(entry.verdict, c.verdict);
}

const CheckCase checkCases[] {
    // 3/8 given as 37,5 %, then 3/4 given as 0,75 and 7/25 given as a fraction.
    { "ReduceHintForSixSixteenths", 2, 3, 8, Type::PercentageGiven, { "6", "16", "0,375" },
        Verdict::showHint("Kürzen(6/16)") },
    { "ThreeEighthsRight", 2, 3, 8, Type::PercentageGiven, { "3", "8", "0,375" }, Verdict::right() },
    { "ReduceHintBeforeAWrongDecimal", 2, 3, 8, Type::PercentageGiven, { "6", "16", "0,4" },
        Verdict::showHint("Kürzen(6/16)") },
    { "WrongDecimalInLowestTerms", 2, 3, 8, Type::PercentageGiven, { "3", "8", "0,38" }, Verdict::wrong() },
    { "WrongPercentage", 1, 15, 20, Type::DecimalGiven, { "3", "4", "70" }, Verdict::wrong() },
    { "ReduceHintBeforeAWrongPercentage", 1, 15, 20, Type::DecimalGiven, { "6", "8", "70" },
        Verdict::showHint("Kürzen(6/8)") },
    { "ReduceHintWithARightPercentage", 1, 15, 20, Type::DecimalGiven, { "75", "100", "75" },
        Verdict::showHint("Kürzen(75/100)") },
    { "ReduceHintShowsTheTypedNumbers", 1, 15, 20, Type::DecimalGiven, { "1,5", "2", "75" },
        Verdict::showHint("Kürzen(1,5/2)") },
    { "OtherValue", 1, 15, 20, Type::DecimalGiven, { "6", "9", "75" }, Verdict::wrong() },
    { "FractionRightPercentageRight", 1, 15, 20, Type::DecimalGiven, { "3", "4", "75" }, Verdict::right() },
    { "SwappedFraction", 1, 15, 20, Type::DecimalGiven, { "4", "3", "75" }, Verdict::wrong() },
    { "DenominatorZero", 1, 15, 20, Type::DecimalGiven, { "3", "0", "75" }, Verdict::wrong() },
    { "ZeroOverZero", 1, 15, 20, Type::DecimalGiven, { "0", "0", "75" }, Verdict::wrong() },
    { "DenominatorZeroBesideARightDecimal", 2, 3, 8, Type::PercentageGiven, { "6", "0", "0,375" },
        Verdict::wrong() },
    { "NumeratorZero", 1, 15, 20, Type::DecimalGiven, { "0", "4", "75" }, Verdict::wrong() },
    { "SevenTwentyFifths", 1, 14, 50, Type::FractionGiven, { "0,28", "28" }, Verdict::right() },
    { "SevenTwentyFifthsWrongDecimal", 1, 14, 50, Type::FractionGiven, { "0,27", "28" }, Verdict::wrong() },
    { "SevenTwentyFifthsWrongPercentage", 1, 14, 50, Type::FractionGiven, { "0,28", "28,1" },
        Verdict::wrong() },
    { "NoToleranceOnTheDecimal", 3, 1, 500, Type::FractionGiven, { "0,00200001", "0,2" }, Verdict::wrong() },
    // Estimating 1/3 (33,33 %) and 7/25 (28 %): right when less than 6 points away.
    { "EstimateFourPointsAbove", estimating, 33, 99, Type::FractionGiven, { "38" }, Verdict::right() },
    { "EstimateJustUnderSixBelow", estimating, 33, 99, Type::FractionGiven, { "27,34" }, Verdict::right() },
    { "EstimateJustOverSixAbove", estimating, 33, 99, Type::FractionGiven, { "39,4" }, Verdict::wrong() },
    { "EstimateExact", estimating, 7, 25, Type::FractionGiven, { "28" }, Verdict::right() },
    { "EstimateFivePointNineAway", estimating, 7, 25, Type::FractionGiven, { "33,9" }, Verdict::right() },
    { "EstimateSixAbove", estimating, 7, 25, Type::FractionGiven, { "34" }, Verdict::wrong() },
    { "EstimateSixBelow", estimating, 7, 25, Type::FractionGiven, { "22" }, Verdict::wrong() },
};

INSTANTIATE_TEST_SUITE_P(Answers, BruchDezCheck, ::testing::ValuesIn(checkCases),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// ---- Rounds --------------------------------------------------------------------------------

class BruchDezRound : public ::testing::Test {
protected:
    // Types the expected number into every box the current row opens, until it is judged.
    void answerRowRight()
    {
        const int row = engine.state().rowIndex;
        const int errors = engine.state().errorCount;
        // Stops when the row moves on or the round ends. Each loop types into the box that is open
        // at that moment, which follows the row's order of entry.
        while (engine.state().rowIndex == row && engine.state().running) {
            const int box = engine.view().openBox;
            engine.boxEdited(
                box, drill::toLocaleText(engine.view().page.expected[static_cast<std::size_t>(box)]));
            engine.keyPressed(box, drill::keyEnter);
        }
        // An error anywhere in the row would raise errorCount, so this proves that the expected
        // values alone were enough to pass.
        ASSERT_EQ(engine.state().errorCount, errors);
    }
    void completePage()
    {
        for (int row = 0; row < drill::rowsPerPage; ++row)
            answerRowRight();
    }

    testing_support::ManualClock clock;
    testing_support::FixedDate date;
    drill::MersenneRandom random { 5 };
    drill::Session session;
    testing_support::RecordingSink scores;
    BruchDezExercise exercise;
    // engine is declared last, so every member it refers to is already constructed when it is
    // built.
    drill::RoundEngine engine { exercise, { clock, date, random, session, scores } };
};

// The estimating difficulty has a budget of its own and does not take over what the round
// before left behind.
TEST_F(BruchDezRound, EstimatingStartsWithOneHundredSecondsEveryTime)
{
    engine.selectDifficulty(3);
    engine.startStop();
    completePage();
    completePage();
    // The assertion implies that difficulty 3 starts at 160 and that each finished page multiplies
    // the budget by 0.92.
    ASSERT_DOUBLE_EQ(engine.state().pageBudget, 160 * 0.92 * 0.92);
    engine.startStop();

    engine.selectDifficulty(estimating);
    engine.startStop();
    // Estimating starts at 100 and does not inherit the 135.4 left by the difficulty-3 round.
    EXPECT_DOUBLE_EQ(engine.state().pageBudget, 100);
    // After 99 of the 100 seconds some time is still left and the level has not changed.
    clock.advance(99);
    engine.tick();
    EXPECT_EQ(engine.state().level, 1);
    EXPECT_GT(engine.view().timeLeft, 0);
    completePage();
    // One page finished gives 100 × 0.92 and moves the level up.
    EXPECT_DOUBLE_EQ(engine.state().pageBudget, 92);
    EXPECT_EQ(engine.state().level, 2);
}

TEST_F(BruchDezRound, AWrongEstimateKeepsTheHintAndARightOneHidesIt)
{
    engine.selectDifficulty(estimating);
    engine.startStop();
    const int box = engine.view().openBox;
    ASSERT_EQ(box, boxOf(ShareBox::Percentage, 0));
    const double expected = engine.view().page.expected[static_cast<std::size_t>(box)];
    // A guess seven points from the expected percentage is more than six away, so the answer is
    // wrong. The sign depends on the expected value so the guess stays between 0 and 100.
    engine.boxEdited(box, drill::toLocaleText(expected >= 50 ? expected - 7 : expected + 7));
    engine.keyPressed(box, drill::keyEnter);

    EXPECT_EQ(engine.view().marks[0], drill::Mark::Wrong);
    EXPECT_EQ(engine.view().hints[0], "Schätze (+-5%)!");
    // After a wrong estimate the same box opens again, now empty, and the row's hint stays.
    EXPECT_EQ(engine.view().openBox, box);
    EXPECT_EQ(engine.view().boxTexts[static_cast<std::size_t>(box)], "");
    answerRowRight();
    EXPECT_EQ(engine.view().marks[0], drill::Mark::Right);
    EXPECT_EQ(engine.view().hints[0], "");
    // Once row 0 is answered right, its hint clears and row 1 still shows its own.
    EXPECT_EQ(engine.view().hints[1], "Schätze (+-5%)!");
}

} // namespace
} // namespace exercises
