/*
 * Keeps the main window's frame position in a per-user native settings store. It also checks
 * whether a remembered position still leaves a grabbable title bar on one of the screens.
 */
#include "app/WindowPlace.h"

#include <QSettings>

#include <algorithm>

namespace app {

namespace {
const QString placeKey = QStringLiteral("Hauptseite/position");
// Enough of the title bar to be grabbed with the mouse.
constexpr int titleBarGrip = 20;

const QString folderAndFile = QStringLiteral("mathezorpel");
} // namespace

std::optional<QPoint> lastWindowPlace()
{
    const QVariant kept
        = QSettings(QSettings::NativeFormat, QSettings::UserScope, folderAndFile, folderAndFile)
              .value(placeKey);
    // A missing key gives an invalid QVariant, which cannot convert, so a first run yields no
    // place.
    if (!kept.canConvert<QPoint>())
        return std::nullopt;
    return kept.toPoint();
}

void keepWindowPlace(QPoint frameTopLeft)
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, folderAndFile, folderAndFile)
        .setValue(placeKey, frameTopLeft);
}

bool isOnAScreen(QRect frame, const QList<QRect>& screenAreas)
{
    // The strip tested is at most 80 wide and 20 high: a 50-wide frame at (10, 5) tests (10, 5,
    // 50, 20). It must lie wholly inside a single area, so a strip straddling two screens fails.
    const QRect titleBar(frame.topLeft(), QSize(std::min(frame.width(), titleBarGrip * 4), titleBarGrip));
    return std::any_of(screenAreas.begin(), screenAreas.end(),
        [&titleBar](const QRect& area) { return area.contains(titleBar); });
}

} // namespace app
