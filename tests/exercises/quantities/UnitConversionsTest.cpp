/*
 * Checks the unit tables for lengths, areas, volumes, masses and times, then checks generated
 * conversion pages in two ways. Scripted draws pin one row exactly, and quantityPage repeats it on
 * every row of a page. Seeded pages from forSeededPages are checked against rules that hold for
 * each variant and difficulty. These rules cover units of one quantity, limited index distance,
 * given numbers on a fixed grid, and answers equal to given × fromFactor / toFactor. The row
 * tables here must mirror the production tables' index order, since the scripted draws pick units
 * by index.
 */
#include "exercises/quantities/UnitConversions.h"

#include "QuantityDraws.h"
#include "exercises/quantities/GroessenBoxes.h"
#include "exercises/quantities/QuantityUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace exercises {
namespace {

using drill::parseLocaleNumber;
using testing_support::answerText;
using testing_support::drawFor;
using testing_support::numberDrawFor;
using testing_support::quantityPage;

// One expected table entry; factor is relative to the unit whose factor is 1 (m, m², dm3, kg), so
// ha with 10000 means 1 ha = 10000 m².
struct UnitRow {
    Quantity quantity;
    int unit;
    const char* name;
    double factor;
};

// Rows are listed in each quantity's index order; liter and hl come after mm3, so both volume
// spellings share one index sequence.
const UnitRow unitRows[] {
    { Quantity::Length, 0, "km", 1000 },
    { Quantity::Length, 1, "m", 1 },
    { Quantity::Length, 2, "dm", 0.1 },
    { Quantity::Length, 3, "cm", 0.01 },
    { Quantity::Length, 4, "mm", 0.001 },
    { Quantity::Area, 0, "km\u00b2", 1000000 },
    { Quantity::Area, 1, "ha", 10000 },
    { Quantity::Area, 2, "ar", 100 },
    { Quantity::Area, 3, "m\u00b2", 1 },
    { Quantity::Area, 4, "dm\u00b2", 0.01 },
    { Quantity::Area, 5, "cm\u00b2", 0.0001 },
    { Quantity::Area, 6, "mm\u00b2", 0.000001 },
    { Quantity::Volume, 0, "m3", 1000 },
    { Quantity::Volume, 1, "dm3", 1 },
    { Quantity::Volume, 2, "cm3", 0.001 },
    { Quantity::Volume, 3, "mm3", 0.000001 },
    { Quantity::Volume, 4, "liter", 1 },
    { Quantity::Volume, 5, "hl", 100 },
    { Quantity::Mass, 0, "t", 1000 },
    { Quantity::Mass, 1, "kg", 1 },
    { Quantity::Mass, 2, "g", 0.001 },
    { Quantity::Mass, 3, "dz", 100 },
};

TEST(QuantityUnits, TablesHoldTheTextsAndFactorsInTheirIndexOrder)
{
    // Factors are compared with exact equality, so the production table must hold the same double
    // literals as these rows.
    for (const UnitRow& row : unitRows) {
        EXPECT_EQ(unitName(row.quantity, row.unit), row.name) << row.name;
        EXPECT_EQ(unitFactor(row.quantity, row.unit), row.factor) << row.name;
    }
    // The counts must match the rows above, so a unit added to a table without a row here fails.
    EXPECT_EQ(unitCount(Quantity::Length), 5);
    EXPECT_EQ(unitCount(Quantity::Area), 7);
    EXPECT_EQ(unitCount(Quantity::Volume), 6);
    EXPECT_EQ(unitCount(Quantity::Mass), 4);
}

TEST(QuantityUnits, TimesHaveNamesButNoFactors)
{
    const std::vector<std::string> names { "d", "h", "Min", "Sek" };
    ASSERT_EQ(unitCount(Quantity::Time), 4);
    for (int unit = 0; unit < 4; ++unit)
        EXPECT_EQ(unitName(Quantity::Time, unit), names[static_cast<std::size_t>(unit)]);
    // Times carry names only: asking their factor throws invalid_argument, and Length index 5 is
    // one past its five units, so it throws out_of_range.
    EXPECT_THROW(unitFactor(Quantity::Time, 0), std::invalid_argument);
    EXPECT_THROW(unitName(Quantity::Length, 5), std::out_of_range);
}

// One scripted row, repeated on all five rows of the page.
struct ScriptedConversion {
    const char* name;
    int variant;
    int difficulty;
    // Fed to the random source in this exact order: first the two unit draws, then the number,
    // then any redraws and the shift draw.
    std::vector<double> draws;
    const char* given;
    const char* fromUnit;
    const char* toUnit;
    const char* answer;
};

// Lets gtest print a failing parameter by its case name instead of raw bytes.
void PrintTo(const ScriptedConversion& row, std::ostream* out) { *out << row.name; }

// Two draws choosing the from and to index among count units; count must equal the drawable units
// of the row's quantity.
std::vector<double> units(int from, int to, int count)
{
    return { drawFor(from, count, 0), drawFor(to, count, 0) };
}

std::vector<double> joined(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const std::vector<double>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The last draw of difficulty 2 and 3 rows, picking choice kind out of kinds.
double shiftDraw(int kind, int kinds) { return drawFor(kind, kinds, 0); }

// Counts follow the drawable units: 5 lengths, 6 areas (no mm²), 6 volumes, and 3 masses below
// difficulty 3 but 4 at it; e.g. 25 t into kg gives 25 × 1000 / 1 = 25000.
const ScriptedConversion scriptedConversions[] {
    // Pairs four places apart and equal pairs are drawn again; difficulty 1 turns the pair round.
    { "LengthRedrawnThenIntoTheLaterUnit", 0, 1,
        joined({ units(0, 4, 5), units(3, 3, 5), units(3, 1, 5), { numberDrawFor(45) } }), "45", "m", "cm",
        "4500" },
    { "TinyVolumeInLiterShowsAnExponent", 2, 1, joined({ units(3, 4, 6), { numberDrawFor(50) } }), "50",
        "mm3", "liter", "5E-05" },
    { "TinyVolumeInHectolitre", 2, 1, joined({ units(3, 5, 6), { numberDrawFor(50) } }), "50", "mm3", "hl",
        "5E-07" },
    // 20 cm = 0,0002 km is below 0,01: the row turns into km -> cm with a new number.
    { "TinyFirstDrawTurnedRound", 0, 2,
        joined({ units(3, 0, 5), { numberDrawFor(20), numberDrawFor(45), shiftDraw(2, 3) } }), "4,5", "km",
        "cm", "450000" },
    { "LargeEnoughFirstDrawKept", 0, 2,
        joined({ units(3, 1, 5), { numberDrawFor(45), numberDrawFor(72), shiftDraw(1, 3) } }), "720", "cm",
        "m", "7,2" },
    { "HundredfoldArea", 1, 3, joined({ units(5, 3, 6), { numberDrawFor(72), shiftDraw(3, 5) } }), "7200",
        "cm\u00b2", "m\u00b2", "0,72" },
    { "HundredthOfHectolitres", 2, 3, joined({ units(5, 4, 6), { numberDrawFor(45), shiftDraw(4, 5) } }),
        "0,45", "hl", "liter", "45" },
    { "MixedRowDrawsItsQuantityFirst", 4, 1,
        joined({ { drawFor(1, 3, 0) }, units(2, 0, 6), { numberDrawFor(12) } }), "12", "km\u00b2", "ar",
        "120000" },
    { "MassIntoTheLaterUnit", 3, 1, joined({ units(1, 0, 3), { numberDrawFor(25) } }), "25", "t", "kg",
        "25000" },
    { "MassTenthKept", 3, 2,
        joined({ units(1, 2, 3), { numberDrawFor(45), numberDrawFor(45), shiftDraw(0, 3) } }), "4,5", "kg",
        "g", "4500" },
    // 1 g = 0,000001 t is below 0,001: the row turns into t -> g, any distance apart.
    { "TinyMassTurnedRound", 3, 2,
        joined({ units(2, 0, 3), { numberDrawFor(10), numberDrawFor(45), shiftDraw(1, 3) } }), "45", "t", "g",
        "45000000" },
    { "DecitonnesAtDifficultyThree", 3, 3, joined({ units(3, 1, 4), { numberDrawFor(75), shiftDraw(2, 5) } }),
        "0,75", "dz", "kg", "75" },
};

class ScriptedConversionTest : public ::testing::TestWithParam<ScriptedConversion> { };

TEST_P(ScriptedConversionTest, ShowsTheRowAndExpectsItsAnswer)
{
    const ScriptedConversion& row = GetParam();
    const drill::Page page = quantityPage(row.variant, row.difficulty, row.draws);
    for (int index = 0; index < drill::rowsPerPage; ++index) {
        EXPECT_EQ(page.label(QuantityLabel::Given, index), row.given);
        EXPECT_EQ(page.label(QuantityLabel::FromUnit, index), row.fromUnit);
        EXPECT_EQ(page.label(QuantityLabel::ToUnit, index), row.toUnit);
        EXPECT_EQ(answerText(page, index), row.answer);
        // Each row is a single conversion whose answer box starts with empty text.
        EXPECT_EQ(page.rowType[static_cast<std::size_t>(index)], SingleConversion);
        EXPECT_EQ(page.boxTexts[static_cast<std::size_t>(index)], "");
    }
}

// Test names come from the case names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Rows, ScriptedConversionTest, ::testing::ValuesIn(scriptedConversions),
    [](const ::testing::TestParamInfo<ScriptedConversion>& info) { return std::string(info.param.name); });

// ---- Rules every seeded page keeps --------------------------------------------------------------

struct UnitOf {
    Quantity quantity;
    int index;
};

// Time is skipped because it has no factors; a label matching no unit records a failure and
// returns index -1.
UnitOf findUnit(const std::string& name)
{
    for (const Quantity quantity : { Quantity::Length, Quantity::Area, Quantity::Volume, Quantity::Mass })
        for (int unit = 0; unit < unitCount(quantity); ++unit)
            if (unitName(quantity, unit) == name)
                return { quantity, unit };
    ADD_FAILURE() << "no unit " << name;
    return { Quantity::Time, -1 };
}

// Whether v is a whole number of 1/denominator steps between the bounds.
bool onGrid(double value, double lowest, double highest, int denominator)
{
    // E.g. 4,5 with denominator 10 gives 45 steps, a whole number; the 1e-9 tolerance absorbs
    // binary rounding of decimals such as 0,1.
    const double steps = value * denominator;
    return value >= lowest - 1e-12 && value <= highest + 1e-12
        && std::fabs(steps - std::nearbyint(steps)) < 1e-9;
}

struct GivenRange {
    double lowest;
    double highest;
    int denominator; // the finest step of the given number: 1, 1/10, 1/100 or 1/1000
};

// Difficulty 1 and any other value give whole numbers 10..100; e.g. difficulty 3 outside Masses
// allows 0,01 steps from 0,1 to 10000.
GivenRange givenRange(int variant, int difficulty)
{
    const bool masses = variant == GroessenExercise::Masses;
    switch (difficulty) {
    case 2:
        return masses ? GivenRange { 0.1, 100, 100 } : GivenRange { 1, 1000, 10 };
    case 3:
        return masses ? GivenRange { 0.01, 1000, 1000 } : GivenRange { 0.1, 10000, 100 };
    default:
        return { 10, 100, 1 };
    }
}

// Parameters come from the Combine below: variant 0..4 and difficulty 1..3.
class SeededConversionTest : public testing_support::VariantAndDifficultyTest { };

TEST_P(SeededConversionTest, UnitsNumbersAndAnswersKeepTheirRules)
{
    // These sets and counters accumulate over all seeded pages so that coverage is checked after
    // the loop.
    std::set<std::string> unitsSeen;
    std::set<Quantity> quantitiesSeen;
    int pagesMixingQuantities = 0;
    const GivenRange range = givenRange(variant(), difficulty());
    testing_support::forSeededPages(variant(), difficulty(), [&](const drill::Page& page) {
        std::set<Quantity> onPage;
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const UnitOf from = findUnit(page.label(QuantityLabel::FromUnit, row));
            const UnitOf to = findUnit(page.label(QuantityLabel::ToUnit, row));
            // Inside the lambda a failed ASSERT only returns from this page's callback, and the
            // remaining pages are still checked.
            ASSERT_EQ(from.quantity, to.quantity);
            ASSERT_NE(from.index, to.index);
            // Outside AnyQuantity the variant number equals the quantity's enum value; AnyQuantity
            // never draws masses.
            if (variant() == GroessenExercise::AnyQuantity) {
                EXPECT_NE(from.quantity, Quantity::Mass);
            } else {
                EXPECT_EQ(static_cast<int>(from.quantity), variant());
            }
            if (variant() != GroessenExercise::Masses) {
                // Masses are exempt, since a tiny mass row is turned round into t -> g whatever
                // the distance.
                EXPECT_LE(std::abs(from.index - to.index), 3);
            }
            if (difficulty() == 1) {
                EXPECT_LT(from.index, to.index) << "into the later unit of the table";
            }
            unitsSeen.insert(page.label(QuantityLabel::FromUnit, row));
            unitsSeen.insert(page.label(QuantityLabel::ToUnit, row));
            onPage.insert(from.quantity);

            // Given labels use a decimal comma, as in "4,5" or "0,75".
            const double given = parseLocaleNumber(page.label(QuantityLabel::Given, row));
            EXPECT_TRUE(onGrid(given, range.lowest, range.highest, range.denominator))
                << page.label(QuantityLabel::Given, row);
            // The answer belongs to the number as shown, whatever shifts it went through.
            const double exact
                = given * unitFactor(from.quantity, from.index) / unitFactor(to.quantity, to.index);
            // E.g. 720 cm into m: 720 × 0.01 / 1 = 7.2; the tolerance is relative, so it scales
            // from 5E-07 up to 45000000.
            EXPECT_NEAR(page.expected[static_cast<std::size_t>(row)], exact, exact * 1e-13);
        }
        quantitiesSeen.insert(onPage.begin(), onPage.end());
        pagesMixingQuantities += onPage.size() > 1 ? 1 : 0;
    });
    // mm² is never drawn; dz appears only at difficulty 3.
    EXPECT_EQ(unitsSeen.count("mm\u00b2"), 0u);
    if (variant() == GroessenExercise::Masses) {
        EXPECT_EQ(unitsSeen.count("dz"), difficulty() == 3 ? 1u : 0u);
    }
    if (variant() == GroessenExercise::AnyQuantity) {
        // AnyQuantity must reach length, area and volume, and put more than one of them on at
        // least one page.
        EXPECT_EQ(quantitiesSeen.size(), 3u);
        EXPECT_GT(pagesMixingQuantities, 0);
    }
}

TEST_P(SeededConversionTest, EveryDrawableUnitComesUp)
{
    std::set<std::string> unitsSeen;
    testing_support::forSeededPages(variant(), difficulty(), [&](const drill::Page& page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            unitsSeen.insert(page.label(QuantityLabel::FromUnit, row));
            unitsSeen.insert(page.label(QuantityLabel::ToUnit, row));
        }
    });
    // Areas count 6 because mm² is never drawn; AnyQuantity's 17 is 5 + 6 + 6. at() throws for a
    // variant missing from the map.
    const std::map<int, std::size_t> drawable { { GroessenExercise::Lengths, 5 },
        { GroessenExercise::Areas, 6 }, { GroessenExercise::Volumes, 6 },
        { GroessenExercise::Masses, difficulty() == 3 ? 4u : 3u }, { GroessenExercise::AnyQuantity, 17 } };
    EXPECT_EQ(unitsSeen.size(), drawable.at(variant()));
}

// Five variants × three difficulties give 15 instances of each test.
INSTANTIATE_TEST_SUITE_P(VariantsAndDifficulties, SeededConversionTest,
    ::testing::Combine(::testing::Range(0, 5), ::testing::Range(1, 4)),
    testing_support::variantAndDifficultyName);

} // namespace
} // namespace exercises
