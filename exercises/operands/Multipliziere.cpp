#include "exercises/operands/Multipliziere.h"

#include "drill/NumberText.h"
#include "exercises/operands/DecimalShift.h"
#include "exercises/operands/OperandRows.h"

namespace exercises {

using drill::parseLocaleNumber;
using drill::toLocaleText;

namespace {

const std::string timesSign = "  * ";
const std::string divideSign = "  / ";
constexpr int excludedFactor = 10;

// shift = direction * (floor(r * count) + first). The direction only matters for "große Zahlen",
// where the first operand always gets smaller and the second always larger.
struct ShiftRule {
    int count;
    int first;
    int direction = 1;

    int draw(drill::RandomSource& random) const
    {
        return direction * drill::drawFloor(random.drawSingle(), count, first);
    }
};

struct DifficultyRanges {
    int firstFactorSpan; // Zahl1 factor = round(r * span) + lowest
    int firstFactorLowest;
    ShiftRule firstShift;
    ShiftRule secondShift;
};

// Zahl2's factor is 5..9 at every difficulty.
constexpr int secondFactorSpan = 5;
constexpr int secondFactorLowest = 5;

DifficultyRanges rangesFor(int difficulty)
{
    switch (difficulty) {
    case 2:
        return { 8, 6, { 4, -3 }, { 4, -3 } };
    case 3:
        return { 10, 6, { 6, -4 }, { 6, -4 } };
    case 4:
        return { 5, 5, { 3, 1, -1 }, { 3, 1, +1 } };
    default:
        return { 5, 5, { 3, -1 }, { 3, -1 } };
    }
}

struct Factors {
    int first;
    int second;
};

// A factor of 10 would only move the comma, so such pairs are drawn again.
Factors drawFactors(const DifficultyRanges& ranges, drill::RandomSource& random)
{
    Factors factors {};
    do {
        factors.second = drill::drawRounded(random.drawSingle(), secondFactorSpan, secondFactorLowest);
        factors.first
            = drill::drawRounded(random.drawSingle(), ranges.firstFactorSpan, ranges.firstFactorLowest);
    } while (factors.first == excludedFactor || factors.second == excludedFactor);
    return factors;
}

double product(std::string_view first, std::string_view second)
{
    return parseLocaleNumber(first) * parseLocaleNumber(second);
}

} // namespace

const drill::WindowSettings& MultipliziereExercise::settings() const
{
    static const drill::WindowSettings multipliziere {
        .scoreLabel = "Multiplizieren (",
        .scoreGap = 15,
        .pageShape = operandRowsShape,
        .keyFilter = { .commaPasses = true,
            .minusPasses = false,
            .point = drill::KeyFilter::Point::BecomesCommaQuietly },
        .initialBudget = drill::budgetByDifficulty<150, 170, 190, 130>,
        .closeEndsRound = true,
        .selectionIsMode = false,
    };
    return multipliziere;
}

drill::Page MultipliziereExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    const DifficultyRanges ranges = rangesFor(selection.difficulty);
    drill::Page page = operandRowsPage(selection);
    auto [first, sign, second] = operandTextsOf(page);

    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const Factors factors = drawFactors(ranges, random);
        second[row] = shiftedCaption(toLocaleText(factors.second), ranges.secondShift.draw(random));
        first[row] = shiftedCaption(toLocaleText(factors.first), ranges.firstShift.draw(random));
    }

    for (int row = 0; row < drill::rowsPerPage; ++row) {
        sign[row] = timesSign;
        page.expected[row] = product(first[row], second[row]);
        if (random.drawSingle() > 0.5f) {
            // The dividend is the product as shown, and the quotient comes from that text, so the
            // expected answer is what the pupil can work out from the row.
            sign[row] = divideSign;
            first[row] = toLocaleText(product(first[row], second[row]));
            page.expected[row] = parseLocaleNumber(first[row]) / parseLocaleNumber(second[row]);
        }
    }
    return page;
}

drill::Verdict MultipliziereExercise::judge(
    const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const
{
    // Both sides are written by the same rule, so 0,50 typed and 0.7000000000000001 computed
    // still meet, while a near miss such as 0,50001 for 0,5 does not.
    return drill::Verdict::judged(
        boxTexts[static_cast<std::size_t>(box)] == toLocaleText(page.expected[row]));
}

} // namespace exercises
