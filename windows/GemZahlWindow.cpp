/*
 * Builds the "Gemischte Zahlen" window: a GemZahl exercise in the shared fraction grid, with its
 * whole-number boxes shown, no variant list and no fourth-difficulty caption.
 */
#include "windows/GemZahlWindow.h"

#include "exercises/fractions/GemZahl.h"

namespace exercises {

namespace {
ui::FrameDescription gemZahlDescription()
{
    return {
        .windowName = QStringLiteral("GemZahl"),
        .caption = QStringLiteral("Gemischte Zahlen"),
        .titleName = QStringLiteral("Titel"),
        .titleText = QStringLiteral("      Gemischte Zahlen"),
        .option4Caption = {},
        .variants = {},
        .variantsVisible = false,
        .initialVariant = 0,
    };
}
} // namespace

// Whole numbers stay shown here, because each mixed number has a whole part.
GemZahlWindow::GemZahlWindow(const ui::WindowServices& services, QWidget* parent)
    : FractionGridWindow(
        std::make_unique<GemZahlExercise>(), services, gemZahlDescription(), WholeNumbers::Shown, parent)
{
}

} // namespace exercises
