#pragma once

#include "ScriptedRandom.h"
#include "drill/Clock.h"
#include "drill/RoundEngine.h"
#include "drill/ScoreSink.h"
#include "drill/Session.h"

#include <string>
#include <vector>

namespace testing_support {

// A clock the test sets.
class ManualClock final : public drill::Clock {
public:
    double now() const override { return seconds; }
    void advance(double delta) { seconds += delta; }
    double seconds = 1000.0;
};

class FixedDate final : public drill::DateSource {
public:
    std::string today() const override { return date; }
    std::string date = "12.12.2026";
};

// Keeps the records a round would append to the score log.
class RecordingSink final : public drill::ScoreSink {
public:
    void append(const std::string& record) override { records.push_back(record); }
    std::vector<std::string> records;
};

// The services of one engine or window, with scripted draws.
struct EngineServices {
    ManualClock clock;
    FixedDate date;
    testing_support::ScriptedRandom random;
    drill::Session session;
    RecordingSink scores;

    drill::RoundServices forEngine() { return { clock, date, random, session, scores }; }
};

} // namespace testing_support
