#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

namespace app {

// Turns SIGTERM and SIGHUP (a logout, a shutdown, a kill, a terminal closed) into a call in the
// event loop, so that the program ends as its close box ends it and writes what waits. The
// handler only writes a byte to a pipe, which is all a signal handler may safely do; a socket
// notifier reads it in the event loop. One at a time; it gives back the handlers there were
// when it goes.
class TerminationSignals final : public QObject {
public:
    explicit TerminationSignals(std::function<void()> terminate);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignal();

    std::function<void()> terminate_;
    int pipe_[2] = { -1, -1 };
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ = {};
    struct sigaction previousHangUp_ = {};
};

} // namespace app
