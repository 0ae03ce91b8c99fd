#include "ui/KeyButton.h"

#include <QKeyEvent>
#include <QPainter>

namespace ui {

namespace {
constexpr int focusInset = 4;
constexpr qreal focusPenWidth = 2;
} // namespace

KeyButton::KeyButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void KeyButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The style's own focus frame is too faint to find at a glance, so a dashed frame is drawn
// inside the button's edge.
void KeyButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), focusPenWidth, Qt::DashLine);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(focusInset, focusInset, -focusInset, -focusInset));
}

} // namespace ui
