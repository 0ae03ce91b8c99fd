#pragma once

#include <Qt>

namespace ui {

// The frame of every window of the program: a title, minimise and close, and no maximise, as
// each window keeps one size.
inline constexpr Qt::WindowFlags fixedWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace ui
