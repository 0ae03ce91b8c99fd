/*
 * Builds the percentage-share window from a new AnteilProzentExercise, this window's texts and
 * ShareRowsWindow's rows in their percent shape.
 */
#include "windows/AnteilProzentWindow.h"

#include "exercises/shares/AnteilProzent.h"

namespace exercises {

namespace {
// Four visible variants; initialVariant 3 counts from zero, so the window opens on the fourth,
// "Gemischt".
ui::FrameDescription anteilProzentDescription()
{
    return {
        .windowName = QStringLiteral("AnteilProzent"),
        .caption = QStringLiteral("Anteile in Prozent"),
        .titleName = QStringLiteral("Titel"),
        .titleText = QStringLiteral("Anteile in Prozent"),
        .option4Caption = {},
        .variants = { QStringLiteral("Berechne den Teil"), QStringLiteral("Berechne den Grundwert"),
            QStringLiteral("Berechne den Prozentsatz"), QStringLiteral("Gemischt") },
        .variantsVisible = true,
        .initialVariant = 3,
    };
}
} // namespace

AnteilProzentWindow::AnteilProzentWindow(const ui::WindowServices& services, QWidget* parent)
    : ShareRowsWindow(std::make_unique<AnteilProzentExercise>(), services, anteilProzentDescription(),
        ShareShape::Percent, parent)
{
}

} // namespace exercises
