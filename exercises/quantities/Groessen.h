#pragma once

#include "drill/Exercise.h"

#include <array>

namespace exercises {

// Converting quantities: nine variants, the first five single conversions (45 cm = ? m), the
// others quantities in two units in the frame rows (3 h 25 Min = ? Min, 3 m 25 cm = ? cm).
class GroessenExercise final : public drill::Exercise {
public:
    enum Variant {
        Lengths = 0,
        Areas = 1,
        Volumes = 2,
        Masses = 3,
        AnyQuantity = 4, // lengths, areas and volumes, drawn row by row
        Times = 5,
        MixedLengths = 6,
        MixedAreas = 7,
        MixedVolumes = 8,
    };
    static constexpr std::array variants { drill::NamedVariant { Lengths, "Längen" },
        drill::NamedVariant { Areas, "Flächen" }, drill::NamedVariant { Volumes, "Volumen" },
        drill::NamedVariant { Masses, "Masse (kg)" },
        drill::NamedVariant { AnyQuantity, "Länge, Fläche, Volumen" },
        drill::NamedVariant { Times, "Zeiten" }, drill::NamedVariant { MixedLengths, "gem. Größen (Längen)" },
        drill::NamedVariant { MixedAreas, "gem. Größen (Flächen)" },
        drill::NamedVariant { MixedVolumes, "gem. Größen (Volumen)" } };

    const drill::WindowSettings& settings() const override;
    drill::Page generatePage(drill::Selection selection, drill::RandomSource& random) const override;
    int openingBox(const drill::Page& page, int row) const override;
    drill::Verdict judge(
        const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const override;
};

} // namespace exercises
