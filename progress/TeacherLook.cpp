/*
 * Builds the shared look of the teacher's windows from the ui helpers: one size for text, a larger
 * serif size for buttons and the largest for the title.
 */
#include "progress/TeacherLook.h"

#include "ui/KeyButton.h"
#include "ui/Labels.h"
#include "ui/Palette.h"

namespace progress {

namespace {
constexpr double textPointSize = 10;
constexpr double buttonPointSize = 12;
constexpr double titlePointSize = 18;
} // namespace

QFont teacherTextFont() { return ui::sansFont(textPointSize); }

QLabel* makeTeacherTitle(QWidget* parent, const QString& title)
{
    return ui::makeLabel(
        parent, QStringLiteral("lblTitel"), title, ui::sansFont(titlePointSize), ui::titleBlue);
}

QPushButton* makeTeacherButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new ui::KeyButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ui::serifFont(buttonPointSize));
    // Copies the button's palette and changes only the Button role, so every other role keeps the
    // style's colour.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, lightYellow);
    button->setPalette(palette);
    return button;
}

void paintTeacherWindow(QWidget* window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, lightYellow);
    window->setPalette(palette);
    // A plain QWidget does not fill its Window colour unless asked to, so without this the yellow
    // would not show.
    window->setAutoFillBackground(true);
}

} // namespace progress
