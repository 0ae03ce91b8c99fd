/*
 * Maps a quantity and a unit index to the unit's name and its size in the base unit. Lengths,
 * areas, volumes and masses read both from static tables through tableOf and unitOf. Times have
 * names only, so unitCount and unitName check for Time first, and unitFactor throws for it.
 */
#include "exercises/quantities/QuantityUnits.h"

#include <array>
#include <span>
#include <stdexcept>

namespace exercises {

namespace {

struct Unit {
    std::string_view name;
    double factor;
};

// The index order is the tasks' order, not the order of size: "liter" and "hl" follow "mm3",
// "dz" follows "g", so that the smaller tables are leading parts of the larger ones.
constexpr std::array<Unit, 5> lengths { {
    { "km", 1000 },
    { "m", 1 },
    { "dm", 0.1 },
    { "cm", 0.01 },
    { "mm", 0.001 },
} };
constexpr std::array<Unit, 7> areas { {
    { "km²", 1000000 },
    { "ha", 10000 },
    { "ar", 100 },
    { "m²", 1 },
    { "dm²", 0.01 },
    { "cm²", 0.0001 },
    { "mm²", 0.000001 },
} };
constexpr std::array<Unit, 6> volumes { {
    { "m3", 1000 },
    { "dm3", 1 },
    { "cm3", 0.001 },
    { "mm3", 0.000001 },
    { "liter", 1 },
    { "hl", 100 },
} };
constexpr std::array<Unit, 4> masses { {
    { "t", 1000 },
    { "kg", 1 },
    { "g", 0.001 },
    { "dz", 100 },
} };
constexpr std::array<std::string_view, 4> times { "d", "h", "Min", "Sek" };

// Time leaves the switch and reaches the throw, so callers must treat Time before calling this.
std::span<const Unit> tableOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Length:
        return lengths;
    case Quantity::Area:
        return areas;
    case Quantity::Volume:
        return volumes;
    case Quantity::Mass:
        return masses;
    case Quantity::Time:
        break;
    }
    throw std::invalid_argument("times have no unit factors");
}

const Unit& unitOf(Quantity quantity, int unit)
{
    const std::span<const Unit> table = tableOf(quantity);
    // For example, unit 4 among the four masses throws std::out_of_range, as does any negative
    // index.
    if (unit < 0 || unit >= static_cast<int>(table.size()))
        throw std::out_of_range("no such unit");
    return table[static_cast<std::size_t>(unit)];
}

} // namespace

int unitCount(Quantity quantity)
{
    // Handled here because tableOf would throw for Time.
    if (quantity == Quantity::Time)
        return static_cast<int>(times.size());
    return static_cast<int>(tableOf(quantity).size());
}

std::string_view unitName(Quantity quantity, int unit)
{
    if (quantity == Quantity::Time)
        return times.at(static_cast<std::size_t>(unit));
    return unitOf(quantity, unit).name;
}

double unitFactor(Quantity quantity, int unit) { return unitOf(quantity, unit).factor; }

} // namespace exercises
