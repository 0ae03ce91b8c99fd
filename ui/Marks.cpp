/*
 * Draws the right and wrong marks as antialiased strokes five units wide in a 32-unit square on a
 * transparent pixmap. Each picture is painted once, on its first request, and returned from then
 * on.
 */
#include "ui/Marks.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {
constexpr int markSize = 32;

// Drawn for the screen's pixel ratio, so that the marks stay sharp on a scaled screen.
QPixmap drawMark(const QColor& colour, const QPainterPath& stroke)
{
    // The ratio is read only on that first call; at ratio 2 the pixmap holds 64×64 device pixels
    // but still takes 32×32 in layout.
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap picture(QSize(markSize, markSize) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(stroke);
    return picture;
}
} // namespace

QPixmap rightMarkPicture()
{
    static const QPixmap picture = [] {
        QPainterPath tick;
        tick.moveTo(5, 17);
        tick.lineTo(13, 26);
        tick.lineTo(27, 6);
        return drawMark(QColor(0, 150, 0), tick);
    }();
    return picture;
}

QPixmap wrongMarkPicture()
{
    static const QPixmap picture = [] {
        QPainterPath cross;
        cross.moveTo(7, 7);
        cross.lineTo(25, 25);
        cross.moveTo(25, 7);
        cross.lineTo(7, 25);
        return drawMark(QColor(210, 0, 0), cross);
    }();
    return picture;
}

} // namespace ui
