#pragma once

#include "drill/Exercise.h"

namespace exercises {

// Shares in percent: "p % von G ergibt T" with two of p, G and T shown and the third asked,
// the question fixed by the variant or, in "Gemischt", drawn for each row.
class AnteilProzentExercise final : public drill::Exercise {
public:
    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(int difficulty, int variant, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
