/*
 * Generates and judges rows that reduce or expand a fraction. drawTask draws a fraction in lowest
 * terms whose denominator is at least 4, together with a factor. generatePage puts either the
 * reduced or the expanded fraction on the left and shows both left boxes and the right
 * denominator. The right numerator is the one box the pupil fills, and judge checks only that box.
 */
#include "exercises/fractions/Kuerzen.h"

#include "exercises/BoxGroups.h"
#include "exercises/fractions/Fractions.h"

namespace exercises {

namespace {

// Below this denominator a lowest-terms fraction (1/2, 1/3, 2/3) is too easy to be drilled.
constexpr int smallestDenominator = 4;

// The factor starts at 5 at every difficulty, so the expanded denominator is at least five times
// the reduced one.
struct DrawRanges {
    int factorCount;
    int factorFirst;
    int denominatorCount;
    int denominatorFirst;
};

DrawRanges rangesFor(int difficulty)
{
    switch (difficulty) {
    case 2:
        return { 6, 5, 11, 5 };
    case 3:
        return { 11, 5, 11, 5 };
    default:
        // The default covers difficulty 1 and any other value, with denominators drawn from 2 over
        // 9 values.
        return { 8, 5, 9, 2 };
    }
}

struct Task {
    Fraction lowest;
    int factor = 1;
};

// Draws factor, denominator and numerator, in that order, until the reduced fraction's
// denominator is large enough.
Task drawTask(const DrawRanges& ranges, drill::RandomSource& random)
{
    // The factor is drawn again on each retry too. A drawn 2/4 reduces to 1/2, whose denominator 2
    // is below 4, so the whole triple is redrawn.
    for (;;) {
        const int factor = drill::drawFloor(random.drawSingle(), ranges.factorCount, ranges.factorFirst);
        const int denominator
            = drill::drawFloor(random.drawSingle(), ranges.denominatorCount, ranges.denominatorFirst);
        const int numerator = drill::drawFloor(random.drawSingle(), denominator - 1, 1);
        const Fraction lowest = lowestTerms({ numerator, denominator });
        // The numerator stays between 1 and denominator - 1, which meets the precondition of
        // lowestTerms.
        if (lowest.denominator >= smallestDenominator)
            return { lowest, factor };
    }
}

void setRow(drill::Page& page, int row, Fraction left, Fraction right)
{
    page.expected[boxOf(BoxGroup::LeftNumerator, row)] = left.numerator;
    page.expected[boxOf(BoxGroup::LeftDenominator, row)] = left.denominator;
    page.expected[boxOf(BoxGroup::RightNumerator, row)] = right.numerator;
    page.expected[boxOf(BoxGroup::RightDenominator, row)] = right.denominator;
}

} // namespace

const drill::WindowSettings& KuerzenExercise::settings() const
{
    static const drill::WindowSettings kuerzen {
        .scoreLabel = "Kürzen (",
        .scoreGap = 26,
        .pageShape = fractionRowsShape,
        .keyFilter = drill::KeyFilter::digitsOnly(),
        .initialBudget = drill::budgetByDifficulty<75, 100, 120>,
        .closeEndsRound = false,
        .selectionIsMode = false,
    };
    return kuerzen;
}

drill::Page KuerzenExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    const DrawRanges ranges = rangesFor(selection.difficulty);
    drill::Page page = emptyPage(selection, fractionBoxCount);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const Task task = drawTask(ranges, random);
        // Lowest 3/4 with factor 6 expands to 18/24.
        const Fraction expanded { task.lowest.numerator * task.factor,
            task.lowest.denominator * task.factor };
        // Count 2 from 0 gives 0 or 1, so the choice is even. Expanding asks 3/4 = ?/24 with
        // answer 18; reducing asks 18/24 = ?/4 with answer 3.
        const bool expanding = drill::drawFloor(random.drawSingle(), 2, 0) == 0;
        if (expanding)
            setRow(page, row, task.lowest, expanded);
        else
            setRow(page, row, expanded, task.lowest);
        // The Whole group is never shown and keeps the expected value 0.
        for (const BoxGroup shown :
            { BoxGroup::RightDenominator, BoxGroup::LeftNumerator, BoxGroup::LeftDenominator })
            showBox(page, boxOf(shown, row));
    }
    return page;
}

int KuerzenExercise::openingBox(const drill::Page&, int row) const
{
    // Every row opens at its right numerator, whichever way it runs.
    return boxOf(BoxGroup::RightNumerator, row);
}

drill::Verdict KuerzenExercise::judge(
    const drill::Page& page, int, int box, const std::vector<std::string>& boxTexts) const
{
    // Only the confirmed box is compared, and its parsed number must equal the expected numerator
    // exactly.
    return drill::Verdict::judged(typedExactly(page, boxTexts, box));
}

} // namespace exercises
