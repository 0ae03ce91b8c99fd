/*
 * Benchmarks Multipliziere page generation at difficulties 1 to 4 and the Enter-to-mark time at
 * difficulty 3. Each row's product or quotient is computed from its labels.
 */
#include "exercises/operands/Multipliziere.h"

#include "TypedNumbers.h"
#include "WindowBench.h"

namespace {

void MultipliziereGeneratePage(benchmark::State& state)
{
    bench::timeGeneratePage<exercises::MultipliziereExercise>(state, static_cast<int>(state.range(0)));
}
BENCHMARK(MultipliziereGeneratePage)->DenseRange(1, 4)->Repetitions(5)->ReportAggregatesOnly(true);

// The row's answer in decimals, as a pupil types it (the boxes take no exponent form).
QString rowAnswer(const QWidget& window, int row)
{
    const double first = bench::labelValue(window, "Zahl1", row);
    const double second = bench::labelValue(window, "Zahl2", row);
    // A '/' in the row's sign label divides, otherwise the numbers multiply: 7.5 and 2 give 3.75
    // or 15.
    return testing_support::typedDecimals(
        bench::rowSignIs(window, '/', row) ? first / second : first * second);
}

void MultipliziereEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "Multipliziere", 3,
        [](const QWidget& window, int row) { return QStringList { rowAnswer(window, row) }; });
}
BENCHMARK(MultipliziereEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
