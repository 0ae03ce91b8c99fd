// The window "Klassenübersicht" on a class folder of 30 pupils, and of 300, each with 5,000 rounds
// in an archive and a log (SampleClass.h): from the window's construction, which reads every log
// and sums it up by topic, until it has painted itself (offscreen, grab()). Besides the time: the
// process's peak resident memory, Qt's own included.

#include "ProgramRecordLabels.h"
#include "SampleClass.h"
#include "progress/ClassOverviewWindow.h"
#include "progress/TeacherDialogs.h"

#include <QAbstractItemView>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The program's exercises with their topics, in the order of their labels.
std::vector<app::ScoredExercise> sampleExercises()
{
    const QString topicOfLabel[] = { "Dezimalbrüche", "Dezimalbrüche", "Brüche", "Brüche",
        "Anteile und Prozent", "Anteile und Prozent", "Anteile und Prozent", "Größen" };
    std::vector<app::ScoredExercise> exercises;
    const std::vector<scores::RecordLabel> labels = testing_support::programRecordLabels();
    for (std::size_t exercise = 0; exercise < labels.size(); ++exercise)
        exercises.push_back({ labels[exercise], QString::fromStdString(labels[exercise].text),
            topicOfLabel[exercise % std::size(topicOfLabel)] });
    return exercises;
}

void openClassOverview(benchmark::State& state)
{
    const int pupils = static_cast<int>(state.range(0));
    const bench_support::SampleClass sample(pupils);
    const std::vector<app::ScoredExercise> exercises = sampleExercises();
    progress::QtTeacherDialogs dialogs; // never shown
    const QDate today(
        bench_support::sampleToday.year, bench_support::sampleToday.month, bench_support::sampleToday.day);
    const double peakBefore = bench_support::peakMegabytes();
    int rows = 0;
    for (auto _ : state) {
        auto window = std::make_unique<progress::ClassOverviewWindow>(
            sample.folder(), exercises, today, dialogs, progress::ClassOverviewWindow::OpenPupil());
        window->show();
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        rows = window->findChild<QAbstractItemView*>(QStringLiteral("tblKlasse"))->model()->rowCount();
        window.reset();
        state.ResumeTiming();
    }
    if (rows != pupils)
        state.SkipWithError("not every pupil is shown");
    state.counters["pupils"] = rows;
    state.counters["peakMB"] = bench_support::peakMegabytes();
    state.counters["openingRaisedPeakMB"] = bench_support::peakMegabytes() - peakBefore;
}

} // namespace

// The smaller class first, so that its peak is its own.
BENCHMARK(openClassOverview)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);
