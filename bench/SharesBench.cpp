/*
 * Benchmarks the AnteilProzent and AnteilBruch windows: page generation at difficulties 1 to 3 in
 * the mixed variant, and the Enter-to-mark time at difficulty 3. Each row is solved from the
 * numbers it shows, and the empty box tells which one is asked.
 */
#include "exercises/shares/AnteilBruch.h"
#include "exercises/shares/AnteilProzent.h"
#include "exercises/shares/Shares.h"

#include "WindowBench.h"

#include <QLineEdit>

#include <cmath>

namespace {

using exercises::ShareColumn;

// "Gemischt" in both windows: every question, the fraction's two boxes included.
constexpr int mixedVariant = 3;

void AnteilProzentGeneratePage(benchmark::State& state)
{
    // The difficulty comes from the benchmark range; the variant is always mixedVariant.
    bench::timeGeneratePage<exercises::AnteilProzentExercise>(
        state, static_cast<int>(state.range(0)), mixedVariant);
}
void AnteilBruchGeneratePage(benchmark::State& state)
{
    bench::timeGeneratePage<exercises::AnteilBruchExercise>(
        state, static_cast<int>(state.range(0)), mixedVariant);
}
BENCHMARK(AnteilProzentGeneratePage)->DenseRange(1, 3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AnteilBruchGeneratePage)->DenseRange(1, 3)->Repetitions(5)->ReportAggregatesOnly(true);

QString shown(const QWidget& window, ShareColumn column, int row)
{
    // The row's box text in the given column; an empty text marks the unknown.
    return window.findChild<QLineEdit*>(QString("Zahl3_%1").arg(exercises::boxOf(column, row)))->text();
}

double shownNumber(const QWidget& window, ShareColumn column, int row)
{
    return drill::parseLocaleNumber(shown(window, column, row).toStdString());
}

QString numberText(double value)
{
    // Rounds to four decimal places before formatting: 33.333333 becomes 33.3333.
    return QString::fromStdString(drill::toLocaleText(std::nearbyint(value * 10000) / 10000));
}

// The missing number of "p % von G ergibt T", worked out from the two the row shows.
QStringList anteilProzentAnswer(const QWidget& window, int row)
{
    const double percent = shownNumber(window, ShareColumn::Share, row);
    const double whole = shownNumber(window, ShareColumn::Whole, row);
    const double part = shownNumber(window, ShareColumn::Part, row);
    // An empty part box asks for the part: 20 % of 50 gives 10.
    if (shown(window, ShareColumn::Part, row).isEmpty())
        return { numberText(percent * whole / 100) };
    // An empty whole asks for the whole: a part of 10 at 20 % gives 50.
    if (shown(window, ShareColumn::Whole, row).isEmpty())
        return { numberText(part * 100 / percent) };
    // With part and whole shown, the percentage is asked: 10 of 50 gives 20.
    return { numberText(part * 100 / whole) };
}

// The part, the whole, or the fraction as part over whole in tenths (any fraction of the
// right value counts in "Gemischt ").
QStringList anteilBruchAnswer(const QWidget& window, int row)
{
    // The share is the fraction's upper box over its BelowShare box; it is used only when the part
    // or the whole is missing.
    const double share
        = shownNumber(window, ShareColumn::Share, row) / shownNumber(window, ShareColumn::BelowShare, row);
    const double whole = shownNumber(window, ShareColumn::Whole, row);
    const double part = shownNumber(window, ShareColumn::Part, row);
    if (shown(window, ShareColumn::Part, row).isEmpty())
        return { numberText(whole * share) };
    if (shown(window, ShareColumn::Whole, row).isEmpty())
        return { numberText(part / share) };
    // With part and whole both shown, the fraction is typed as tenfold part over tenfold whole:
    // 1.5 of 6 becomes 15 over 60, which keeps one-decimal values whole.
    return { numberText(part * 10), numberText(whole * 10) };
}

void AnteilProzentEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "AnteilProzent", 3, anteilProzentAnswer);
}
void AnteilBruchEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "AnteilBruch", 3, anteilBruchAnswer);
}
BENCHMARK(AnteilProzentEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AnteilBruchEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
