/*
 * Builds the "Kürzen / Erweitern" window: a Kuerzen exercise in the shared fraction grid, with the
 * title asking for the given denominator, no variant list and no fourth-difficulty caption.
 */
#include "windows/KuerzenWindow.h"

#include "exercises/fractions/Kuerzen.h"

namespace exercises {

namespace {
ui::FrameDescription kuerzenDescription()
{
    return {
        .windowName = QStringLiteral("kuerzen"),
        .caption = QStringLiteral("Kürzen / Erweitern"),
        .titleName = QStringLiteral("Titel"),
        .titleText = QStringLiteral(" Kürze/Erweitere auf den angegebenen Nenner!"),
        .option4Caption = {},
        .variants = {},
        .variantsVisible = false,
        .initialVariant = 0,
    };
}
} // namespace

// The whole-number boxes are hidden, because these tasks hold plain fractions only.
KuerzenWindow::KuerzenWindow(const ui::WindowServices& services, QWidget* parent)
    : FractionGridWindow(
        std::make_unique<KuerzenExercise>(), services, kuerzenDescription(), WholeNumbers::Hidden, parent)
{
}

} // namespace exercises
