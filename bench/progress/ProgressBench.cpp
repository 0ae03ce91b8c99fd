// The progress view on a long log, and on a long archive with its log: reading their records
// into values, and opening the window
// "Verlauf" through its module as the program does, until it has painted itself. This program
// does not link the chart library, so the first opening pays for loading it, as the pupil's does.

#include "ScoreLogText.h"
#include "app/ProgressModule.h"
#include "app/ScoredExercises.h"
#include "drill/ScoreRecord.h"
#include "scores/ScoreHistory.h"
#include "scores/ScoreLog.h"
#include "scores/ScoreRecordParser.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int recordCount = 100'000;

enum class Mix { AllExercises, OneExercise };

std::string dateOf(int round)
{
    const int day = round / 60; // sixty rounds a day, for more than four years
    char text[16];
    std::snprintf(
        text, sizeof text, "%02d.%02d.%04d", 1 + day % 28, 1 + day / 28 % 12, 2020 + day / (28 * 12));
    return text;
}

// A record as the windows write it, with a line of something else now and then.
std::string sampleRecord(int round, Mix mix, const std::vector<app::ScoredExercise>& exercises)
{
    if (round % 97 == 0)
        return "Runde " + std::to_string(round);
    const app::ScoredExercise& exercise = exercises[mix == Mix::OneExercise ? 0 : round % exercises.size()];
    return drill::composeScoreRecord({ dateOf(round), exercise.label.text, exercise.label.gap,
        1 + round / 8 % 3, 1 + round % 8, 120.0 + round % 500, 10 + round % 40, round % 9 });
}

std::vector<std::string> sampleRecords(Mix mix)
{
    const std::vector<app::ScoredExercise> exercises = app::scoredExercises();
    std::vector<std::string> records;
    records.reserve(recordCount);
    for (int round = 0; round < recordCount; ++round)
        records.push_back(sampleRecord(round, mix, exercises));
    return records;
}

std::vector<scores::RecordLabel> programLabels()
{
    std::vector<scores::RecordLabel> labels;
    for (const app::ScoredExercise& exercise : app::scoredExercises())
        labels.push_back(exercise.label);
    return labels;
}

// Years of a class's rounds: an archive of 500,000 records and a log of 451 beside it, written a
// record at a time so that the figures below are the reading's alone.
constexpr int archivedCount = 500'000;
constexpr int loggedCount = 451;

void writeArchiveAndLog(const std::filesystem::path& folder)
{
    const std::vector<app::ScoredExercise> exercises = app::scoredExercises();
    std::ofstream archive(folder / "scorearchiv.txt", std::ios::binary);
    std::ofstream log(folder / "score.txt", std::ios::binary);
    for (int round = 0; round < archivedCount + loggedCount; ++round)
        (round < archivedCount ? archive : log)
            << testing_support::logText({ sampleRecord(round, Mix::AllExercises, exercises) });
}

// The whole process's peak resident memory so far, in MB (Linux's VmHWM): with the sample's
// writing and Qt's own, an upper bound for the reading's.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// What the progress view does before it draws: read the archive and the log as one sequence,
// take the records apart and sort them into series.
void readArchiveAndLog(benchmark::State& state)
{
    QTemporaryDir folder;
    writeArchiveAndLog(folder.path().toStdString());
    const std::filesystem::path log = folder.filePath("score.txt").toStdString();
    const scores::ScoreRecordParser parser(programLabels());
    std::size_t rounds = 0;
    for (auto _ : state) {
        const scores::ParsedHistory history = scores::readParsedHistory(log, parser);
        rounds = history.log.records.size() + history.log.unreadable;
        benchmark::DoNotOptimize(scores::seriesOf(history.log.records));
    }
    state.counters["lines"] = static_cast<double>(rounds);
    state.counters["peakMB"] = peakMegabytes();
}

void parseRecords(benchmark::State& state)
{
    const std::vector<std::string> records = sampleRecords(Mix::AllExercises);
    const scores::ScoreRecordParser parser(programLabels());
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.parseAll(records));
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// One module for the whole run: the first opening loads it, later ones find it loaded.
app::ProgressModule& module()
{
    static app::ProgressModule loaded({ QStringLiteral(PROGRESS_MODULE_FILE) });
    return loaded;
}

// From the menu's call until the window has painted itself: reading the log, parsing it,
// summing up, building the charts of the first exercise and drawing them.
void openProgressView(benchmark::State& state, Mix mix)
{
    QTemporaryDir folder;
    const std::filesystem::path log = folder.filePath("score.txt").toStdString();
    testing_support::writeLogOf(log, sampleRecords(mix));
    for (auto _ : state) {
        std::unique_ptr<QWidget> view(module().open(log, nullptr));
        if (!view) {
            state.SkipWithError("the progress view's module cannot be loaded");
            return;
        }
        view->show();
        view->repaint();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
}

// The same archive and log, from the menu's call until the window has painted itself.
void openOnArchiveAndLog(benchmark::State& state)
{
    QTemporaryDir folder;
    writeArchiveAndLog(folder.path().toStdString());
    const std::filesystem::path log = folder.filePath("score.txt").toStdString();
    delete module().open(log, nullptr); // loads the chart library outside the figures
    for (auto _ : state) {
        std::unique_ptr<QWidget> view(module().open(log, nullptr));
        view->show();
        view->repaint();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["peakMB"] = peakMegabytes();
}

// Choosing the next exercise or topic in the list of a view on 100,000 records, until the window
// has painted itself anew: the figures, the two charts and the table, as the teacher sees them.
void switchExerciseOrTopic(benchmark::State& state)
{
    QTemporaryDir folder;
    const std::filesystem::path log = folder.filePath("score.txt").toStdString();
    testing_support::writeLogOf(log, sampleRecords(Mix::AllExercises));
    std::unique_ptr<QWidget> view(module().open(log, nullptr));
    auto* choice = view ? view->findChild<QComboBox*>(QStringLiteral("cmbUebung")) : nullptr;
    if (!choice || choice->count() < 2) {
        state.SkipWithError("no view with a choice of exercises");
        return;
    }
    view->show();
    benchmark::DoNotOptimize(view->grab());
    int entry = choice->currentIndex();
    for (auto _ : state) {
        entry = (entry + 1) % choice->count();
        choice->setCurrentIndex(entry);
        benchmark::DoNotOptimize(view->grab());
    }
    state.counters["entries"] = choice->count();
}

} // namespace

BENCHMARK(parseRecords)->Unit(benchmark::kMillisecond);
// The first opening of a run, which loads the module and the chart library.
BENCHMARK_CAPTURE(openProgressView, firstOpening, Mix::AllExercises)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openProgressView, allExercises, Mix::AllExercises)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openProgressView, oneExercise, Mix::OneExercise)->Unit(benchmark::kMillisecond);
BENCHMARK(readArchiveAndLog)->Unit(benchmark::kMillisecond);
BENCHMARK(openOnArchiveAndLog)->Unit(benchmark::kMillisecond);
BENCHMARK(switchExerciseOrTopic)->Unit(benchmark::kMillisecond);
