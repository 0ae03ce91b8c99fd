#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace drill {

// Uniform draws r with 0 <= r < 1. Generators hold some draws in single precision, as the
// tasks were designed that way; those come from drawSingle and can never be 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double draw() = 0;
    virtual float drawSingle() = 0;
};

// 64-bit Mersenne Twister, seeded once from the given value (the clock at window creation).
class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(std::uint64_t seed);
    double draw() override;
    float drawSingle() override;

private:
    std::mt19937_64 engine_;
};

// Returns the given values in order; for tests that need exact draws.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values);
    void add(std::initializer_list<double> values);
    std::size_t remaining() const { return values_.size(); }
    double draw() override;
    float drawSingle() override;

private:
    std::deque<double> values_;
};

// floor(r * count) + first: one of count whole numbers starting at first.
int drawFloor(float r, int count, int first);
// round(r * span) + first, half to even: the end values come up half as often.
int drawRounded(float r, int span, int first);

} // namespace drill
