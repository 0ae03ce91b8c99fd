#pragma once

#include <string>

namespace drill {

// Where a finished round's record goes. The engine knows nothing of the log behind it: the
// program hands in a sink that writes the log, tests one that collects the records.
class ScoreSink {
public:
    virtual ~ScoreSink() = default;
    virtual void append(const std::string& record) = 0;
};

} // namespace drill
