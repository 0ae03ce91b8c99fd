/*
 * Shows the share of page time left as the height of a coloured bar hanging in a white frame, and
 * reports that share in whole percent to screen readers as a progress value. The first TimeBar
 * built installs a factory that wraps each TimeBar in TimeBarAccessible, which reads
 * percentLeft(). display() keeps its inputs so that fitHeight() can redraw them at a new frame
 * height.
 */
#include "ui/TimeBar.h"

#include "ui/Labels.h"
#include "ui/Palette.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr int twipsPerPixel = 15;
// At 15 twips per pixel the full bar is 220 pixels high.
constexpr float fullBarHeight = 3300.0f; // twips
constexpr int barWidth = 36;
const QString spokenName = QStringLiteral("Zeit");

// Tells screen readers how much of the page time is left, as a value from 0 to 100.
class TimeBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimeBarAccessible(TimeBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar, spokenName)
    {
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QStringLiteral("%1 %").arg(bar().percentLeft());
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return bar().percentLeft(); }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // widget() is the TimeBar given to the constructor, which only timeBarInterface calls, so the
    // cast holds.
    const TimeBar& bar() const { return *static_cast<const TimeBar*>(widget()); }
};

QAccessibleInterface* timeBarInterface(const QString& className, QObject* object)
{
    // Exact class-name match; returning nullptr lets Qt ask its other factories.
    if (className == QLatin1String(TimeBar::staticMetaObject.className()))
        return new TimeBarAccessible(static_cast<TimeBar*>(object));
    return nullptr;
}
} // namespace

int twipsToPixels(double twips) { return static_cast<int>(std::nearbyint(twips / twipsPerPixel)); }

namespace {
int fullBarPixels() { return twipsToPixels(fullBarHeight); }
} // namespace

TimeBar::TimeBar(QWidget* parent)
    : QFrame(parent)
    , bar_(new QWidget(this))
{
    // The static is initialised once per process, so later TimeBars never install the factory
    // again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(timeBarInterface);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(spokenName);
    setToolTip(QStringLiteral("Zeitbalken"));
    setFrameShape(QFrame::NoFrame);
    paintWhite(this);
    setFixedSize(barWidth, fullBarPixels());
    bar_->setObjectName(QStringLiteral("Zeitbalken"));
    bar_->setAutoFillBackground(true);
    display(1, 1);
}

void TimeBar::display(double timeLeft, int colourLevel)
{
    // In single precision, as the bar's height has always been worked out.
    timeLeft_ = timeLeft;
    colourLevel_ = colourLevel;
    const float heightInTwips = static_cast<float>(timeLeft * fullBarHeight);
    // E.g. timeLeft 0.5 gives 1650 twips and 110 pixels; a negative share gives an empty bar.
    int pixels = std::max(0, twipsToPixels(heightInTwips));
    // After fitHeight() the pixels are scaled to the frame: with height 176, 110 becomes 110 * 176
    // / 220 = 88.
    if (height() != fullBarPixels())
        pixels = static_cast<int>(std::nearbyint(static_cast<double>(pixels) * height() / fullBarPixels()));
    bar_->setGeometry(0, 0, width(), pixels);
    const int percent
        = std::clamp(static_cast<int>(std::nearbyint(100 * heightInTwips / fullBarHeight)), 0, 100);
    // The event goes out only when the whole percent changes and a screen reader is active.
    if (percent != percentLeft_) {
        percentLeft_ = percent;
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent changed(this, percentLeft_);
            QAccessible::updateAccessibility(&changed);
        }
    }
    QPalette fill = bar_->palette();
    fill.setColor(QPalette::Window, levelColour(colourLevel));
    bar_->setPalette(fill);
}

void TimeBar::fitHeight(int pixels)
{
    // Capped at the full 220 pixels; display() then rescales the bar from the stored values.
    setFixedHeight(std::min(pixels, fullBarPixels()));
    display(timeLeft_, colourLevel_);
}

} // namespace ui
