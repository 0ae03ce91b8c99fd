#pragma once

#include <QMetaObject>

namespace ui {

// Makes screen readers present the widgets of this class as windows. A top-level widget of its
// own is a client area to them otherwise, and its title is said without telling that a window
// opened.
void presentAsWindow(const QMetaObject& windowClass);

} // namespace ui
