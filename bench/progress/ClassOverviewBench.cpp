// The teacher's class overview on a class folder of 30 pupils, and of 300, each with 5,000 rounds:
// most of them in the archive of earlier cuts, the newest in the log. The folder is written once,
// a record at a time, before the timing; the reading then finds it in the page cache, as a second
// opening would. Besides the time: the process's peak resident memory, and how far the reading
// raised it above what the writing had reached.

#include "ProgramRecordLabels.h"
#include "ScoreLogText.h"
#include "drill/ScoreRecord.h"
#include "scores/ClassOverview.h"
#include "scores/ScoreFigures.h"
#include "scores/ScoreRecordParser.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int roundsPerPupil = 5'000;
constexpr int roundsLogged = 250; // the rest in the archive
const scores::CalendarDate today { 2026, 12, 13 };

// The exercises in the order of their labels, by topic: operands, fractions, shares, quantities.
const scores::TopicMap topics { { 0, 0, 1, 1, 2, 2, 2, 3 }, 4 };

// Seven rounds a day over the two years before today, in order by date.
std::string dateOf(int round)
{
    const scores::CalendarDate date
        = scores::dateOfDay(scores::dayNumber(today) - (roundsPerPupil - 1 - round) / 7);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

std::string sampleRecord(int pupil, int round, const std::vector<scores::RecordLabel>& labels)
{
    const scores::RecordLabel& label = labels[static_cast<std::size_t>(round + pupil) % labels.size()];
    return drill::composeScoreRecord({ dateOf(round), label.text, label.gap, 1 + round / 8 % 3,
        1 + (round + pupil) % 8, 120.0 + round % 500, 10 + round % 40, (round + pupil) % 9 });
}

void writePupil(const fs::path& folder, int pupil, const std::vector<scores::RecordLabel>& labels)
{
    fs::create_directories(folder);
    std::ofstream archive(folder / "scorearchiv.txt", std::ios::binary);
    std::ofstream log(folder / "score.txt", std::ios::binary);
    for (int round = 0; round < roundsPerPupil; ++round)
        (round < roundsPerPupil - roundsLogged ? archive : log)
            << testing_support::logText({ sampleRecord(pupil, round, labels) });
}

// A class folder in the temporary folder, removed when the benchmark ends.
class SampleClass {
public:
    explicit SampleClass(int pupils)
        : folder_(fs::temp_directory_path()
            / ("class-overview-bench-" + std::to_string(::getpid()) + "-" + std::to_string(pupils)))
    {
        const std::vector<scores::RecordLabel> labels = testing_support::programRecordLabels();
        for (int pupil = 0; pupil < pupils; ++pupil) {
            char name[32];
            std::snprintf(name, sizeof name, "Kind %03d", pupil);
            writePupil(folder_ / name, pupil, labels);
        }
    }
    SampleClass(const SampleClass&) = delete;
    SampleClass& operator=(const SampleClass&) = delete;
    ~SampleClass()
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

// The process's peak resident memory so far, in MB.
double peakMegabytes()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
}

// From the folder's path to every pupil's figures in every topic, over the last four weeks
// against the four before.
void readClass(benchmark::State& state)
{
    const int pupils = static_cast<int>(state.range(0));
    const SampleClass sample(pupils);
    const scores::ScoreRecordParser parser(testing_support::programRecordLabels());
    const double peakBefore = peakMegabytes();
    std::size_t rows = 0;
    for (auto _ : state) {
        const scores::ClassOverview overview
            = scores::readClassOverview(sample.folder(), parser, topics, scores::lastFourWeeks(today), today);
        rows = overview.pupils.size();
        benchmark::DoNotOptimize(overview);
    }
    if (rows != static_cast<std::size_t>(pupils))
        state.SkipWithError("not every pupil was read");
    state.counters["pupils"] = static_cast<double>(rows);
    state.counters["peakMB"] = peakMegabytes();
    state.counters["readingRaisedPeakMB"] = peakMegabytes() - peakBefore;
}

} // namespace

// The smaller class first, so that its peak is its own.
BENCHMARK(readClass)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
