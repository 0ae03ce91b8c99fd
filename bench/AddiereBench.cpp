/*
 * Benchmarks the Addiere exercise: page generation at difficulty 3, and the time from the last
 * Enter to the mark, with each answer worked out from the row's labels.
 */
#include "exercises/operands/Addiere.h"

#include "WindowBench.h"

namespace {

void AddiereGeneratePage(benchmark::State& state)
{
    bench::timeGeneratePage<exercises::AddiereExercise>(state, 3);
}
BENCHMARK(AddiereGeneratePage);

QString rowAnswer(const QWidget& window, int row)
{
    const double first = bench::labelValue(window, "Zahl1", row);
    const double second = bench::labelValue(window, "Zahl2", row);
    // A '-' anywhere in the row's sign label subtracts, otherwise the numbers are added: 12.5 and
    // 4 give 8.5 or 16.5.
    const bool minus = bench::rowSignIs(window, '-', row);
    return QString::fromStdString(drill::toLocaleText(minus ? first - second : first + second));
}

void AddiereEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "Addiere", 3,
        [](const QWidget& window, int row) { return QStringList { rowAnswer(window, row) }; });
}
BENCHMARK(AddiereEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
