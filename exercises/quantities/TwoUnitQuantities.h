#pragma once

#include "drill/Exercise.h"
#include "exercises/quantities/QuantityUnits.h"

#include <cstdint>

namespace exercises {

// The frame rows of `Größen`: a quantity in two units, "Zahl3_5 E1_5 Zahl3_10 E1_10 = Zahl3_15 E2_5"
// in row 0. Every box expects its number: the larger unit's count, the smaller unit's count and
// the quantity in the result unit.

// Times such as 3 h 25 Min = 205 Min, asked either way.
drill::Page generateTimes(int difficulty, drill::RandomSource& random);
// Lengths, areas or volumes such as 3 m 25 cm, asked in one unit.
drill::Page generateMixedQuantities(Quantity quantity, int difficulty, drill::RandomSource& random);

// A count of the larger unit and a count of the smaller unit.
struct TwoUnitQuantity {
    Quantity quantity;
    int largerUnit;
    std::int64_t largerCount;
    int smallerUnit;
    std::int64_t smallerCount;
};

// The quantity in `unit`, as the double nearest to its exact value: 1 km² 2 cm² in dm² is the
// double nearest to 100000000,02, which summing the products of the factors can miss.
double exactlyIn(const TwoUnitQuantity& quantity, int unit);

} // namespace exercises
