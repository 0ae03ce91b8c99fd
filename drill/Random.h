#pragma once

#include <cstdint>
#include <random>

namespace drill {

// Uniform draws r with 0 <= r < 1, in single precision, as the tasks were designed that way;
// a draw can never be 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float drawSingle() = 0;
};

// 64-bit Mersenne Twister, seeded once from the given value (the clock at window creation).
class MersenneRandom final : public RandomSource {
public:
    explicit MersenneRandom(std::uint64_t seed);
    float drawSingle() override;

private:
    std::mt19937_64 engine_;
};

// floor(r * count) + first: one of count whole numbers starting at first.
int drawFloor(float r, int count, int first);
// round(r * span) + first, half to even: the end values come up half as often.
int drawRounded(float r, int span, int first);

} // namespace drill
