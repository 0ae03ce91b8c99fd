#pragma once

#include "Fakes.h"
#include "ui/ExerciseWindow.h"
#include "windows/Catalogue.h"

#include <QScrollArea>

#include <memory>
#include <vector>

namespace testing_support {

// Services for a window under test: a set clock and, by default, seeded draws so that
// whole rounds can be played; a test that needs exact draws scripts them instead.
struct WindowTestServices {
    ManualClock clock;
    FixedDate date;
    drill::Session session;
    RecordingSink scores;
    std::uint64_t seed = 7;
    std::function<std::unique_ptr<drill::RandomSource>()> makeRandom
        = [this] { return std::make_unique<drill::MersenneRandom>(seed); };

    ui::WindowServices forWindow()
    {
        return { clock, date, session, scores, [this] { return makeRandom(); } };
    }
};

// The scroll areas that `control` lies in within its window, the innermost first.
inline std::vector<QScrollArea*> scrollAreasAround(const QWidget* control)
{
    std::vector<QScrollArea*> areas;
    const QWidget* window = control->window();
    for (QWidget* above = control->parentWidget(); above && above != window; above = above->parentWidget())
        if (auto* scrolled = qobject_cast<QScrollArea*>(above))
            areas.push_back(scrolled);
    return areas;
}

// The part of its window through which `control` is seen: the window, cut down to the view of
// every scroll area the control lies in.
inline QRect viewOf(const QWidget* control)
{
    const QWidget* window = control->window();
    QRect room = window->rect();
    for (const QScrollArea* scrolled : scrollAreasAround(control)) {
        const QWidget* view = scrolled->viewport();
        room &= QRect(view->mapTo(window, QPoint()), view->size());
    }
    return room;
}

inline QRect placeInWindow(const QWidget* control)
{
    return { control->mapTo(control->window(), QPoint()), control->size() };
}

// Whether the control is in view as the window shows it now.
inline bool isInView(const QWidget* control) { return viewOf(control).contains(placeInWindow(control)); }

// Whether the control can be brought into view: on a screen too small for its window, its scroll
// areas, scrolled to it, show as much of it as they have room for; else the window shows it whole.
inline bool canBeShownWhole(QWidget* control)
{
    // Inner scroll areas first, so that each outer one then brings the inner one's view in.
    for (QScrollArea* scrolled : scrollAreasAround(control))
        scrolled->ensureWidgetVisible(control, 0, 0);
    const QRect room = viewOf(control);
    const QRect place = placeInWindow(control);
    return (room & place).size() == place.size().boundedTo(room.size());
}

// Whether the control lies in a scroll area, and so can be scrolled out of view.
inline bool scrolls(const QWidget* control)
{
    for (const QWidget* above = control->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<const QScrollArea*>(above))
            return true;
    }
    return false;
}

// The catalogue's window of that name, built with the test's services.
inline std::unique_ptr<ui::ExerciseWindow> openWindow(const QString& windowName, WindowTestServices& services)
{
    return std::unique_ptr<ui::ExerciseWindow>(
        windows::openWindow(windows::entryOfWindow(windowName), services.forWindow()));
}

} // namespace testing_support
