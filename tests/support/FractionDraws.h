#pragma once

#include "drill/Random.h"

namespace testing_support {

// The draw r that makes floor(r * count) + first come out as `value`, taken from the middle
// of its interval so that single precision cannot tip it into a neighbour.
inline double drawFor(int value, int count, int first) { return (value - first + 0.5) / count; }

} // namespace testing_support
