#pragma once

#include "drill/Exercise.h"

#include <array>

namespace exercises {

// Adding and subtracting signed decimals: "Zahl1 RZ Zahl2 =", one answer box per row.
class AddiereExercise final : public drill::Exercise {
public:
    // The window keeps its list of variants hidden, so every round is one of positive numbers.
    enum Variant { PositiveNumbers = 0, WithNegativeNumbers = 1 };
    static constexpr std::array variants { drill::NamedVariant { PositiveNumbers, "nur positive Zahlen" },
        drill::NamedVariant { WithNegativeNumbers, "mit negativen Zahlen" } };

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
};

} // namespace exercises
