#include "drill/Random.h"

#include <cmath>

namespace drill {

MersenneRandom::MersenneRandom(std::uint64_t seed)
    : engine_(seed)
{
}

float MersenneRandom::drawSingle()
{
    // 24 bits fill a float's mantissa exactly, so the product is never rounded up to 1.
    return static_cast<float>(engine_() >> 40) * 0x1p-24f;
}

int drawFloor(float r, int count, int first)
{
    return static_cast<int>(std::floor(static_cast<double>(r) * count)) + first;
}

int drawRounded(float r, int span, int first)
{
    return static_cast<int>(std::nearbyint(static_cast<double>(r) * span)) + first;
}

} // namespace drill
