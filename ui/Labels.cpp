/*
 * Provides the shared font, label and sizing helpers of the windows. Fonts are built from a family
 * name, a point size and a weight. reserveWidthFor measures the widest of the given texts in a
 * control's own font, adds what a line edit's style or a label's margins and frame need around
 * them, and widens the control's limits to that.
 */
#include "ui/Labels.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ui {

namespace {
QFont fontOf(const QString& family, double pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
} // namespace

QFont sansFont(double pointSize, bool bold) { return fontOf(QStringLiteral("Arial"), pointSize, bold); }

QFont serifFont(double pointSize) { return fontOf(QStringLiteral("Times New Roman"), pointSize, false); }

QLabel* makeLabel(
    QWidget* parent, const QString& name, const QString& text, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

namespace {
// The widest advance of all texts in the control's current font; 0 for an empty list.
int textWidth(const QWidget& control, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, control.fontMetrics().horizontalAdvance(text));
    return widest;
}

// The width a line edit needs around its text: the style's frame and the edit's own margins.
int lineEditWidth(const QLineEdit& box, int textWidth)
{
    constexpr int innerMargin = 2; // QLineEdit keeps this much on each side of its text
    const QMargins margins = box.textMargins();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth
        = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    // Text width plus QLineEdit's inner margin on both sides plus the box's text margins, one font
    // height tall; sizeFromContents then adds the style's frame, whose width is 0 for a frameless
    // box.
    const QSize content(
        textWidth + 2 * innerMargin + margins.left() + margins.right() + 1, box.fontMetrics().height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &box).width();
}
} // namespace

QString indexedName(const QString& name, int index)
{
    return name + QLatin1Char('_') + QString::number(index);
}

void keepRoomWhenHidden(QWidget* control)
{
    QSizePolicy keepRoom = control->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    control->setSizePolicy(keepRoom);
}

void paintWhite(QWidget* control)
{
    control->setAutoFillBackground(true);
    QPalette white = control->palette();
    white.setColor(QPalette::Window, Qt::white);
    control->setPalette(white);
}

void reserveWidthFor(QWidget* control, const QStringList& widestTexts)
{
    const int needed = textWidth(*control, widestTexts);
    int width = needed;
    // Any other widget takes only the bare text width.
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        width = lineEditWidth(*box, needed);
    else if (const auto* label = qobject_cast<const QLabel*>(control))
        width = needed + 2 * (label->margin() + label->frameWidth()) + label->contentsMargins().left()
            + label->contentsMargins().right();
    // The limits are only ever raised: a wider minimum already set stays, and a maximum below the
    // text width is lifted so that the minimum can hold.
    if (control->minimumWidth() < width)
        control->setMinimumWidth(width);
    if (control->maximumWidth() < width)
        control->setMaximumWidth(width);
}

} // namespace ui
