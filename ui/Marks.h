#pragma once

#include <QPixmap>

namespace ui {

// The pictures of the right and wrong marks, drawn once.
QPixmap rightMarkPicture();
QPixmap wrongMarkPicture();

} // namespace ui
