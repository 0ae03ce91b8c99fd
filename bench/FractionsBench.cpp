#include "exercises/FractionBoxes.h"
#include "exercises/GemZahl.h"
#include "exercises/GemZahlWindow.h"
#include "exercises/Kuerzen.h"
#include "exercises/KuerzenWindow.h"

#include "WindowFakes.h"
#include "ui/AnswerBox.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

using exercises::BoxGroup;

template <typename Exercise>
void generatePage(benchmark::State& state)
{
    const Exercise exercise;
    const int difficulty = static_cast<int>(state.range(0));
    drill::MersenneRandom random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(exercise.generatePage(difficulty, 0, random));
}

void KuerzenGeneratePage(benchmark::State& state) { generatePage<exercises::KuerzenExercise>(state); }
void GemZahlGeneratePage(benchmark::State& state) { generatePage<exercises::GemZahlExercise>(state); }
BENCHMARK(KuerzenGeneratePage)->DenseRange(1, 3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GemZahlGeneratePage)->DenseRange(1, 3)->Repetitions(5)->ReportAggregatesOnly(true);

int shown(const QWidget& window, BoxGroup group, int row)
{
    return window.findChild<QLineEdit*>(QString("Zahl3_%1").arg(exercises::boxOf(group, row)))->text().toInt();
}

bool isShown(const QWidget& window, BoxGroup group, int row)
{
    return !window.findChild<QLineEdit*>(QString("Zahl3_%1").arg(exercises::boxOf(group, row)))->text().isEmpty();
}

// What the pupil types into the row's boxes, in order, worked out from the given side.
std::vector<int> kuerzenAnswer(const QWidget& window, int row)
{
    return { shown(window, BoxGroup::LeftNumerator, row) * shown(window, BoxGroup::RightDenominator, row)
        / shown(window, BoxGroup::LeftDenominator, row) };
}

std::vector<int> gemZahlAnswer(const QWidget& window, int row)
{
    if (isShown(window, BoxGroup::Whole, row)) {
        const int denominator = shown(window, BoxGroup::LeftDenominator, row);
        return { denominator * shown(window, BoxGroup::Whole, row) + shown(window, BoxGroup::LeftNumerator, row),
            denominator };
    }
    const int numerator = shown(window, BoxGroup::RightNumerator, row);
    const int denominator = shown(window, BoxGroup::RightDenominator, row);
    return { numerator / denominator, numerator % denominator, denominator };
}

ui::AnswerBox* openBox(const QWidget& window)
{
    return qobject_cast<ui::AnswerBox*>(window.focusWidget());
}

// From the Enter that completes a row until its mark is shown; the row's earlier boxes are
// typed and confirmed outside the measurement.
template <typename Window>
void enterUntilMarkShown(benchmark::State& state, std::vector<int> (*answerOf)(const QWidget&, int))
{
    testing_support::WindowTestServices services;
    Window window(services.forWindow());
    window.show();
    window.template findChild<QRadioButton*>("Option3")->click();
    auto* startStop = window.template findChild<QPushButton*>("StartStop");
    for (auto _ : state) {
        state.PauseTiming();
        if (!window.engine().state().running)
            startStop->click();
        const std::vector<int> answer = answerOf(window, window.engine().state().rowIndex);
        for (std::size_t step = 0; step + 1 < answer.size(); ++step) {
            QTest::keyClicks(openBox(window), QString::number(answer[step]));
            QTest::keyClick(openBox(window), Qt::Key_Return);
        }
        ui::AnswerBox* last = openBox(window);
        QTest::keyClicks(last, QString::number(answer.back()));
        state.ResumeTiming();
        QTest::keyClick(last, Qt::Key_Return);
        QApplication::processEvents();
    }
    if (window.engine().state().errorCount != 0)
        state.SkipWithError("an answer worked out from the shown boxes was judged wrong");
}

void KuerzenEnterUntilMarkShown(benchmark::State& state)
{
    enterUntilMarkShown<exercises::KuerzenWindow>(state, kuerzenAnswer);
}
void GemZahlEnterUntilMarkShown(benchmark::State& state)
{
    enterUntilMarkShown<exercises::GemZahlWindow>(state, gemZahlAnswer);
}
BENCHMARK(KuerzenEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GemZahlEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
