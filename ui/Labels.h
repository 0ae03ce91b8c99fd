#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace ui {

// The program's two type faces (Liberation Sans and Serif stand in for them where they are missing).
QFont arialFont(double pointSize, bool bold = false);
QFont timesFont(double pointSize);

// A named label in the given font and text colour.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
    const QColor& colour = Qt::black);

// Fills the control's background white, as the numbers given on a page stand.
void paintWhite(QWidget* control);

// Makes a label or answer box at least wide enough to show each of the texts whole in its
// own font, so that no number is ever cut off.
void reserveWidthFor(QWidget* control, const QStringList& widestTexts);

} // namespace ui
