/*
 * Builds the "Multiplizieren und Dividieren" window on the operand-row frame. Its title goes into
 * the label Text3, it adds a fourth difficulty captioned "große Zahlen", and it shows no variant
 * list.
 */
#include "windows/MultipliziereWindow.h"

#include "exercises/operands/Multipliziere.h"

namespace exercises {

namespace {
ui::FrameDescription multipliziereDescription()
{
    return {
        .windowName = QStringLiteral("Multipliziere"),
        .caption = QStringLiteral("Multiplizieren und Dividieren"),
        .titleName = QStringLiteral("Text3"),
        .titleText = QStringLiteral("Multiplizieren und Dividieren"),
        .option4Caption = QStringLiteral("große Zahlen"),
        .variants = {},
        .variantsVisible = false,
        .initialVariant = 0,
    };
}
} // namespace

MultipliziereWindow::MultipliziereWindow(const ui::WindowServices& services, QWidget* parent)
    : OperandRowsWindow(
        std::make_unique<MultipliziereExercise>(), services, multipliziereDescription(), parent)
{
}

} // namespace exercises
