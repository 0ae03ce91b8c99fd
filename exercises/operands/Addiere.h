#pragma once

#include "drill/Exercise.h"

namespace exercises {

// Adding and subtracting signed decimals: "Zahl1 RZ Zahl2 =", one answer box per row.
class AddiereExercise final : public drill::Exercise {
public:
    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(int difficulty, int variant, drill::RandomSource& random) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
