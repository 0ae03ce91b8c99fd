#include "ui/Labels.h"

#include <QLabel>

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

QFont arialFont(double pointSize, bool bold)
{
    return fontOf(QStringLiteral("Arial"), pointSize, bold);
}

QFont timesFont(double pointSize)
{
    return fontOf(QStringLiteral("Times New Roman"), pointSize, false);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace ui
