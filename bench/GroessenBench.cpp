/*
 * Benchmarks the Größen exercise: page generation across four quantity variants and three
 * difficulties. It also times Enter to mark for unit conversions and for time splits, with answers
 * derived from the labels and boxes the window shows.
 */
#include "exercises/quantities/Groessen.h"
#include "exercises/quantities/GroessenBoxes.h"

#include "QuantityTexts.h"
#include "TypedNumbers.h"
#include "WindowBench.h"

#include <QLineEdit>

namespace {

using exercises::GroessenExercise;

void GroessenGeneratePage(benchmark::State& state)
{
    // range(0) is the variant and range(1) the difficulty, matching the ArgsProduct order and
    // ArgNames below.
    bench::timeGeneratePage<GroessenExercise>(
        state, static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
}
// Lengths, masses, times and areas in two units, at each difficulty.
BENCHMARK(GroessenGeneratePage)
    ->ArgsProduct({ { GroessenExercise::Lengths, GroessenExercise::Masses, GroessenExercise::Times,
                        GroessenExercise::MixedAreas },
        { 1, 2, 3 } })
    ->ArgNames({ "variant", "difficulty" })
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

QString labelText(const QWidget& window, const QString& name)
{
    return window.findChild<QLabel*>(name)->text();
}

QStringList conversionAnswer(const QWidget& window, int row)
{
    // The given value is multiplied by the first unit's factor and divided by the second's: with
    // factors 1000 and 1, a given 3 becomes 3000.
    const double given = bench::labelValue(window, "Zahl1", row);
    return { testing_support::typedDecimals(given
        * testing_support::factorOfUnit(labelText(window, QStringLiteral("E1_%1").arg(row)))
        / testing_support::factorOfUnit(labelText(window, QStringLiteral("E2_%1").arg(row)))) };
}

int boxNumber(const QWidget& window, int box)
{
    // Blank padding is trimmed first; an empty box then reads as 0.
    return window.findChild<QLineEdit*>(QStringLiteral("Zahl3_%1").arg(box))->text().trimmed().toInt();
}

QStringList timeAnswer(const QWidget& window, int row)
{
    // A larger unit of days splits into 24 hours; any other splits into 60 of the smaller unit.
    const int step
        = labelText(window, QStringLiteral("E1_%1").arg(exercises::largerCountBox(row))) == "d" ? 24 : 60;
    const int total = boxNumber(window, exercises::resultBox(row));
    // A filled total is split: 150 with step 60 gives 2 and 30. An empty total reads as 0, and the
    // two counts are combined instead: 2 and 30 give 150.
    if (total != 0)
        return { QString::number(total / step), QString::number(total % step) };
    return { QString::number(boxNumber(window, exercises::largerCountBox(row)) * step
        + boxNumber(window, exercises::smallerCountBox(row))) };
}

void GroessenConversionEnterUntilMarkShown(benchmark::State& state)
{
    // AnyQuantity is passed as the variant, so the combo box is stepped down to that entry before
    // the rounds start.
    bench::timeEnterUntilMarkShown(state, "Größen", 3, conversionAnswer, GroessenExercise::AnyQuantity);
}
void GroessenTimesEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "Größen", 3, timeAnswer, GroessenExercise::Times);
}
BENCHMARK(GroessenConversionEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GroessenTimesEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
