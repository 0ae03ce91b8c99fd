#pragma once

#include "drill/Exercise.h"
#include "exercises/quantities/QuantityUnits.h"

#include <optional>

namespace exercises {

// Single conversions of `Größen`: each row reads "Zahl1 E1 = Zahl3 E2", e.g. 45 cm = ? m, and
// expects the number of the answer unit in `expected[row]`.

// Lengths, areas or volumes; without a quantity each row draws its own among the three.
drill::Page generateConversions(
    std::optional<Quantity> quantity, int difficulty, drill::RandomSource& random);
// Masses in "t", "kg", "g" and, at difficulty 3, "dz".
drill::Page generateMassConversions(int difficulty, drill::RandomSource& random);

} // namespace exercises
