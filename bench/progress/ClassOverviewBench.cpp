// The teacher's class overview on a class folder of 30 pupils, and of 300, each with 5,000 rounds:
// most of them in the archive of earlier cuts, the newest in the log (SampleClass.h), written
// before the timing. Besides the time: the process's peak resident memory, and how far the reading
// raised it above what the writing had reached.

#include "ProgramRecordLabels.h"
#include "SampleClass.h"
#include "scores/ClassOverview.h"
#include "scores/ScoreFigures.h"
#include "scores/ScoreRecordParser.h"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

using bench_support::peakMegabytes;
using bench_support::SampleClass;

const scores::CalendarDate today = bench_support::sampleToday;

// The exercises in the order of their labels, by topic: operands, fractions, shares, quantities.
const scores::TopicMap topics { { 0, 0, 1, 1, 2, 2, 2, 3 }, 4 };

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
        scores::ClassOverview overview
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
