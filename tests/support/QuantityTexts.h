#pragma once

#include "exercises/quantities/QuantityUnits.h"

#include <QString>

namespace testing_support {

inline QString unitText(exercises::Quantity quantity, int unit)
{
    const std::string_view name = exercises::unitName(quantity, unit);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The factor of a unit the window shows, e.g. 0.01 for "cm"; times have none.
inline double factorOfUnit(const QString& name)
{
    using exercises::Quantity;
    for (const Quantity quantity : { Quantity::Length, Quantity::Area, Quantity::Volume, Quantity::Mass })
        for (int unit = 0; unit < exercises::unitCount(quantity); ++unit)
            if (unitText(quantity, unit) == name)
                return exercises::unitFactor(quantity, unit);
    return 0;
}

} // namespace testing_support
