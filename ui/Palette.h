#pragma once

#include <QColor>

// The colours the program paints with, each named for what it shows.
namespace ui {

inline const QColor mainWindowGrey(192, 192, 192); // behind the start picture
inline const QColor levelGrey(224, 224, 224); // behind the level of an exercise window
inline const QColor titleBlue(0, 0, 192); // titles and the summary lines

// The time bar and the level show the level in a colour of their own: from red towards violet,
// a step of blue for each level (1 to 7).
inline QColor levelColour(int level)
{
    constexpr int blueStepPerLevel = 40;
    return QColor(255, 0, blueStepPerLevel * (level - 1));
}

} // namespace ui
