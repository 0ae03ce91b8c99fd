#pragma once

#include "drill/Exercise.h"
#include "exercises/BoxGroups.h"

#include <string>
#include <string_view>
#include <vector>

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
    // Beside every row of "Schätzen".
    static constexpr std::string_view estimateHint = "Schätze (+-5%)!";

    // The widest texts a box of the group can show, so that a window keeps room for them: the
    // pages' extremes (499/500 = 0,998 = 99,8 %) and an estimate to hundredths.
    static std::vector<std::string> widestTexts(ShareBox group);
    // The widest hints: the estimate's, and a reduce hint of a typed 998/1000.
    static std::vector<std::string> widestHints();

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
