#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace ui {

// A window's content as the window shows it: as it is where the screen has room, and in a
// scroll area no larger than the screen's free area where it has not (a small screen, or a
// large scale factor), so that everything can still be reached.
// The scroll area brings the focused control into view.
// `besides` is what else the window shows above or beside the content, e.g. a menu bar.
QWidget* fittedToScreen(QWidget* content, const QWidget* window, QSize besides = {});

// The content's layout keeps the margins it would have as the window's own layout, so the
// window looks the same whether or not it scrolls.
void keepWindowMargins(QWidget* content, const QWidget* window);

// The room `content` would leave on the free area of `window`'s screen, in each direction:
// negative where it is too large. `besides` as above.
QSize roomLeftOnScreen(const QWidget* content, const QWidget* window, QSize besides = {});

// `part` shown `size` large in a scroll area that takes its place in its parent's layout and
// brings the focused control into view.
QScrollArea* scrolledInPlace(QWidget* part, QSize size);

// The width of a vertical scroll bar, which is the height of a horizontal one.
int scrollBarExtent(const QWidget* widget);

} // namespace ui
