#include "drill/Random.h"

#include <cmath>
#include <stdexcept>

namespace drill {

MersenneRandom::MersenneRandom(std::uint64_t seed)
    : engine_(seed)
{
}

double MersenneRandom::draw() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

float MersenneRandom::drawSingle()
{
    // 24 bits fill a float's mantissa exactly, so the product is never rounded up to 1.
    return static_cast<float>(engine_() >> 40) * 0x1p-24f;
}

ScriptedRandom::ScriptedRandom(std::initializer_list<double> values)
    : values_(values)
{
}

void ScriptedRandom::add(std::initializer_list<double> values) { values_.insert(values_.end(), values); }

double ScriptedRandom::draw()
{
    if (values_.empty())
        throw std::logic_error("ScriptedRandom: no draw left");
    const double value = values_.front();
    values_.pop_front();
    return value;
}

float ScriptedRandom::drawSingle()
{
    const float value = static_cast<float>(draw());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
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
