#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Runs work in a forked copy of the test process, which ends with work's result as its exit
// status without running the test framework's exit handlers. Stands for a second copy of the
// program, or for one whose limits the test changes.
inline pid_t startChildProcess(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 125;
        try {
            status = work();
        } catch (...) {
            status = 126;
        }
        ::_exit(status);
    }
    return child;
}

inline constexpr int endedBySignal = -1;
inline constexpr int stillRunning = -2;

// The exit status of a child, or endedBySignal.
inline int exitStatusOf(pid_t child)
{
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return endedBySignal;
    return WEXITSTATUS(status);
}

// As exitStatusOf, but a child still running after the time given is killed and gives
// stillRunning, so that a test of something that must not block cannot hang.
inline int exitStatusWithin(pid_t child, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return stillRunning;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : endedBySignal;
}

// A child's word that it is ready: it writes one byte into the pipe. Waits for the byte, then
// closes both ends; false when the child ended without writing it.
inline bool childSaidReady(int (&pipe)[2])
{
    char byte = 0;
    const bool ready = ::read(pipe[0], &byte, 1) == 1;
    ::close(pipe[0]);
    ::close(pipe[1]);
    return ready;
}

inline int runInChildProcess(const std::function<int()>& work)
{
    return exitStatusOf(startChildProcess(work));
}

} // namespace testing_support
