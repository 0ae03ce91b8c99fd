#pragma once

#include <unistd.h>

namespace testing_support {

// Ends the test process (SIGALRM) should the code under test block longer than the seconds
// given, for code that must never wait on a FIFO: a hanging test would otherwise hang the run.
class BlockingAlarm {
public:
    explicit BlockingAlarm(unsigned seconds) { ::alarm(seconds); }
    ~BlockingAlarm() { ::alarm(0); }
    BlockingAlarm(const BlockingAlarm&) = delete;
    BlockingAlarm& operator=(const BlockingAlarm&) = delete;
};

} // namespace testing_support
