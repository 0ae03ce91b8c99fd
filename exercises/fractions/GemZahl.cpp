/*
 * Generates and judges pages of mixed-number rows. For each row, generatePage draws a whole part
 * and a proper fraction and reduces the fraction. It then fills the expected numbers of all five
 * groups and writes the given side into its boxes; the row type decides which side is given.
 * openingBox and judge both walk entryGroups, the asked side in entry order. The first asked group
 * opens the row, each confirmed box but the last opens the next one, and only the last box brings
 * a verdict over every asked box.
 */
#include "exercises/fractions/GemZahl.h"

#include "exercises/BoxGroups.h"
#include "exercises/fractions/Fractions.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace exercises {

namespace {

// Each pair is a count and a first value for drawFloor, which gives floor(r * count) + first.
struct DrawRanges {
    int wholeCount;
    int wholeFirst;
    int denominatorCount;
    int denominatorFirst;
};

DrawRanges rangesFor(int difficulty)
{
    // At difficulty 2, r = 0.5 gives the whole part floor(2.5) + 2 = 4 and the denominator
    // floor(5.5) + 5 = 10. Any difficulty other than 2 or 3 uses the default ranges.
    switch (difficulty) {
    case 2:
        return { 5, 2, 11, 5 };
    case 3:
        return { 15, 1, 10, 2 };
    default:
        return { 5, 1, 9, 2 };
    }
}

// The order in each array is the entry order, so front() is the box a row opens with.
constexpr std::array<BoxGroup, 2> improperSide { BoxGroup::RightNumerator, BoxGroup::RightDenominator };
constexpr std::array<BoxGroup, 3> mixedSide { BoxGroup::Whole, BoxGroup::LeftNumerator,
    BoxGroup::LeftDenominator };

// The groups the pupil fills in a row, in the order they open: each Enter moves five boxes on,
// staying in the row. A box's position in this list is the row's entry step.
std::span<const BoxGroup> entryGroups(int rowType)
{
    if (rowType == GemZahlExercise::MixedGiven)
        return improperSide;
    return mixedSide;
}

std::span<const BoxGroup> givenSide(int rowType)
{
    if (rowType == GemZahlExercise::MixedGiven)
        return mixedSide;
    return improperSide;
}

} // namespace

const drill::WindowSettings& GemZahlExercise::settings() const
{
    static const drill::WindowSettings gemZahl {
        .scoreLabel = "Gemischte Zahlen (",
        .scoreGap = 10,
        .pageShape = fractionRowsShape,
        .keyFilter = drill::KeyFilter::digitsOnly(),
        .initialBudget = drill::budgetByDifficulty<75, 100, 120>,
        .closeEndsRound = false,
        .selectionIsMode = false,
    };
    return gemZahl;
}

drill::Page GemZahlExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    const DrawRanges ranges = rangesFor(selection.difficulty);
    drill::Page page = emptyPage(selection, fractionBoxCount);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const int whole = drill::drawFloor(random.drawSingle(), ranges.wholeCount, ranges.wholeFirst);
        const int denominator
            = drill::drawFloor(random.drawSingle(), ranges.denominatorCount, ranges.denominatorFirst);
        // With count denominator - 1 and first 1, an r below 1 keeps the numerator between 1 and
        // denominator - 1, which makes the part proper. Every denominator starts at 2 or more, so
        // the count is at least 1.
        const int numerator = drill::drawFloor(random.drawSingle(), denominator - 1, 1);
        // Unlike `kuerzen` there is no redraw: halves and thirds are welcome here.
        const Fraction part = lowestTerms({ numerator, denominator });
        // Count 2 from 1 yields 1 or 2, the values of MixedGiven and ImproperGiven.
        const int rowType = drill::drawFloor(random.drawSingle(), 2, 1);

        page.rowType[static_cast<std::size_t>(row)] = rowType;
        page.expected[boxOf(BoxGroup::Whole, row)] = whole;
        page.expected[boxOf(BoxGroup::LeftNumerator, row)] = part.numerator;
        page.expected[boxOf(BoxGroup::LeftDenominator, row)] = part.denominator;
        // The numerator is built from the reduced part: whole 3 with 4/6, reduced to 2/3, gives 3
        // * 3 + 2 = 11 over 3.
        page.expected[boxOf(BoxGroup::RightNumerator, row)] = part.denominator * whole + part.numerator;
        page.expected[boxOf(BoxGroup::RightDenominator, row)] = part.denominator;
        // Only the given side gets text; the asked side keeps the empty text that emptyPage set.
        for (const BoxGroup shown : givenSide(rowType))
            showBox(page, boxOf(shown, row));
    }
    return page;
}

int GemZahlExercise::openingBox(const drill::Page& page, int row) const
{
    // A MixedGiven row opens at its RightNumerator box, and an ImproperGiven row opens at its
    // Whole box.
    return boxOf(entryGroups(page.rowTypeOf(row)).front(), row);
}

drill::Verdict GemZahlExercise::judge(
    const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const
{
    const std::span<const BoxGroup> entry = entryGroups(page.rowTypeOf(row));
    const auto entryStep = std::find(entry.begin(), entry.end(), groupOf(box));
    // A box whose group is not on the asked side gets a wrong verdict.
    if (entryStep == entry.end())
        return drill::Verdict::wrong();
    // If this is not the last entry step, the next group's box in the same row opens. In an
    // ImproperGiven row, confirming Whole opens LeftNumerator.
    if (std::next(entryStep) != entry.end())
        return drill::Verdict::openBox(boxOf(*std::next(entryStep), row));
    // Every box of the row counts, the mixed number's denominator included: 3 2/7 is no
    // answer for 17/5.
    const bool allExact = std::all_of(entry.begin(), entry.end(),
        [&](BoxGroup group) { return typedExactly(page, boxTexts, boxOf(group, row)); });
    return drill::Verdict::judged(allExact);
}

} // namespace exercises
