#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

namespace app {

// Where the main window's frame stood when the program last ended. It is kept in the user's
// configuration folder ($XDG_CONFIG_HOME/mathezorpel/mathezorpel.conf), not in mzorpel.ini, which
// the working directory holds and which may be shared.
std::optional<QPoint> lastWindowPlace();
void keepWindowPlace(QPoint frameTopLeft);

// Whether a frame standing there can be reached on one of the screens now attached: its title bar,
// the top of the frame, lies on one of the screens' areas. A place from a screen since removed is
// not used.
bool isOnAScreen(QRect frame, const QList<QRect>& screenAreas);

} // namespace app
