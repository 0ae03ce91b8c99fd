#include "progress/TeacherLook.h"

#include "ui/KeyButton.h"
#include "ui/Labels.h"

namespace progress {

namespace {
constexpr double buttonPointSize = 12;
} // namespace

QPushButton* makeTeacherButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new ui::KeyButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ui::serifFont(buttonPointSize));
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
    window->setAutoFillBackground(true);
}

} // namespace progress
