#pragma once

#include "drill/Exercise.h"
#include "exercises/BoxGroups.h"

namespace exercises {

// The four boxes of a share's row, one group of five boxes each: box k belongs to row k mod 5.
enum class ShareBox {
    Decimal = 0,
    Numerator = 1, // stacked over the denominator
    Denominator = 2,
    Percentage = 3,
};

// One share written three ways: a fraction in lowest terms, a decimal and a percentage. A row
// gives one form and the pupil writes the other two box by box; the row is judged once its last
// box is confirmed. A fraction of the right value that is not in lowest terms earns a reduce
// hint instead of an error. "Schätzen" asks only for the percentage of an awkward fraction.
class BruchDezExercise final : public drill::Exercise {
public:
    enum RowType { FractionGiven = 1, DecimalGiven = 2, PercentageGiven = 3 };
    static constexpr int estimating = 4; // the difficulty "Schätzen"

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(int difficulty, int variant, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
