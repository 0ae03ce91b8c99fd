#pragma once

#include "drill/Exercise.h"

namespace exercises {

// Multiplying and dividing decimals built from a small whole number and a power of ten:
// "Zahl1 RZ Zahl2 =", one answer box per row. A division shows the product as its dividend.
class MultipliziereExercise final : public drill::Exercise {
public:
    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    // Right when the normalised answer reads exactly as the expected value is written.
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
