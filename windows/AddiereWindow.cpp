/*
 * Builds the add-and-subtract window from a new AddiereExercise, this window's fixed texts and
 * OperandRowsWindow's rows.
 */
#include "windows/AddiereWindow.h"

#include "exercises/operands/Addiere.h"

namespace exercises {

namespace {
// The title goes to `Text3`; both variants stay hidden and the window starts on variant 0,
// positive numbers only.
ui::FrameDescription addiereDescription()
{
    return {
        .windowName = QStringLiteral("Addiere"),
        .caption = QStringLiteral("Addieren und Subtrahieren"),
        .titleName = QStringLiteral("Text3"),
        .titleText = QStringLiteral("Addieren und Subtrahieren"),
        .option4Caption = {},
        .variants = { QStringLiteral("nur positive Zahlen"), QStringLiteral("mit negativen Zahlen") },
        .variantsVisible = false,
        .initialVariant = 0,
    };
}
} // namespace

AddiereWindow::AddiereWindow(const ui::WindowServices& services, QWidget* parent)
    : OperandRowsWindow(std::make_unique<AddiereExercise>(), services, addiereDescription(), parent)
{
}

} // namespace exercises
