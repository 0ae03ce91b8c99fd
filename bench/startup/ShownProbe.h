#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace startup_bench {

// Prints the monotonic clock in nanoseconds (the same clock in every process, so the runner can
// subtract its spawn time) at two moments: once the event loop runs after show() ("shown"),
// and once the window's first frame is painted ("drawn"). Then ends the program with exit(),
// not quit(): quit() first closes every window, which would run the main window's farewell.
class ShownProbe final : public QObject {
public:
    explicit ShownProbe(QWidget& window)
    {
        window.installEventFilter(this);
        QTimer::singleShot(0, [] { report("shown"); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Queued, so it runs once this paint and the flush to the screen are done.
            QTimer::singleShot(0, [] {
                report("drawn");
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    static void report(const char* moment)
    {
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%s %lld\n", moment, static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
    }

    bool painted_ = false;
};

} // namespace startup_bench
