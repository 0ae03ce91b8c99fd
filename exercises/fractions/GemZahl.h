#pragma once

#include "drill/Exercise.h"

namespace exercises {

// Mixed numbers and improper fractions. A row of type 1 shows a mixed number and asks for the
// improper fraction; a row of type 2 shows the improper fraction and asks for the mixed number.
// The pupil fills the asked side box by box; the row is judged once its last box is confirmed.
class GemZahlExercise final : public drill::Exercise {
public:
    enum RowType { MixedGiven = 1, ImproperGiven = 2 };

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
