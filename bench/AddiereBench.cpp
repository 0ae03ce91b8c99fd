#include "exercises/Addiere.h"
#include "exercises/AddiereWindow.h"

#include "WindowFakes.h"
#include "drill/NumberText.h"
#include "ui/AnswerBox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void AddiereGeneratePage(benchmark::State& state)
{
    const exercises::AddiereExercise addiere;
    drill::MersenneRandom random(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(addiere.generatePage(3, 0, random));
}
BENCHMARK(AddiereGeneratePage);

QString rowAnswer(const QWidget& window, int row)
{
    const auto value = [&](const char* column) {
        const auto* label = window.findChild<QLabel*>(QString("%1_%2").arg(column).arg(row));
        return drill::parseLocaleNumber(label->text().toStdString());
    };
    const bool minus = window.findChild<QLabel*>(QString("RZ_%1").arg(row))->text().contains('-');
    return QString::fromStdString(drill::toLocaleText(minus ? value("Zahl1") - value("Zahl2") : value("Zahl1") + value("Zahl2")));
}

// From the Enter key in the answer box until the row's mark is painted.
void AddiereEnterUntilMarkShown(benchmark::State& state)
{
    testing_support::WindowTestServices services;
    exercises::AddiereWindow window(services.forWindow());
    window.show();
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
}
BENCHMARK(AddiereEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
