#pragma once

#include "Fakes.h"
#include "ui/ExerciseWindow.h"
#include "windows/Catalogue.h"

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

// The catalogue's window of that name, built with the test's services.
inline std::unique_ptr<ui::ExerciseWindow> openWindow(const QString& windowName, WindowTestServices& services)
{
    return std::unique_ptr<ui::ExerciseWindow>(
        windows::openWindow(windows::entryOfWindow(windowName), services.forWindow()));
}

} // namespace testing_support
