#pragma once

#include "drill/Exercise.h"

namespace exercises {

// Shares as fractions: "n/d von G ergibt T" with two of the fraction, G and T shown and the
// third asked. A fraction is typed numerator first; the denominator box opens on Enter.
class AnteilBruchExercise final : public drill::Exercise {
public:
    // "Gemischt ": the mixed questions with less time per page.
    static constexpr int quickMixedVariant = 3;
    // "Gemischt (mit Kürzen)": an unreduced fraction of the right value earns a hint, not a mark.
    static constexpr int reducingVariant = 4;

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(int difficulty, int variant, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
