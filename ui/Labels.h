#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

class QLabel;
class QWidget;

namespace ui {

// The program's two type faces: Arial for texts and controls, Times New Roman for the figures of
// some tasks (Liberation Sans and Serif stand in for them where they are missing).
QFont sansFont(double pointSize, bool bold = false);
QFont serifFont(double pointSize);

// A named label in the given font and text colour.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
    const QColor& colour = Qt::black);

// Fills the control's background white, as the numbers given on a page stand.
void paintWhite(QWidget* control);

// The name of a control of an indexed array: "Zahl1" and 2 give `Zahl1_2`.
QString indexedName(const QString& name, int index);

// A control that comes and goes keeps its room, so that its neighbours never move.
void keepRoomWhenHidden(QWidget* control);

// Sets a control's text only when it differs, so that an unchanged text neither repaints nor
// makes a screen reader speak again.
template <typename Control> void setTextIfChanged(Control* control, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    if (control->text() != shown)
        control->setText(shown);
}

// Makes a label or answer box at least wide enough to show each of the texts whole in its
// own font, so that no number is ever cut off.
void reserveWidthFor(QWidget* control, const QStringList& widestTexts);

} // namespace ui
