/*
 * Generates pages of addition and subtraction rows. A first pass draws both operands of each row
 * as a rounded whole number moved by a power of ten. A second pass picks the sign and computes the
 * expected answer from the operand texts. In positive-number rounds it sometimes rewrites the
 * second operand so that the answer is a former operand. The draw ranges and the time budget
 * follow the mode that drill::modeOf derives from difficulty and variant.
 */
#include "exercises/operands/Addiere.h"

#include "drill/NumberText.h"
#include "exercises/operands/DecimalShift.h"
#include "exercises/operands/OperandRows.h"

#include <cmath>
#include <optional>

namespace exercises {

using drill::parseLocaleNumber;
using drill::toLocaleText;

namespace {

const std::string plusSign = "  + ";
const std::string minusSign = "  - ";

struct ModeRanges {
    int baseSpan; // base = round(r * span) - span / 2
    int secondShiftCount; // shift = floor(r * count) + first
    int secondShiftFirst;
    int firstShiftCount;
    int firstShiftFirst;
};

// In mode 1 the base is round(r * 28) - 14, so r = 0.75 gives 7. A shift of floor(r * 2) - 1 is -1
// or 0, so 7 is shown as 7 or 0,7.
ModeRanges rangesFor(int mode)
{
    switch (mode) {
    case 2:
        return { 80, 3, -2, 3, -1 };
    case 3:
        return { 160, 4, -2, 4, -2 };
    default:
        return { 28, 2, -1, 2, -1 };
    }
}

// Any mode outside 1 to 3 yields no budget value.
std::optional<double> budgetFor(int difficulty, int variant)
{
    switch (drill::modeOf(difficulty, variant)) {
    case 1:
        return 90;
    case 2:
        return 115;
    case 3:
        return 130;
    default:
        return std::nullopt;
    }
}

std::string drawBase(const ModeRanges& ranges, drill::RandomSource& random)
{
    // Integer division gives offsets of -14, -40 and -80, which centre the bases around zero.
    return toLocaleText(drill::drawRounded(random.drawSingle(), ranges.baseSpan, -ranges.baseSpan / 2));
}

std::string drawShifted(std::string_view base, int count, int first, drill::RandomSource& random)
{
    return shiftedCaption(base, drill::drawFloor(random.drawSingle(), count, first));
}

double difference(std::string_view first, std::string_view second)
{
    return parseLocaleNumber(first) - parseLocaleNumber(second);
}

} // namespace

const drill::WindowSettings& AddiereExercise::settings() const
{
    static const drill::WindowSettings addiere {
        .scoreLabel = "Addieren (",
        .scoreGap = 22,
        .pageShape = operandRowsShape,
        .keyFilter
        = { .commaPasses = true, .minusPasses = true, .point = drill::KeyFilter::Point::BecomesComma },
        .initialBudget = budgetFor,
        .closeEndsRound = true,
        .selectionIsMode = true,
    };
    return addiere;
}

drill::Page AddiereExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    const ModeRanges ranges = rangesFor(drill::modeOf(selection.difficulty, selection.variant));
    drill::Page page = operandRowsPage(selection);
    auto [first, sign, second] = operandTextsOf(page);

    for (int row = 0; row < drill::rowsPerPage; ++row) {
        // The draws run second base, first base, second shift, first shift; reordering them
        // changes which page the same random sequence yields.
        second[row] = drawBase(ranges, random);
        first[row] = drawBase(ranges, random);
        second[row] = drawShifted(second[row], ranges.secondShiftCount, ranges.secondShiftFirst, random);
        first[row] = drawShifted(first[row], ranges.firstShiftCount, ranges.firstShiftFirst, random);
    }

    for (int row = 0; row < drill::rowsPerPage; ++row) {
        double& expected = page.expected[row];
        sign[row] = plusSign;
        // The answer is computed from the operand texts, so it matches the numbers as shown.
        expected = parseLocaleNumber(first[row]) + parseLocaleNumber(second[row]);
        // This draw picks minus above 0.5. The draw in the test below comes first in its
        // condition, so every row consumes it whatever the sign and variant.
        if (random.drawSingle() > 0.5f) {
            sign[row] = minusSign;
            expected = difference(first[row], second[row]);
        }
        // Half of the subtractions become a - (a - b), so the answer is the former b. The
        // difference is written to the hundredth, the finest step an operand has, so that the
        // floating-point noise of the subtraction never reaches the screen.
        if (random.drawSingle() > 0.5f && sign[row] == minusSign && selection.variant == PositiveNumbers) {
            // With 3,5 - 1,2 the difference is about 2,3, so the row becomes 3,5 - 2,3 and the
            // answer is about 1,2.
            second[row] = toLocaleText(std::nearbyint(expected * 100) / 100);
            expected = difference(first[row], second[row]);
        }
    }
    return page;
}

} // namespace exercises
