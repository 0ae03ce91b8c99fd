#pragma once

#include "drill/Exercise.h"
#include "exercises/shares/Shares.h"

#include <array>
#include <string>
#include <vector>

namespace exercises {

// Shares in percent: "p % von G ergibt T" with two of p, G and T shown and the third asked,
// the question fixed by the variant or, in "Gemischt", drawn for each row.
class AnteilProzentExercise final : public drill::Exercise {
public:
    enum Variant { AskPart = 0, AskWhole = 1, AskPercentage = 2, Mixed = firstMixedVariant };
    static constexpr std::array variants { drill::NamedVariant { AskPart, "Berechne den Teil" },
        drill::NamedVariant { AskWhole, "Berechne den Grundwert" },
        drill::NamedVariant { AskPercentage, "Berechne den Prozentsatz" },
        drill::NamedVariant { Mixed, "Gemischt" } };

    // The widest texts a box of the column can show: the largest whole (5000..15000 at
    // difficulty 3) and the fixed "% von". The columns share one size.
    static std::vector<std::string> widestTexts(ShareColumn column);

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
