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
// The content's layout keeps the margins it would have as the window's own layout, so the
// window looks the same whether or not it scrolls.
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
} // namespace

QWidget* fittedToScreen(QWidget* content, const QWidget* window, QSize besides)
{
    keepWindowMargins(content, window);
    const QScreen* screen = window->screen();
    // A content of fixed size without a layout of its own has no size hint, only its size.
    const QSize wanted = content->sizeHint().expandedTo(content->minimumSize());
    if (!screen)
        return content;
    const QSize room = screen->availableGeometry().size() - decoration - besides;
    if (wanted.width() <= room.width() && wanted.height() <= room.height())
        return content;

    auto* scrolled = new QScrollArea;
    scrolled->setObjectName(QStringLiteral("Bildlauf"));
    scrolled->setFrameShape(QFrame::NoFrame);
    // The area itself is no stop for Tab; it follows the focus instead, so that the control a
    // pupil tabs or types into is always in view.
    scrolled->setFocusPolicy(Qt::NoFocus);
    QObject::connect(qApp, &QApplication::focusChanged, scrolled, [scrolled](QWidget*, QWidget* now) {
        if (now && scrolled->widget() && scrolled->widget()->isAncestorOf(now))
            scrolled->ensureWidgetVisible(now);
    });
    content->adjustSize();
    scrolled->setWidget(content);
    // A scroll bar in one direction takes room the other way.
    const int bar = scrolled->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrolled);
    QSize shown = wanted.boundedTo(room);
    if (wanted.height() > room.height())
        shown.setWidth(std::min(wanted.width() + bar, room.width()));
    if (wanted.width() > room.width())
        shown.setHeight(std::min(wanted.height() + bar, room.height()));
    scrolled->setFixedSize(shown);
    return scrolled;
}

} // namespace ui
