#include "exercises/quantities/UnitConversions.h"

#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "exercises/quantities/GroessenBoxes.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace exercises {

namespace {

using drill::parseLocaleNumber;
using drill::toLocaleText;

// Lengths, areas and volumes keep to units at most three places apart in their table.
constexpr int farthestConversion = 3;
constexpr int commonShiftKinds = 3; // the number as drawn, ten times it or a tenth of it
constexpr int allShiftKinds = 5; // also a hundred times it or a hundredth of it

enum class UnitDistance { AtMostThree, Any };

// A single-conversion row while it is drawn: the number as shown, its two units and the answer.
class ConversionRow {
public:
    ConversionRow(Quantity quantity, int unitCount, UnitDistance distance, drill::RandomSource& random)
        : quantity_(quantity)
        , random_(random)
    {
        do {
            from_ = drill::drawFloor(random.drawSingle(), unitCount, 0);
            to_ = drill::drawFloor(random.drawSingle(), unitCount, 0);
        } while (from_ == to_
            || (distance == UnitDistance::AtMostThree && std::abs(from_ - to_) > farthestConversion));
    }

    double expected() const { return expected_; }

    void swapUnits() { std::swap(from_, to_); }

    // From the unit earlier in the table to the later one: for lengths, areas and masses the
    // easier way, into the smaller unit.
    void runFromEarlierUnit()
    {
        if (from_ > to_)
            swapUnits();
    }

    void drawNumber()
    {
        const int number = drill::drawRounded(random_.drawSingle(), 90, 10);
        given_ = toLocaleText(number);
        expected_ = converted(number);
    }

    void divideByTen()
    {
        given_ = toLocaleText(parseLocaleNumber(given_) / 10);
        expected_ /= 10;
    }

    void shiftNumber(int kinds)
    {
        const double value = parseLocaleNumber(given_);
        switch (drill::drawFloor(random_.drawSingle(), kinds, 0)) {
        case 1:
            given_ = toLocaleText(value * 10);
            break;
        case 2:
            given_ = toLocaleText(value / 10);
            break;
        case 3:
            given_ = toLocaleText(value * 100);
            break;
        case 4:
            given_ = toLocaleText(value / 100);
            break;
        default:
            break;
        }
        // The answer belongs to the number as the pupil reads it.
        expected_ = converted(parseLocaleNumber(given_));
    }

    void writeTo(drill::Page& page, int row) const
    {
        const auto index = static_cast<std::size_t>(row);
        page.labelsOf(QuantityLabel::Given)[index] = given_;
        page.labelsOf(QuantityLabel::FromUnit)[index] = unitName(quantity_, from_);
        page.labelsOf(QuantityLabel::ToUnit)[index] = unitName(quantity_, to_);
        page.expected[index] = expected_;
    }

private:
    // Multiplication first, in double arithmetic; the check compares 15-digit texts, so the
    // rounding of the factors never shows.
    double converted(double value) const
    {
        return value * unitFactor(quantity_, from_) / unitFactor(quantity_, to_);
    }

    Quantity quantity_;
    drill::RandomSource& random_;
    int from_ = 0;
    int to_ = 0;
    std::string given_;
    double expected_ = 0;
};

drill::Page emptyConversionPage(int difficulty)
{
    drill::Page page = emptyPage({ difficulty }, quantityBoxCount);
    for (const QuantityLabel column :
        { QuantityLabel::Given, QuantityLabel::FromUnit, QuantityLabel::ToUnit })
        page.labelsOf(column) = {};
    return page;
}

// Areas stop before "mm²", whose answers would run to too many digits.
int conversionUnitCount(Quantity quantity) { return quantity == Quantity::Length ? 5 : 6; }

Quantity drawQuantity(drill::RandomSource& random)
{
    return static_cast<Quantity>(drill::drawFloor(random.drawSingle(), 3, 0));
}

// Where the rules of masses differ from those of lengths, areas and volumes.
struct ConversionRules {
    UnitDistance distance;
    bool tenths; // above difficulty 1 the given number is a tenth of the drawn one
    double smallestAnswer; // a first draw whose answer lies below is turned round
};

constexpr ConversionRules lengthAreaVolumeRules { UnitDistance::AtMostThree, false, 0.01 };
// Masses have fewer units, so any two of them may meet, and their answers may be smaller.
constexpr ConversionRules massRules { UnitDistance::Any, true, 0.001 };

void drawGivenNumber(ConversionRow& conversion, const ConversionRules& rules)
{
    conversion.drawNumber();
    if (rules.tenths)
        conversion.divideByTen();
}

ConversionRow drawConversion(Quantity quantity, int unitCount, int difficulty, const ConversionRules& rules,
    drill::RandomSource& random)
{
    ConversionRow conversion(quantity, unitCount, rules.distance, random);
    switch (difficulty) {
    case 2:
        drawGivenNumber(conversion, rules);
        if (conversion.expected() < rules.smallestAnswer)
            conversion.swapUnits();
        drawGivenNumber(conversion, rules);
        conversion.shiftNumber(commonShiftKinds);
        break;
    case 3:
        drawGivenNumber(conversion, rules);
        conversion.shiftNumber(allShiftKinds);
        break;
    default:
        conversion.runFromEarlierUnit();
        conversion.drawNumber();
        break;
    }
    return conversion;
}

} // namespace

drill::Page generateConversions(std::optional<Quantity> quantity, int difficulty, drill::RandomSource& random)
{
    drill::Page page = emptyConversionPage(difficulty);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const Quantity rowQuantity = quantity ? *quantity : drawQuantity(random);
        drawConversion(
            rowQuantity, conversionUnitCount(rowQuantity), difficulty, lengthAreaVolumeRules, random)
            .writeTo(page, row);
    }
    return page;
}

drill::Page generateMassConversions(int difficulty, drill::RandomSource& random)
{
    // "dz" closes the table, so the easier difficulties leave it out by drawing from three units.
    const int unitCount = difficulty == 3 ? 4 : 3;
    drill::Page page = emptyConversionPage(difficulty);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        drawConversion(Quantity::Mass, unitCount, difficulty, massRules, random).writeTo(page, row);
    return page;
}

} // namespace exercises
