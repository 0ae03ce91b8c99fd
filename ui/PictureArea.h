#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace ui {

// A drawing area in the manner of a picture box: a background, an optional picture and lines
// of text printed over them, each at the text position of its moment, in the font and colour
// set before. The printed lines are kept, so a test reads what the pupil sees.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    struct PrintedLine {
        QString text;
        QFont font;
        QColor colour;
        QPoint position; // top left of the line
    };

    // Paints the picture into an area of the given size.
    using Picture = std::function<void(QPainter&, QSize)>;

    explicit PictureArea(const QColor& background, QWidget* parent = nullptr);

    void setPicture(Picture picture);
    // Removes the printed text; the text position returns to the top left.
    void clear();
    void setPrintFont(const QFont& font) { font_ = font; }
    QFont printFont() const { return font_; }
    void setTextColour(const QColor& colour) { colour_ = colour; }
    void setTextPosition(QPoint position) { position_ = position; }
    // Prints at the text position, then moves it to the start of the next line.
    void printLine(const QString& text);

    const std::vector<PrintedLine>& printedLines() const { return lines_; }
    // Where the line's text stands in the area.
    QRect lineRect(const PrintedLine& line) const;
    QStringList printedTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void linesChanged();

    Picture picture_;
    std::vector<PrintedLine> lines_;
    QFont font_;
    QColor colour_ = Qt::black;
    QPoint position_;
};

} // namespace ui
