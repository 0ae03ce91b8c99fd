#include "ui/ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {
// What a window manager's frame and title bar take around a window, generously, so that the
// frame fits on the screen as well.
constexpr QSize decoration(16, 48);
// A content of fixed size without a layout of its own has no size hint, only its size.
QSize wantedSize(const QWidget* content) { return content->sizeHint().expandedTo(content->minimumSize()); }

// A scroll area that is no stop for Tab: it follows the focus instead, so that the control a
// pupil tabs or types into is always in view.
QScrollArea* followingScrollArea()
{
    auto* scrolled = new QScrollArea;
    scrolled->setObjectName(QStringLiteral("Bildlauf"));
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, scrolled, [scrolled](QWidget*, QWidget* now) {
        if (now && scrolled->widget() && scrolled->widget()->isAncestorOf(now))
            scrolled->ensureWidgetVisible(now);
    });
    return scrolled;
}
} // namespace

void keepWindowMargins(QWidget* content, const QWidget* window)
{
    if (!content->layout())
        return;
    QStyleOption option;
    option.initFrom(window);
    const auto margin
        = [&](QStyle::PixelMetric side) { return window->style()->pixelMetric(side, &option, window); };
    content->layout()->setContentsMargins(margin(QStyle::PM_LayoutLeftMargin),
        margin(QStyle::PM_LayoutTopMargin), margin(QStyle::PM_LayoutRightMargin),
        margin(QStyle::PM_LayoutBottomMargin));
    content->layout()->activate();
}

QSize roomLeftOnScreen(const QWidget* content, const QWidget* window, QSize besides)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return {};
    return screen->availableGeometry().size() - decoration - besides - wantedSize(content);
}

int scrollBarExtent(const QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

QScrollArea* scrolledInPlace(QWidget* part, QSize size)
{
    auto* scrolled = followingScrollArea();
    if (QWidget* parent = part->parentWidget(); parent && parent->layout())
        delete parent->layout()->replaceWidget(part, scrolled);
    scrolled->setWidget(part);
    scrolled->setFixedSize(size);
    return scrolled;
}

QWidget* fittedToScreen(QWidget* content, const QWidget* window, QSize besides)
{
    keepWindowMargins(content, window);
    const QSize roomLeft = roomLeftOnScreen(content, window, besides);
    if (roomLeft.width() >= 0 && roomLeft.height() >= 0)
        return content;

    const QSize wanted = wantedSize(content);
    const QSize room = wanted + roomLeft;
    auto* scrolled = followingScrollArea();
    content->adjustSize();
    scrolled->setWidget(content);
    // A scroll bar in one direction takes room the other way.
    const int bar = scrollBarExtent(scrolled);
    QSize shown = wanted.boundedTo(room);
    if (wanted.height() > room.height())
        shown.setWidth(std::min(wanted.width() + bar, room.width()));
    if (wanted.width() > room.width())
        shown.setHeight(std::min(wanted.height() + bar, room.height()));
    scrolled->setFixedSize(shown);
    return scrolled;
}

} // namespace ui
