/*
 * Builds the window for shares written as fractions from a new AnteilBruchExercise, this window's
 * texts and ShareRowsWindow's rows in their fraction shape.
 */
#include "windows/AnteilBruchWindow.h"

#include "exercises/shares/AnteilBruch.h"

namespace exercises {

namespace {
// Five visible variants; the starting one is named by the exercise itself, so it follows that
// constant rather than a position in this list.
ui::FrameDescription anteilBruchDescription()
{
    return {
        .windowName = QStringLiteral("AnteilBruch"),
        .caption = QStringLiteral("Anteil als Bruch"),
        .titleName = QStringLiteral("Titel"),
        .titleText = QStringLiteral("Anteil als Bruch"),
        .option4Caption = {},
        // "Gemischt " keeps its trailing blank.
        .variants = { QStringLiteral("Berechne den Teil"), QStringLiteral("Berechne das Ganze"),
            QStringLiteral("Berechne den Bruchteil"), QStringLiteral("Gemischt "),
            QStringLiteral("Gemischt (mit Kürzen)") },
        .variantsVisible = true,
        .initialVariant = AnteilBruchExercise::quickMixedVariant,
    };
}
} // namespace

AnteilBruchWindow::AnteilBruchWindow(const ui::WindowServices& services, QWidget* parent)
    : ShareRowsWindow(std::make_unique<AnteilBruchExercise>(), services, anteilBruchDescription(),
        ShareShape::Fraction, parent)
{
}

} // namespace exercises
