/*
 * Keeps a list of printed lines, each with the font, colour and position that were current when
 * printLine ran, and on every paint draws the optional picture and then each line in order. Every
 * change to the list goes through linesChanged. It tells accessibility clients that the children
 * were reordered and schedules a repaint, so a screen reader rereads the lines that
 * PictureAreaAccessible exposes.
 */
#include "ui/PictureArea.h"

#include "ui/PictureAreaAccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace ui {

PictureArea::PictureArea(const QColor& background, QWidget* parent)
    : QWidget(parent)
    , font_(this->font())
{
    // Without auto-fill, the Window colour set in the palette would never be painted behind the
    // picture.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    PictureAreaAccessible::install();
}

// Screen readers learn that the lines they may have read are others now.
void PictureArea::linesChanged()
{
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
    update();
}

void PictureArea::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureArea::clear()
{
    lines_.clear();
    position_ = {};
    linesChanged();
}

void PictureArea::printLine(const QString& text)
{
    lines_.push_back({ text, font_, colour_, position_ });
    // The next line starts at x 0, one line spacing lower, whatever x this one had: with a spacing
    // of 16, a line at (40, 0) sends the next to (0, 16).
    position_ = QPoint(0, position_.y() + QFontMetrics(font_, this).lineSpacing());
    linesChanged();
}

QRect PictureArea::lineRect(const PrintedLine& line) const
{
    const QFontMetrics metrics(line.font, this);
    return QRect(line.position, QSize(metrics.horizontalAdvance(line.text), metrics.height()));
}

QStringList PictureArea::printedTexts() const
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines_.size()));
    for (const PrintedLine& line : lines_)
        texts << line.text;
    return texts;
}

void PictureArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_)
        picture_(painter, size());
    for (const PrintedLine& line : lines_) {
        painter.setFont(line.font);
        painter.setPen(line.colour);
        // drawText takes a baseline, so the ascent is added to the stored top left; lineRect uses
        // the same top left, so its rectangle covers the drawn text.
        painter.drawText(line.position + QPoint(0, painter.fontMetrics().ascent()), line.text);
    }
}

} // namespace ui
