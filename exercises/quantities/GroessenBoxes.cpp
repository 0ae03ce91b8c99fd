/*
 * Supplies sample texts, the widest numbers and unit names each kind of box may show, and tells
 * frame pages from single-conversion pages by the type of the first row.
 */
#include "exercises/quantities/GroessenBoxes.h"

#include "exercises/quantities/QuantityUnits.h"

namespace exercises {

std::vector<std::string> widestGivenNumbers() { return { "10000", "0,099" }; }

std::vector<std::string> widestConversionAnswers() { return { "10000000000000" }; }

std::vector<std::string> widestCounts() { return { " 200", "55" }; }

std::vector<std::string> widestResults() { return { "220000000022", "2200000000,22", "22,0000000022" }; }

std::vector<std::string> widestUnitNames()
{
    std::vector<std::string> names;
    // Every unit name of the five quantities is collected, quantity by quantity in the order
    // listed.
    for (const Quantity quantity :
        { Quantity::Length, Quantity::Area, Quantity::Volume, Quantity::Mass, Quantity::Time })
        for (int unit = 0; unit < unitCount(quantity); ++unit)
            names.emplace_back(unitName(quantity, unit));
    return names;
}

// Only the first row's type is read, so the page must have at least one row.
bool isFramePage(const drill::Page& page) { return page.rowType.front() != SingleConversion; }

} // namespace exercises
