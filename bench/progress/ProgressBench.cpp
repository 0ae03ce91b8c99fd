// The progress view on a long log: reading its records into values, and opening the window
// "Verlauf" through its module as the program does, until it has painted itself. This program
// does not link the chart library, so the first opening pays for loading it, as the pupil's does.

#include "ScoreLogText.h"
#include "app/ProgressModule.h"
#include "app/ScoredExercises.h"
#include "drill/ScoreRecord.h"
#include "scores/ScoreLog.h"
#include "scores/ScoreRecordParser.h"

#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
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

// Records as the windows write them, with a line of something else now and then.
std::vector<std::string> sampleRecords(Mix mix)
{
    const std::vector<app::ScoredExercise> exercises = app::scoredExercises();
    std::vector<std::string> records;
    records.reserve(recordCount);
    for (int round = 0; round < recordCount; ++round) {
        if (round % 97 == 0) {
            records.push_back("Runde " + std::to_string(round));
            continue;
        }
        const app::ScoredExercise& exercise
            = exercises[mix == Mix::OneExercise ? 0 : round % exercises.size()];
        records.push_back(drill::composeScoreRecord({ dateOf(round), exercise.label.text, exercise.label.gap,
            1 + round / 8 % 3, 1 + round % 8, 120.0 + round % 500, 10 + round % 40, round % 9 }));
    }
    return records;
}

void parseRecords(benchmark::State& state)
{
    const std::vector<std::string> records = sampleRecords(Mix::AllExercises);
    std::vector<scores::RecordLabel> labels;
    for (const app::ScoredExercise& exercise : app::scoredExercises())
        labels.push_back(exercise.label);
    const scores::ScoreRecordParser parser(labels);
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

} // namespace

BENCHMARK(parseRecords)->Unit(benchmark::kMillisecond);
// The first opening of a run, which loads the module and the chart library.
BENCHMARK_CAPTURE(openProgressView, firstOpening, Mix::AllExercises)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openProgressView, allExercises, Mix::AllExercises)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openProgressView, oneExercise, Mix::OneExercise)->Unit(benchmark::kMillisecond);
