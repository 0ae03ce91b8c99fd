// Starts a bare Qt window, a Qt window with a menu and a label, and the program in turn, each in
// a fresh working directory and data folder, and reports for each the median time from process
// start to the main window shown (show() done, event loop running) and to its first frame drawn,
// and the median peak memory, side by side with the program's ratios to the two yardsticks.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned hangSeconds = 30;

struct Run {
    double shownMs = 0;
    double drawnMs = 0;
    double peakMiB = 0;
};

long long monotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

[[noreturn]] void fail(const char* what)
{
    std::perror(what);
    std::exit(1);
}

[[noreturn]] void failRun(const std::string& executable, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", executable.c_str(), what);
    std::exit(1);
}

// The moments the probe printed, as "shown <ns>" and "drawn <ns>" lines.
std::pair<long long, long long> reportedMoments(const std::string& executable, const std::string& reported)
{
    long long shown = 0;
    long long drawn = 0;
    std::istringstream lines(reported);
    std::string moment;
    long long nanoseconds = 0;
    while (lines >> moment >> nanoseconds)
        (moment == "shown" ? shown : drawn) = nanoseconds;
    if (shown == 0 || drawn == 0)
        failRun(executable, "did not report its window");
    return { shown, drawn };
}

Run runOnce(const std::string& executable)
{
    char folderTemplate[] = "/tmp/startup-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    if (folder == nullptr)
        fail("mkdtemp");
    int output[2];
    if (pipe(output) != 0)
        fail("pipe");

    const long long spawned = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0)
        fail("fork");
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        if (chdir(folder) != 0)
            _exit(126);
        setenv("XDG_DATA_HOME", folder, 1);
        setenv("QT_QPA_PLATFORM",
            std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
        alarm(hangSeconds); // survives exec: a program that never ends is killed
        execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    std::string reported;
    char buffer[128];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);

    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) < 0)
        fail("wait4");
    std::filesystem::remove_all(folder);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failRun(executable, "did not end normally");
    const auto [shown, drawn] = reportedMoments(executable, reported);
    return { static_cast<double>(shown - spawned) / 1e6, static_cast<double>(drawn - spawned) / 1e6,
        static_cast<double>(usage.ru_maxrss) / 1024.0 };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
    double shownMs;
    double drawnMs;
    double peakMiB;
};

Medians mediansOf(const std::vector<Run>& runs)
{
    std::vector<double> shown, drawn, peak;
    for (const Run& run : runs) {
        shown.push_back(run.shownMs);
        drawn.push_back(run.drawnMs);
        peak.push_back(run.peakMiB);
    }
    return { median(shown), median(drawn), median(peak) };
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::vector<std::pair<const char*, std::string>> programs {
        { "bare Qt window", STARTUP_BARE_WINDOW },
        { "menu and label", STARTUP_TEXT_WINDOW },
        { "Mathe-Zorpel", STARTUP_PROGRAM_WINDOW },
    };
    for (const auto& [name, executable] : programs)
        runOnce(executable); // warm the file cache before measuring

    // In turn, so that a slow moment of the machine falls on all of them alike.
    std::vector<std::vector<Run>> measured(programs.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t program = 0; program < programs.size(); ++program)
            measured[program].push_back(runOnce(programs[program].second));

    std::vector<Medians> medians;
    for (const std::vector<Run>& program : measured)
        medians.push_back(mediansOf(program));

    std::printf("%-16s %12s %12s %14s   (medians of %d runs)\n", "", "shown", "drawn", "peak memory", runs);
    for (std::size_t program = 0; program < programs.size(); ++program)
        std::printf("%-16s %9.1f ms %9.1f ms %10.1f MiB\n", programs[program].first, medians[program].shownMs,
            medians[program].drawnMs, medians[program].peakMiB);
    const Medians& shell = medians.back();
    for (std::size_t yardstick = 0; yardstick + 1 < programs.size(); ++yardstick)
        std::printf("%-16s %10.2f x %10.2f x %12.2f x   (Mathe-Zorpel / %s)\n", "ratio",
            shell.shownMs / medians[yardstick].shownMs, shell.drawnMs / medians[yardstick].drawnMs,
            shell.peakMiB / medians[yardstick].peakMiB, programs[yardstick].first);
    return 0;
}
