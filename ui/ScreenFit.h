#pragma once

#include <QSize>

class QWidget;

namespace ui {

// A window's content as the window shows it: as it is where the screen has room, and in a
// scroll area no larger than the screen's free area where it has not (a small screen, or a
// large scale factor), so that everything can still be reached.
// The scroll area brings the focused control into view.
// `besides` is what else the window shows above or beside the content, e.g. a menu bar.
QWidget* fittedToScreen(QWidget* content, const QWidget* window, QSize besides = {});

} // namespace ui
