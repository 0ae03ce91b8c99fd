#include "exercises/quantities/Groessen.h"

#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "exercises/quantities/GroessenBoxes.h"
#include "exercises/quantities/TwoUnitQuantities.h"
#include "exercises/quantities/UnitConversions.h"

namespace exercises {

namespace {

// Results in two units may run to many digits (100000000,02 dm²); the tolerance only absorbs
// the rounding of the typed text.
constexpr double resultTolerance = 1e-8;

// Two units take longer to read, and at difficulty 3 the result unit lies between them.
constexpr double twoUnitsExtra = 25;
// Extra seconds are added only at difficulty 3, the value held in hardest.
constexpr double unitBetweenExtra = 20;
constexpr int hardest = 3;

// Both >= tests rely on the enum order. Times and every later variant get 25 more, and
// MixedLengths and later get another 20 at difficulty 3. When the base gives no value, neither
// extra is added.
std::optional<double> budgetFor(int difficulty, int variant)
{
    std::optional<double> budget = drill::budgetByDifficulty<75, 100, 120>(difficulty, variant);
    if (budget && variant >= GroessenExercise::Times)
        *budget += twoUnitsExtra;
    if (budget && variant >= GroessenExercise::MixedLengths && difficulty == hardest)
        *budget += unitBetweenExtra;
    return budget;
}

} // namespace

const drill::WindowSettings& GroessenExercise::settings() const
{
    static const drill::WindowSettings groessen {
        .scoreLabel = "Größen (",
        .scoreGap = 24,
        .pageShape = quantityRowsShape,
        .keyFilter
        = { .commaPasses = true, .minusPasses = false, .point = drill::KeyFilter::Point::BecomesComma },
        .initialBudget = budgetFor,
        .closeEndsRound = false,
        .selectionIsMode = false,
    };
    return groessen;
}

namespace {

drill::Page drawPage(GroessenExercise::Variant variant, int difficulty, drill::RandomSource& random)
{
    switch (variant) {
    case GroessenExercise::Lengths:
    case GroessenExercise::Areas:
    case GroessenExercise::Volumes:
        // The cast passes the variant's number, 0, 1 or 2, on as a Quantity.
        return generateConversions(static_cast<Quantity>(variant), difficulty, random);
    case GroessenExercise::Masses:
        return generateMassConversions(difficulty, random);
    case GroessenExercise::AnyQuantity:
        return generateConversions(std::nullopt, difficulty, random);
    case GroessenExercise::Times:
        return generateTimes(difficulty, random);
    case GroessenExercise::MixedLengths:
        return generateMixedQuantities(Quantity::Length, difficulty, random);
    case GroessenExercise::MixedAreas:
        return generateMixedQuantities(Quantity::Area, difficulty, random);
    case GroessenExercise::MixedVolumes:
        // MixedVolumes falls through to the return below, and so does any value outside the enum.
        break;
    }
    return generateMixedQuantities(Quantity::Volume, difficulty, random);
}

} // namespace

drill::Page GroessenExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    drill::Page page = drawPage(static_cast<Variant>(selection.variant), selection.difficulty, random);
    // The generators get only the variant's data and the difficulty, so the selection is stamped
    // on the page afterwards.
    page.selection = selection;
    return page;
}

int GroessenExercise::openingBox(const drill::Page& page, int row) const
{
    // The row type picks the opening box. Rows of any other type open at the box whose index
    // equals the row.
    switch (page.rowTypeOf(row)) {
    case CountsGiven:
        return resultBox(row);
    case ResultGiven:
        return largerCountBox(row);
    default:
        return row;
    }
}

drill::Verdict GroessenExercise::judge(
    const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const
{
    // at throws std::out_of_range for a box index outside the typed texts.
    const std::string& typed = boxTexts.at(static_cast<std::size_t>(box));
    switch (page.rowTypeOf(row)) {
    case CountsGiven:
        // Here the result box alone is judged, against its own expected number, within
        // resultTolerance.
        return drill::Verdict::judged(
            drill::withinTolerance(typed, page.expected.at(static_cast<std::size_t>(box)), resultTolerance));
    case ResultGiven:
        // Confirming the larger count only opens the smaller count. Confirming any other box
        // brings the verdict, and both counts must then match exactly.
        if (box == largerCountBox(row))
            return drill::Verdict::openBox(smallerCountBox(row));
        return drill::Verdict::judged(typedExactly(page, boxTexts, largerCountBox(row))
            && typedExactly(page, boxTexts, smallerCountBox(row)));
    default:
        // Both texts carry 15 significant digits, so the noise of 4,5 * 0.001 / 0.01 never
        // counts, while 30,000 (read as 30) for 30000 does.
        return drill::Verdict::judged(
            typed == drill::toLocaleText(page.expected.at(static_cast<std::size_t>(row))));
    }
}

} // namespace exercises
