#include "exercises/Multipliziere.h"
#include "exercises/MultipliziereWindow.h"

#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "ui/AnswerBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void MultipliziereGeneratePage(benchmark::State& state)
{
    const exercises::MultipliziereExercise multipliziere;
    const int difficulty = static_cast<int>(state.range(0));
    drill::MersenneRandom random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(multipliziere.generatePage(difficulty, 0, random));
}
BENCHMARK(MultipliziereGeneratePage)->DenseRange(1, 4)->Repetitions(5)->ReportAggregatesOnly(true);

// The row's answer in decimals, as a pupil types it (the boxes take no exponent form).
QString rowAnswer(const QWidget& window, int row)
{
    const auto value = [&](const char* column) {
        const auto* label = window.findChild<QLabel*>(QString("%1_%2").arg(column).arg(row));
        return drill::parseLocaleNumber(label->text().toStdString());
    };
    const bool division = window.findChild<QLabel*>(QString("RZ_%1").arg(row))->text().contains('/');
    const double answer = division ? value("Zahl1") / value("Zahl2") : value("Zahl1") * value("Zahl2");
    QString decimals = QString::number(answer, 'f', 12);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    if (decimals.endsWith('.'))
        decimals.chop(1);
    return decimals.replace('.', ',');
}

// From the Enter key in the answer box until the row's mark is painted.
void MultipliziereEnterUntilMarkShown(benchmark::State& state)
{
    testing_support::WindowTestServices services;
    exercises::MultipliziereWindow window(services.forWindow());
    window.show();
    window.findChild<QRadioButton*>("Option3")->click();
    auto* startStop = window.findChild<QPushButton*>("StartStop");
    for (auto _ : state) {
        state.PauseTiming();
        if (!window.engine().state().running)
            startStop->click();
        const int row = window.engine().state().rowIndex;
        auto* box = qobject_cast<ui::AnswerBox*>(window.focusWidget());
        QTest::keyClicks(box, rowAnswer(window, row));
        state.ResumeTiming();
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
    if (window.engine().state().errorCount != 0)
        state.SkipWithError("an answer worked out from the labels was judged wrong");
}
BENCHMARK(MultipliziereEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
