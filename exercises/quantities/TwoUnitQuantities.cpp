#include "exercises/quantities/TwoUnitQuantities.h"

#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "exercises/quantities/GroessenBoxes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace exercises {

namespace {

using drill::drawFloor;
using drill::toPlainText;

// ---- Times ---------------------------------------------------------------------------------

struct CountRange {
    int count; // floor(r * count) + first
    int first;
};

// The larger unit's count by difficulty; days come fewer, as each is 24 hours.
CountRange largerTimeCount(int difficulty, bool days)
{
    switch (difficulty) {
    case 2:
        return days ? CountRange { 4, 3 } : CountRange { 6, 5 };
    case 3:
        return days ? CountRange { 8, 4 } : CountRange { 11, 10 };
    default:
        return days ? CountRange { 3, 1 } : CountRange { 5, 1 };
    }
}

constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60; // and seconds per minute
// The smaller unit's count stays below its step, so a time splits back in one way only.
constexpr CountRange hoursBeside { 23, 1 };
constexpr CountRange minutesOrSecondsBeside { 55, 1 };

int draw(const CountRange& range, drill::RandomSource& random)
{
    return drawFloor(random.drawSingle(), range.count, range.first);
}

drill::Page emptyFramePage(int difficulty)
{
    drill::Page page = emptyPage({ difficulty }, quantityBoxCount);
    for (const QuantityLabel column :
        { QuantityLabel::LargerUnit, QuantityLabel::SmallerUnit, QuantityLabel::ResultUnit })
        page.labelsOf(column) = {};
    return page;
}

void writeUnits(
    drill::Page& page, int row, std::string_view larger, std::string_view smaller, std::string_view result)
{
    const auto index = static_cast<std::size_t>(row);
    page.labelsOf(QuantityLabel::LargerUnit)[index] = larger;
    page.labelsOf(QuantityLabel::SmallerUnit)[index] = smaller;
    page.labelsOf(QuantityLabel::ResultUnit)[index] = result;
}

void setCounts(drill::Page& page, int row, double larger, double smaller, double result)
{
    page.expected[static_cast<std::size_t>(largerCountBox(row))] = larger;
    page.expected[static_cast<std::size_t>(smallerCountBox(row))] = smaller;
    page.expected[static_cast<std::size_t>(resultBox(row))] = result;
}

// Given numbers stand in their boxes as in the score log, with a leading blank.
void showGiven(drill::Page& page, int box)
{
    const auto index = static_cast<std::size_t>(box);
    page.boxTexts[index] = toPlainText(page.expected[index]);
}

void showGivenSide(drill::Page& page, int row)
{
    if (page.rowType[static_cast<std::size_t>(row)] == CountsGiven) {
        showGiven(page, largerCountBox(row));
        showGiven(page, smallerCountBox(row));
    } else {
        showGiven(page, resultBox(row));
    }
}

// ---- Lengths, areas and volumes in two units -----------------------------------------------

// Where the two units of a row come from: the larger among the first `largerUnits` of the
// table, the smaller any later one up to `lastSmallerUnit`.
struct UnitSpan {
    int largerUnits;
    int lastSmallerUnit;
};

UnitSpan unitSpanOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Area:
        return { 3, 5 }; // "km²", "ha" or "ar", then up to "cm²"
    case Quantity::Volume:
        return { 2, 3 }; // "m3" or "dm3", then up to "mm3"
    default:
        return { 3, 4 }; // "km", "m" or "dm", then up to "mm"
    }
}

constexpr int metre = 1;

CountRange countRangeOf(Quantity quantity, int unit)
{
    switch (quantity) {
    case Quantity::Area:
        return { 22, 1 };
    case Quantity::Volume:
        return { 150, 0 }; // 0 m3 17 dm3 is a task too
    default:
        return unit == metre ? CountRange { 200, 1 } : CountRange { 9, 1 };
    }
}

TwoUnitQuantity drawTwoUnits(Quantity quantity, drill::RandomSource& random)
{
    const UnitSpan span = unitSpanOf(quantity);
    TwoUnitQuantity drawn { quantity, 0, 0, 0, 0 };
    drawn.largerUnit = drawFloor(random.drawSingle(), span.largerUnits, 0);
    drawn.smallerUnit
        = drawFloor(random.drawSingle(), span.lastSmallerUnit - drawn.largerUnit, drawn.largerUnit + 1);
    drawn.largerCount = draw(countRangeOf(quantity, drawn.largerUnit), random);
    drawn.smallerCount = draw(countRangeOf(quantity, drawn.smallerUnit), random);
    return drawn;
}

// Difficulty 1 asks in the smaller unit, 2 in the larger, 3 in one strictly between them, or
// in the larger one when they are neighbours.
int drawResultUnit(const TwoUnitQuantity& drawn, int difficulty, drill::RandomSource& random)
{
    switch (difficulty) {
    case 2:
        return drawn.largerUnit;
    case 3:
        return drawn.smallerUnit - 1
            - drawFloor(random.drawSingle(), drawn.smallerUnit - drawn.largerUnit - 1, 0);
    default:
        return drawn.smallerUnit;
    }
}

// ---- Exact values --------------------------------------------------------------------------

// Whole numbers up to 2^53 are doubles without rounding.
constexpr std::int64_t largestExactWhole = std::int64_t { 1 } << 53;

// How many of the small unit make one of the large unit; the factors are powers of ten, so the
// quotient of the doubles lies within rounding of a whole number.
std::int64_t unitsPer(Quantity quantity, int large, int small)
{
    const double ratio = unitFactor(quantity, large) / unitFactor(quantity, small);
    const auto whole = std::llround(ratio);
    if (whole < 1 || whole > largestExactWhole
        || std::fabs(ratio - static_cast<double>(whole)) > 1e-6 * ratio)
        throw std::invalid_argument("units that are no whole multiple of each other");
    return whole;
}

} // namespace

double exactlyIn(const TwoUnitQuantity& quantity, int unit)
{
    const auto factor = [&](int index) { return unitFactor(quantity.quantity, index); };
    const int smallest = std::min({ quantity.largerUnit, quantity.smallerUnit, unit },
        [&](int left, int right) { return factor(left) < factor(right); });
    // The whole quantity in the smallest unit, exactly: at most 22 km² in cm², 2.2e11.
    const std::int64_t total
        = quantity.largerCount * unitsPer(quantity.quantity, quantity.largerUnit, smallest)
        + quantity.smallerCount * unitsPer(quantity.quantity, quantity.smallerUnit, smallest);
    if (total < 0 || total > largestExactWhole)
        throw std::out_of_range("quantity beyond exact doubles");
    // Both operands are exact doubles and a division is rounded once, to the nearest double.
    return static_cast<double>(total) / static_cast<double>(unitsPer(quantity.quantity, unit, smallest));
}

drill::Page generateTimes(int difficulty, drill::RandomSource& random)
{
    drill::Page page = emptyFramePage(difficulty);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const int smallerUnit = drawFloor(random.drawSingle(), 3, 1);
        const bool days = smallerUnit == 1;
        int larger = draw(largerTimeCount(difficulty, false), random);
        if (days)
            larger = draw(largerTimeCount(difficulty, true), random);
        const int smaller = draw(days ? hoursBeside : minutesOrSecondsBeside, random);
        const int step = days ? hoursPerDay : minutesPerHour;
        setCounts(page, row, larger, smaller, larger * step + smaller);
        page.rowType[static_cast<std::size_t>(row)] = drawFloor(random.drawSingle(), 2, CountsGiven);
        showGivenSide(page, row);
        const std::string_view smallerName = unitName(Quantity::Time, smallerUnit);
        writeUnits(page, row, unitName(Quantity::Time, smallerUnit - 1), smallerName, smallerName);
    }
    return page;
}

drill::Page generateMixedQuantities(Quantity quantity, int difficulty, drill::RandomSource& random)
{
    drill::Page page = emptyFramePage(difficulty);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const TwoUnitQuantity drawn = drawTwoUnits(quantity, random);
        const int resultUnit = drawResultUnit(drawn, difficulty, random);
        setCounts(page, row, static_cast<double>(drawn.largerCount), static_cast<double>(drawn.smallerCount),
            exactlyIn(drawn, resultUnit));
        page.rowType[static_cast<std::size_t>(row)] = CountsGiven;
        showGivenSide(page, row);
        writeUnits(page, row, unitName(quantity, drawn.largerUnit), unitName(quantity, drawn.smallerUnit),
            unitName(quantity, resultUnit));
    }
    return page;
}

} // namespace exercises
