#pragma once

#include "drill/Exercise.h"

namespace exercises {

// Reducing and expanding fractions to a given denominator: each row shows n/d and a target
// denominator, and the pupil types the matching numerator into the box of group 3.
class KuerzenExercise final : public drill::Exercise {
public:
    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
