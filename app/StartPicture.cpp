#include "app/StartPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace app {

namespace {
const QColor boardGreen(34, 84, 61);
const QColor boardDarkGreen(22, 58, 42);
const QColor frameBrown(120, 78, 40);
const QColor chalk(240, 240, 225, 170);
const QColor zorpelYellow(255, 204, 72);
const QColor zorpelOrange(240, 140, 40);
const QColor cheekPink(250, 140, 150, 160);
// Zorpel stands low on the right, below the band of the farewell that is written over the
// picture when the program ends.
constexpr double zorpelRadius = 0.115; // of the picture's height
constexpr double antennaTop = 1.65; // of the radius, above the centre
constexpr double armSpan = 1.0; // the body is the widest part

QPointF zorpelCentre(QSizeF size) { return { size.width() * 0.8, size.height() * 0.72 }; }

struct ChalkSum {
    QPointF at; // as fractions of the picture's width and height
    const char* text;
    double angle;
};

// Kept clear of the band where the title, the farewell and the credit are written.
constexpr std::array<ChalkSum, 6> chalkSums { {
    { { 0.05, 0.34 }, "3,5 + 1,25 = 4,75", -4 },
    { { 0.08, 0.60 }, "\u00BE = 0,75 = 75 %", 3 },
    { { 0.40, 0.66 }, "12 \u00B7 0,5 = 6", -2 },
    { { 0.06, 0.76 }, "2/4 = 1/2", 5 },
    { { 0.40, 0.33 }, "1 m = 100 cm", 4 },
    { { 0.36, 0.80 }, "7,2 : 8 = 0,9", -5 },
} };

void drawBoard(QPainter& painter, QRectF area)
{
    painter.fillRect(area, frameBrown);
    const QRectF board = area.adjusted(10, 10, -10, -10);
    // Top to bottom: a vertical gradient fills line by line, which keeps start-up short.
    QLinearGradient shade(board.topLeft(), board.bottomLeft());
    shade.setColorAt(0, boardGreen);
    shade.setColorAt(1, boardDarkGreen);
    painter.fillRect(board, shade);
}

// The chalk and Zorpel's signs use the application's font: the menu needs it anyway, so the
// picture loads no font file of its own at start-up.
void drawChalkSums(QPainter& painter, QSizeF size)
{
    QFont font;
    font.setPixelSize(static_cast<int>(size.height() / 19));
    painter.setFont(font);
    painter.setPen(chalk);
    for (const ChalkSum& sum : chalkSums) {
        painter.save();
        painter.translate(sum.at.x() * size.width(), sum.at.y() * size.height());
        painter.rotate(sum.angle);
        painter.drawText(QPointF(0, 0), QString::fromUtf8(sum.text));
        painter.restore();
    }
}

// Zorpel, centred on the given point: a round body with antennae ending in a plus and an
// equals sign, big eyes and a wide smile.
void drawZorpel(QPainter& painter, QPointF centre, double radius)
{
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(zorpelOrange.darker(140), radius * 0.05, Qt::SolidLine, Qt::RoundCap));

    for (const double side : { -1.0, 1.0 }) {
        const QPointF tip(side * radius * 0.55, -radius * 1.45);
        painter.drawLine(QPointF(side * radius * 0.3, -radius * 0.85), tip);
        painter.setBrush(zorpelOrange);
        painter.drawEllipse(tip, radius * 0.2, radius * 0.2);
        QFont sign;
        sign.setPixelSize(static_cast<int>(radius * 0.3));
        sign.setBold(true);
        painter.setFont(sign);
        painter.save();
        painter.setPen(Qt::white);
        const QRectF signBox(tip - QPointF(radius * 0.2, radius * 0.2), QSizeF(radius * 0.4, radius * 0.4));
        painter.drawText(signBox, Qt::AlignCenter, side < 0 ? QStringLiteral("+") : QStringLiteral("="));
        painter.restore();
    }

    QRadialGradient body(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    body.setColorAt(0, zorpelYellow.lighter(120));
    body.setColorAt(1, zorpelOrange);
    painter.setBrush(body);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    for (const double side : { -1.0, 1.0 }) {
        const QPointF eye(side * radius * 0.35, -radius * 0.2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye, radius * 0.24, radius * 0.28);
        painter.setBrush(QColor(30, 30, 60));
        painter.drawEllipse(
            eye + QPointF(side * -radius * 0.04, radius * 0.05), radius * 0.11, radius * 0.13);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye + QPointF(-radius * 0.06, -radius * 0.04), radius * 0.04, radius * 0.04);
        painter.setBrush(cheekPink);
        painter.drawEllipse(QPointF(side * radius * 0.62, radius * 0.25), radius * 0.14, radius * 0.09);
    }

    QPainterPath smile;
    smile.moveTo(-radius * 0.4, radius * 0.25);
    smile.quadTo(0, radius * 0.75, radius * 0.4, radius * 0.25);
    painter.setPen(QPen(QColor(120, 40, 20), radius * 0.07, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
    painter.restore();
}
} // namespace

QRectF zorpelArea(QSizeF size)
{
    const double radius = size.height() * zorpelRadius;
    const QPointF centre = zorpelCentre(size);
    return QRectF(centre.x() - armSpan * radius, centre.y() - antennaTop * radius, 2 * armSpan * radius,
        (antennaTop + 1) * radius);
}

void paintStartPicture(QPainter& painter, QSize size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    drawBoard(painter, area);
    drawChalkSums(painter, area.size());
    drawZorpel(painter, zorpelCentre(area.size()), area.height() * zorpelRadius);
    painter.restore();
}

QImage renderProgramIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    drawZorpel(painter, QPointF(size / 2.0, size * 0.62), size * 0.3);
    return icon;
}

QIcon drawWindowIcon()
{
    constexpr std::array sizes { 16, 24, 32, 48, 64 };
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(QPixmap::fromImage(renderProgramIcon(size)));
    return icon;
}

} // namespace app
