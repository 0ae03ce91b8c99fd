#include "app/TerminationSignals.h"

#include <QMetaObject>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace app {

namespace {

// Where the handler writes; -1 while no TerminationSignals lives.
volatile sig_atomic_t signalPipe = -1;

void noteSignal(int)
{
    const int savedError = errno;
    const char byte = 1;
    if (signalPipe >= 0) [[maybe_unused]]
        const ssize_t ignored = ::write(signalPipe, &byte, 1);
    errno = savedError;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> terminate)
    : terminate_(std::move(terminate))
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalPipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGHUP, &action, &previousHangUp_);
}

TerminationSignals::~TerminationSignals()
{
    if (pipe_[0] < 0)
        return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGHUP, &previousHangUp_, nullptr);
    signalPipe = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationSignals::readSignal()
{
    char bytes[16];
    bool signalled = false;
    while (::read(pipe_[0], bytes, sizeof bytes) > 0)
        signalled = true;
    // Queued: the notifier stays off until this returns, and the program's end may wait for a box
    // to be closed, during which a second signal is to be heard.
    if (!signalled || !terminate_)
        return;
    const auto endProgram = [this] { terminate_(); };
    QMetaObject::invokeMethod(this, endProgram, Qt::QueuedConnection);
}

} // namespace app
