/*
 * Tests pages whose rows join two units: times and mixed lengths, areas and volumes. quantityPage
 * builds a page from scripted row draws, and shownRow reads a row back as its three box texts and
 * three unit labels for comparison with expected rows. Seeded pages check count ranges, the result
 * unit chosen at each difficulty, and the result formula. exactlyIn is checked against the double
 * nearest the exact value, including cases where summing the factor products misses it.
 */
#include "exercises/quantities/TwoUnitQuantities.h"

#include "QuantityDraws.h"
#include "exercises/quantities/GroessenBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace exercises {
namespace {

using drill::parseLocaleNumber;
using drill::toPlainText;
using testing_support::answerText;
using testing_support::drawFor;
using testing_support::quantityPage;

// The frame row as the pupil sees it: three boxes and three unit labels.
struct FrameRow {
    std::string larger;
    std::string largerUnit;
    std::string smaller;
    std::string smallerUnit;
    std::string result;
    std::string resultUnit;
    // Defaulted equality compares all six texts, so one mismatch anywhere in the row fails.
    bool operator==(const FrameRow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FrameRow& row)
{
    return out << '[' << row.larger << "][" << row.largerUnit << "][" << row.smaller << "]["
               << row.smallerUnit << "] = [" << row.result << "][" << row.resultUnit << ']';
}

FrameRow shownRow(const drill::Page& page, int row)
{
    // at() makes an index outside boxTexts throw instead of reading past its end.
    const auto box = [&](int index) { return page.boxTexts.at(static_cast<std::size_t>(index)); };
    return { box(largerCountBox(row)), page.label(QuantityLabel::LargerUnit, row), box(smallerCountBox(row)),
        page.label(QuantityLabel::SmallerUnit, row), box(resultBox(row)),
        page.label(QuantityLabel::ResultUnit, row) };
}

TEST(FramePage, FillsTheUnitLabelsOfTheFrameRowsOnly)
{
    // Only these three unit label columns may be present on a frame page, in this iteration order.
    const drill::Page page = quantityPage(GroessenExercise::Times, 1,
        { drawFor(2, 3, 1), drawFor(3, 5, 1), drawFor(25, 55, 1), drawFor(1, 2, 1) });
    std::vector<int> columns;
    for (const auto& [column, texts] : page.labels)
        columns.push_back(column);
    EXPECT_EQ(columns,
        (std::vector { static_cast<int>(QuantityLabel::LargerUnit),
            static_cast<int>(QuantityLabel::SmallerUnit), static_cast<int>(QuantityLabel::ResultUnit) }));
    EXPECT_TRUE(isFramePage(page));
}

// ---- Times ---------------------------------------------------------------------------------

struct ScriptedTime {
    const char* name;
    int difficulty;
    std::vector<double> draws;
    int rowType;
    FrameRow shown;
    std::vector<double> expected; // larger count, smaller count, result
};

void PrintTo(const ScriptedTime& row, std::ostream* out) { *out << row.name; }

// The given side is shown with a leading blank, for example " 3". The results follow count * step
// + smaller: 3 h 25 Min = 205, 2 d 5 h = 53, 6 d 23 h = 167, and 15 Min 40 Sek = 940.
const ScriptedTime scriptedTimes[] {
    { "HoursAndMinutesGiven", 1, { drawFor(2, 3, 1), drawFor(3, 5, 1), drawFor(25, 55, 1), drawFor(1, 2, 1) },
        CountsGiven, { " 3", "h", " 25", "Min", "", "Min" }, { 3, 25, 205 } },
    // Days draw their count a second time, from a smaller range.
    { "DaysAndHoursAsked", 1,
        { drawFor(1, 3, 1), drawFor(5, 5, 1), drawFor(2, 3, 1), drawFor(5, 23, 1), drawFor(2, 2, 1) },
        ResultGiven, { "", "d", "", "h", " 53", "h" }, { 2, 5, 53 } },
    { "DaysAtDifficultyTwo", 2,
        { drawFor(1, 3, 1), drawFor(7, 6, 5), drawFor(6, 4, 3), drawFor(23, 23, 1), drawFor(1, 2, 1) },
        CountsGiven, { " 6", "d", " 23", "h", "", "h" }, { 6, 23, 167 } },
    { "MinutesAndSecondsAtDifficultyThree", 3,
        { drawFor(3, 3, 1), drawFor(15, 11, 10), drawFor(40, 55, 1), drawFor(2, 2, 1) }, ResultGiven,
        { "", "Min", "", "Sek", " 940", "Sek" }, { 15, 40, 940 } },
};

class ScriptedTimeTest : public ::testing::TestWithParam<ScriptedTime> { };

TEST_P(ScriptedTimeTest, ShowsTheGivenSideWithALeadingBlank)
{
    const ScriptedTime& time = GetParam();
    const drill::Page page = quantityPage(GroessenExercise::Times, time.difficulty, time.draws);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        EXPECT_EQ(shownRow(page, row), time.shown);
        EXPECT_EQ(page.rowType[static_cast<std::size_t>(row)], time.rowType);
        EXPECT_EQ(page.expected[static_cast<std::size_t>(largerCountBox(row))], time.expected[0]);
        EXPECT_EQ(page.expected[static_cast<std::size_t>(smallerCountBox(row))], time.expected[1]);
        EXPECT_EQ(page.expected[static_cast<std::size_t>(resultBox(row))], time.expected[2]);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScriptedTimeTest, ::testing::ValuesIn(scriptedTimes),
    [](const ::testing::TestParamInfo<ScriptedTime>& info) { return std::string(info.param.name); });

struct TimeRange {
    int lowest;
    int highest;
};

// Bounds of the larger count. Days have their own, smaller ranges, and any difficulty other than 2
// or 3 uses the difficulty 1 ranges.
TimeRange largerTimeRange(int difficulty, bool days)
{
    switch (difficulty) {
    case 2:
        return days ? TimeRange { 3, 6 } : TimeRange { 5, 10 };
    case 3:
        return days ? TimeRange { 4, 11 } : TimeRange { 10, 20 };
    default:
        return days ? TimeRange { 1, 3 } : TimeRange { 1, 5 };
    }
}

class SeededTimeTest : public ::testing::TestWithParam<int> { };

TEST_P(SeededTimeTest, CountsStayInRangeAndSplitOneWayOnly)
{
    const int difficulty = GetParam();
    std::set<std::string> pairsSeen;
    std::set<int> typesSeen;
    testing_support::forSeededPages(GroessenExercise::Times, difficulty, [&](const drill::Page& page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const FrameRow shown = shownRow(page, row);
            const bool days = shown.largerUnit == "d";
            const int step = days ? 24 : 60;
            const double larger = page.expected[static_cast<std::size_t>(largerCountBox(row))];
            const double smaller = page.expected[static_cast<std::size_t>(smallerCountBox(row))];
            const double result = page.expected[static_cast<std::size_t>(resultBox(row))];
            const TimeRange range = largerTimeRange(difficulty, days);
            EXPECT_GE(larger, range.lowest);
            EXPECT_LE(larger, range.highest);
            EXPECT_GE(smaller, 1);
            EXPECT_LE(smaller, days ? 23 : 55);
            EXPECT_EQ(result, larger * step + smaller);
            EXPECT_EQ(shown.smallerUnit, shown.resultUnit);
            pairsSeen.insert(shown.largerUnit + " " + shown.smallerUnit);

            const int type = page.rowType[static_cast<std::size_t>(row)];
            typesSeen.insert(type);
            // The given side must match toPlainText, the same leading-blank form the scripted
            // cases expect. The side the pupil fills stays empty.
            const FrameRow given = type == CountsGiven
                ? FrameRow { toPlainText(larger), shown.largerUnit, toPlainText(smaller), shown.smallerUnit,
                      "", shown.resultUnit }
                : FrameRow { "", shown.largerUnit, "", shown.smallerUnit, toPlainText(result),
                      shown.resultUnit };
            EXPECT_EQ(shown, given);
        }
    });
    // Each unit pair and both row types must appear at least once across the seeded pages.
    EXPECT_EQ(pairsSeen, (std::set<std::string> { "d h", "h Min", "Min Sek" }));
    EXPECT_EQ(typesSeen, (std::set<int> { CountsGiven, ResultGiven }));
}

// Range(1, 4) yields difficulties 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Difficulties, SeededTimeTest, ::testing::Range(1, 4));

// ---- Lengths, areas and volumes in two units -----------------------------------------------

struct ScriptedMixed {
    const char* name;
    int variant;
    int difficulty;
    std::vector<double> draws;
    FrameRow shown;
    const char* result;
};

void PrintTo(const ScriptedMixed& row, std::ostream* out) { *out << row.name; }

// Worked results: 150 m 7 cm = 15007 cm, 3 km 150 m = 3,15 km, 2 m 5 mm = 20,05 dm, 5 ha 12 m² =
// 50012 m², 3 m3 125 dm3 = 3,125 m3, and 0 m3 17 dm3 = 17 dm3.
const ScriptedMixed scriptedMixed[] {
    { "MetresAndCentimetresInCentimetres", GroessenExercise::MixedLengths, 1,
        { drawFor(1, 3, 0), drawFor(3, 3, 2), drawFor(150, 200, 1), drawFor(7, 9, 1) },
        { " 150", "m", " 7", "cm", "", "cm" }, "15007" },
    { "KilometresAndMetresInKilometres", GroessenExercise::MixedLengths, 2,
        { drawFor(0, 3, 0), drawFor(1, 4, 1), drawFor(3, 9, 1), drawFor(150, 200, 1) },
        { " 3", "km", " 150", "m", "", "km" }, "3,15" },
    { "AskedInAUnitBetween", GroessenExercise::MixedLengths, 3,
        { drawFor(1, 3, 0), drawFor(4, 3, 2), drawFor(2, 200, 1), drawFor(5, 9, 1), drawFor(1, 2, 0) },
        { " 2", "m", " 5", "mm", "", "dm" }, "20,05" },
    // Neighbouring units leave nothing between them: the larger one is asked.
    { "NeighboursAskedInTheLargerUnit", GroessenExercise::MixedLengths, 3,
        { drawFor(0, 3, 0), drawFor(1, 4, 1), drawFor(5, 9, 1), drawFor(120, 200, 1), 0.5 },
        { " 5", "km", " 120", "m", "", "km" }, "5,12" },
    { "HectaresAndSquareMetres", GroessenExercise::MixedAreas, 1,
        { drawFor(1, 3, 0), drawFor(3, 4, 2), drawFor(5, 22, 1), drawFor(12, 22, 1) },
        { " 5", "ha", " 12", "m\u00b2", "", "m\u00b2" }, "50012" },
    { "SquareKilometresAndCentimetresInDecimetres", GroessenExercise::MixedAreas, 3,
        { drawFor(0, 3, 0), drawFor(5, 5, 1), drawFor(1, 22, 1), drawFor(2, 22, 1), drawFor(0, 4, 0) },
        { " 1", "km\u00b2", " 2", "cm\u00b2", "", "dm\u00b2" }, "100000000,02" },
    // Summing the products of the factors gives 500000001,99999994 here.
    { "SquareKilometresAndDecimetres", GroessenExercise::MixedAreas, 1,
        { drawFor(0, 3, 0), drawFor(4, 5, 1), drawFor(5, 22, 1), drawFor(2, 22, 1) },
        { " 5", "km\u00b2", " 2", "dm\u00b2", "", "dm\u00b2" }, "500000002" },
    { "CubicMetresInCubicMetres", GroessenExercise::MixedVolumes, 2,
        { drawFor(0, 2, 0), drawFor(1, 3, 1), drawFor(3, 150, 0), drawFor(125, 150, 0) },
        { " 3", "m3", " 125", "dm3", "", "m3" }, "3,125" },
    { "NoCubicMetres", GroessenExercise::MixedVolumes, 1,
        { drawFor(0, 2, 0), drawFor(1, 3, 1), drawFor(0, 150, 0), drawFor(17, 150, 0) },
        { " 0", "m3", " 17", "dm3", "", "dm3" }, "17" },
};

class ScriptedMixedTest : public ::testing::TestWithParam<ScriptedMixed> { };

TEST_P(ScriptedMixedTest, ExpectsTheDoubleNearestToTheExactResult)
{
    const ScriptedMixed& mixed = GetParam();
    const drill::Page page = quantityPage(mixed.variant, mixed.difficulty, mixed.draws);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        EXPECT_EQ(shownRow(page, row), mixed.shown);
        EXPECT_EQ(page.rowType[static_cast<std::size_t>(row)], CountsGiven);
        // answerText gives the expected result of the box as text. It must match the scripted text
        // digit for digit.
        EXPECT_EQ(answerText(page, resultBox(row)), mixed.result);
        // The text has fewer than 16 digits, so reading it gives the nearest double.
        EXPECT_EQ(page.expected[static_cast<std::size_t>(resultBox(row))], parseLocaleNumber(mixed.result));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScriptedMixedTest, ::testing::ValuesIn(scriptedMixed),
    [](const ::testing::TestParamInfo<ScriptedMixed>& info) { return std::string(info.param.name); });

// nearest is parsed with std::stod, hence the decimal point rather than a comma.
struct ExactCase {
    TwoUnitQuantity quantity;
    int unit;
    const char* nearest;
};

// The quantity fields are the quantity, the larger unit, its count, the smaller unit and its
// count, as the sum in the next test spells out.
const ExactCase exactCases[] {
    { { Quantity::Area, 0, 5, 4, 2 }, 4, "500000002" },
    { { Quantity::Area, 0, 1, 5, 2 }, 4, "100000000.02" },
    { { Quantity::Area, 0, 22, 5, 22 }, 5, "220000000022" }, // the largest a page can ask
    { { Quantity::Area, 0, 22, 5, 22 }, 0, "22.0000000022" },
    { { Quantity::Length, 0, 9, 4, 9 }, 2, "90000.09" },
    { { Quantity::Volume, 0, 149, 3, 149 }, 2, "149000000.149" },
    { { Quantity::Volume, 1, 0, 3, 0 }, 2, "0" },
};

TEST(ExactlyIn, GivesTheDoubleNearestToTheExactQuotient)
{
    for (const ExactCase& exact : exactCases) {
        const std::string text = exact.nearest;
        EXPECT_EQ(exactlyIn(exact.quantity, exact.unit), std::stod(text)) << text;
    }
}

TEST(ExactlyIn, IsRightWhereTheProductsOfTheFactorsAreNot)
{
    const TwoUnitQuantity quantity { Quantity::Area, 0, 5, 4, 2 };
    // Summing the factor products misses here, giving 500000001,99999994. The assertion makes sure
    // the sum really does miss, so the exact result of exactlyIn proves something.
    const double summed = (5 * unitFactor(Quantity::Area, 0) + 2 * unitFactor(Quantity::Area, 4))
        / unitFactor(Quantity::Area, 4);
    ASSERT_NE(summed, 500000002.0) << "the doubles' sum must miss for this test to mean anything";
    EXPECT_EQ(exactlyIn(quantity, 4), 500000002.0);
    // A miss of at least 1e-8 would fail a check with 0.0001 relative tolerance...
    EXPECT_GE(std::fabs(summed - 500000002.0), 1e-8) << "the miss would fail the check's tolerance";
}

// largerUnits counts the unit indices that may be the larger unit. lastSmallerUnit is the highest
// index the smaller unit may take.
struct UnitSpanOf {
    int largerUnits;
    int lastSmallerUnit;
    Quantity quantity;
};

UnitSpanOf spanOf(int variant)
{
    // Any variant other than MixedAreas and MixedVolumes is treated as lengths.
    switch (variant) {
    case GroessenExercise::MixedAreas:
        return { 3, 5, Quantity::Area };
    case GroessenExercise::MixedVolumes:
        return { 2, 3, Quantity::Volume };
    default:
        return { 3, 4, Quantity::Length };
    }
}

int indexOf(Quantity quantity, const std::string& name)
{
    // A linear search by unit name. An unknown name records a failure and returns -1, which then
    // fails the range checks as well.
    for (int unit = 0; unit < unitCount(quantity); ++unit)
        if (unitName(quantity, unit) == name)
            return unit;
    ADD_FAILURE() << "no unit " << name;
    return -1;
}

struct CountBounds {
    int lowest;
    int highest;
};

// Only volume counts may be 0. The length unit at index 1 allows counts up to 200, and every other
// length unit allows up to 9.
CountBounds countBounds(Quantity quantity, int unit)
{
    switch (quantity) {
    case Quantity::Area:
        return { 1, 22 };
    case Quantity::Volume:
        return { 0, 149 };
    default:
        return unit == 1 ? CountBounds { 1, 200 } : CountBounds { 1, 9 };
    }
}

class SeededMixedTest : public testing_support::VariantAndDifficultyTest { };

TEST_P(SeededMixedTest, UnitsCountsAndResultUnitFollowTheDifficulty)
{
    const UnitSpanOf span = spanOf(variant());
    bool zeroSeen = false;
    std::set<int> resultUnitsBetween;
    testing_support::forSeededPages(variant(), difficulty(), [&](const drill::Page& page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const FrameRow shown = shownRow(page, row);
            const int larger = indexOf(span.quantity, shown.largerUnit);
            const int smaller = indexOf(span.quantity, shown.smallerUnit);
            const int result = indexOf(span.quantity, shown.resultUnit);
            EXPECT_LT(larger, span.largerUnits);
            EXPECT_GT(smaller, larger);
            EXPECT_LE(smaller, span.lastSmallerUnit);
            // Result unit by difficulty: at 1 the smaller unit, at 2 the larger unit. At 3 it is
            // the larger unit when the two units are neighbours, and otherwise a unit strictly
            // between them. Its offset from the larger unit is recorded.
            switch (difficulty()) {
            case 1:
                EXPECT_EQ(result, smaller);
                break;
            case 2:
                EXPECT_EQ(result, larger);
                break;
            default:
                if (smaller == larger + 1) {
                    EXPECT_EQ(result, larger);
                } else {
                    EXPECT_GT(result, larger);
                    EXPECT_LT(result, smaller);
                    resultUnitsBetween.insert(result - larger);
                }
            }

            const double largerCount = page.expected[static_cast<std::size_t>(largerCountBox(row))];
            const double smallerCount = page.expected[static_cast<std::size_t>(smallerCountBox(row))];
            for (const auto& [count, unit] :
                { std::pair { largerCount, larger }, std::pair { smallerCount, smaller } }) {
                const CountBounds bounds = countBounds(span.quantity, unit);
                EXPECT_GE(count, bounds.lowest);
                EXPECT_LE(count, bounds.highest);
                EXPECT_EQ(count, std::floor(count));
                zeroSeen = zeroSeen || count == 0;
            }
            EXPECT_EQ(shown.larger, toPlainText(largerCount));
            EXPECT_EQ(shown.smaller, toPlainText(smallerCount));
            EXPECT_EQ(shown.result, "");
            EXPECT_EQ(page.rowType[static_cast<std::size_t>(row)], CountsGiven);
            // This is the summed factor products. It is only close to the exact result, so the
            // comparison allows a relative 1e-14 instead of requiring equality.
            const double roughly = (largerCount * unitFactor(span.quantity, larger)
                                       + smallerCount * unitFactor(span.quantity, smaller))
                / unitFactor(span.quantity, result);
            EXPECT_NEAR(page.expected[static_cast<std::size_t>(resultBox(row))], roughly, roughly * 1e-14);
        }
    });
    // A zero count must appear for volumes and never for the other quantities.
    EXPECT_EQ(zeroSeen, variant() == GroessenExercise::MixedVolumes) << "only volumes count from 0";
    if (difficulty() == 3) {
        // At difficulty 3, more than one unit offset between the two units must have been asked.
        EXPECT_GT(resultUnitsBetween.size(), 1u) << "each unit between may be asked";
    }
}

// Variants 6 to 8 are combined with difficulties 1 to 3.
INSTANTIATE_TEST_SUITE_P(VariantsAndDifficulties, SeededMixedTest,
    ::testing::Combine(::testing::Range(6, 9), ::testing::Range(1, 4)),
    testing_support::variantAndDifficultyName);

} // namespace
} // namespace exercises
