/*
 * Benchmarks BruchDez page generation at difficulties 1 to 4. It also times Enter to mark at
 * difficulty 3 and at the estimating level, taking the expected answers from the engine's page
 * rather than from the labels.
 */
#include "exercises/shares/BruchDez.h"

#include "WindowBench.h"

namespace {

using exercises::BruchDezExercise;
using exercises::ShareBox;

void BruchDezGeneratePage(benchmark::State& state)
{
    bench::timeGeneratePage<BruchDezExercise>(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BruchDezGeneratePage)->DenseRange(1, 4)->Repetitions(5)->ReportAggregatesOnly(true);

// The row's expected numbers, in the order its boxes open.
QStringList bruchDezAnswer(const QWidget& window, int row)
{
    // The downcast holds because timeEnterUntilMarkShown passes the ExerciseWindow it opened
    // itself.
    const drill::Page& page = static_cast<const ui::ExerciseWindow&>(window).engine().view().page;
    const auto expected = [&](ShareBox group) {
        return QString::fromStdString(
            drill::toLocaleText(page.expected[static_cast<std::size_t>(exercises::boxOf(group, row))]));
    };
    // At the estimating level only the percentage box is asked, whatever the row type.
    if (page.selection.difficulty == BruchDezExercise::estimating)
        return { expected(ShareBox::Percentage) };
    switch (page.rowTypeOf(row)) {
    case BruchDezExercise::DecimalGiven:
        return { expected(ShareBox::Numerator), expected(ShareBox::Denominator),
            expected(ShareBox::Percentage) };
    case BruchDezExercise::PercentageGiven:
        return { expected(ShareBox::Numerator), expected(ShareBox::Denominator),
            expected(ShareBox::Decimal) };
    // Rows of any other type ask for the decimal and then the percentage.
    default:
        return { expected(ShareBox::Decimal), expected(ShareBox::Percentage) };
    }
}

void BruchDezEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "BruchDez", static_cast<int>(state.range(0)), bruchDezAnswer);
}
// Each Arg becomes state.range(0), so one run uses difficulty 3 and one the estimating level's
// value.
BENCHMARK(BruchDezEnterUntilMarkShown)
    ->Arg(3)
    ->Arg(BruchDezExercise::estimating)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
