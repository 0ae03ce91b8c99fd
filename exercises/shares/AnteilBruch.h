#pragma once

#include "drill/Exercise.h"
#include "exercises/shares/Shares.h"

#include <array>
#include <string>
#include <vector>

namespace exercises {

// Shares as fractions: "n/d von G ergibt T" with two of the fraction, G and T shown and the
// third asked. A fraction is typed numerator first; the denominator box opens on Enter.
class AnteilBruchExercise final : public drill::Exercise {
public:
    enum Variant {
        AskPart = 0,
        AskWhole = 1,
        AskFraction = 2,
        QuickMixed = firstMixedVariant, // "Gemischt ": the mixed questions with less time per page
        Reducing = 4, // "Gemischt (mit Kürzen)": an unreduced fraction of the right value earns a hint
    };
    static constexpr std::array variants { drill::NamedVariant { AskPart, "Berechne den Teil" },
        drill::NamedVariant { AskWhole, "Berechne das Ganze" },
        drill::NamedVariant { AskFraction, "Berechne den Bruchteil" },
        drill::NamedVariant { QuickMixed, "Gemischt " },
        drill::NamedVariant { Reducing, "Gemischt (mit Kürzen)" } };

    // The widest texts a box of the column can show: wholes up to 1300 and parts up to 1170;
    // typed fractions such as 333/1000 still fit.
    static std::vector<std::string> widestTexts(ShareColumn column);
    // The widest reduce hint: that of a typed 333/1000.
    static std::vector<std::string> widestHints();

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
