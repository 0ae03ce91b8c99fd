#pragma once

#include "Fakes.h"
#include "ui/ExerciseFrame.h"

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

} // namespace testing_support
