#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace app {

// The start picture of the main window: Zorpel, a cheerful little creature, in front of a
// school board full of sums. Painted afresh whenever the window is painted: the program carries
// no image files, and holds no copy of the picture beside the window's own.
void paintStartPicture(QPainter& painter, QSize size);

// Where Zorpel stands in a picture of the given size, antennae included.
QRectF zorpelArea(QSizeF size);

// Zorpel's face, size pixels square on a transparent ground: one drawing for every size, so the
// title bar, the task bar and the icon files of the installed program all show the same face.
QImage renderProgramIcon(int size);

// Zorpel's face for the windows' title bars, drawn at 16 to 64 pixels so it stays sharp up to
// twice the normal scale; launchers and task bars take the installed icon files instead.
QIcon drawWindowIcon();

} // namespace app
