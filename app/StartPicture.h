#pragma once

#include <QIcon>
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

// Zorpel's face for the window's title bar.
QIcon drawWindowIcon();

} // namespace app
