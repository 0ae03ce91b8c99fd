#include "ui/PictureArea.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace ui {

PictureArea::PictureArea(const QColor& background, QWidget* parent)
    : QWidget(parent)
    , font_(this->font())
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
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
    update();
}

void PictureArea::printLine(const QString& text)
{
    lines_.push_back({ text, font_, colour_, position_ });
    position_ = QPoint(0, position_.y() + QFontMetrics(font_, this).lineSpacing());
    update();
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
        painter.drawText(line.position + QPoint(0, painter.fontMetrics().ascent()), line.text);
    }
}

} // namespace ui
