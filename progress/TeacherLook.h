#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// How the teacher's windows look: the program's light yellow behind them and its buttons.
namespace progress {

inline const QColor lightYellow(255, 255, 192);

// The font of the teacher's windows' labels and choices.
QFont teacherTextFont();

// A named button that Enter presses as well as Space, in the teacher's windows' font and colour.
QPushButton* makeTeacherButton(QWidget* parent, const QString& name, const QString& caption);

// The window's title, large and in the program's blue, named "lblTitel".
QLabel* makeTeacherTitle(QWidget* parent, const QString& title);

// Paints the window's background light yellow.
void paintTeacherWindow(QWidget* window);

} // namespace progress
