#pragma once

#include <QPixmap>

namespace ui {

// The pictures of the right and wrong marks, 32 by 32 device-independent pixels, drawn once
// for the screen's pixel ratio.
QPixmap rightMarkPicture();
QPixmap wrongMarkPicture();

} // namespace ui
