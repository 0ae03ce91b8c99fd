#include "ui/TimeBar.h"

#include <cmath>

namespace ui {

namespace {
constexpr int twipsPerPixel = 15;
constexpr int barWidth = 36;
} // namespace

int twipsToPixels(double twips)
{
    return static_cast<int>(std::nearbyint(twips / twipsPerPixel));
}

TimeBar::TimeBar(QWidget* parent)
    : QFrame(parent)
    , bar_(new QWidget(this))
{
    setObjectName(QStringLiteral("Picture1"));
    setToolTip(QStringLiteral("Zeitbalken"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedSize(barWidth, twipsToPixels(drill::fullBarHeight));
    bar_->setObjectName(QStringLiteral("Zeitbalken"));
    bar_->setAutoFillBackground(true);
    display(drill::fullBarHeight, { 255, 0, 0 });
}

void TimeBar::display(float heightInTwips, drill::Rgb colour)
{
    bar_->setGeometry(0, 0, width(), std::max(0, twipsToPixels(heightInTwips)));
    QPalette fill = bar_->palette();
    fill.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    bar_->setPalette(fill);
}

} // namespace ui
