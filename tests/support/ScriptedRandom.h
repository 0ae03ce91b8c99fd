#pragma once

#include "drill/Random.h"

#include <cmath>
#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace testing_support {

// Returns the given values in order, for tests that need exact draws. A value of 1 or more
// comes out as the largest draw below 1, which is what a real source can give at most.
class ScriptedRandom final : public drill::RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values)
        : values_(values)
    {
    }

    void add(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    std::size_t remaining() const { return values_.size(); }

    float drawSingle() override
    {
        if (values_.empty())
            throw std::logic_error("ScriptedRandom: no draw left");
        const auto value = static_cast<float>(values_.front());
        values_.pop_front();
        return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
    }

private:
    std::deque<double> values_;
};

} // namespace testing_support
