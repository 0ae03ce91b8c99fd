#pragma once

#include "Fakes.h"
#include "ui/ExerciseWindow.h"
#include "windows/Catalogue.h"

#include <QScrollArea>

#include <memory>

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

// Whether the control can be brought into view: on a screen too small for its window, the
// window's scroll area, scrolled to the control, shows as much of it as it has room for; else
// the window shows it whole.
inline bool canBeShownWhole(QWidget* control)
{
    QWidget* window = control->window();
    auto* scrolled = window->findChild<QScrollArea*>();
    QWidget* shown = scrolled ? scrolled->viewport() : window;
    if (scrolled)
        scrolled->ensureWidgetVisible(control, 0, 0);
    const QRect place(control->mapTo(window, QPoint()), control->size());
    const QRect room(shown->mapTo(window, QPoint()), shown->size());
    return (room & place).size() == place.size().boundedTo(room.size());
}

// The catalogue's window of that name, built with the test's services.
inline std::unique_ptr<ui::ExerciseWindow> openWindow(const QString& windowName, WindowTestServices& services)
{
    return std::unique_ptr<ui::ExerciseWindow>(
        windows::openWindow(windows::entryOfWindow(windowName), services.forWindow()));
}

} // namespace testing_support
