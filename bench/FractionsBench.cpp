/*
 * Benchmarks the kuerzen and GemZahl fraction exercises: page generation at difficulties 1 to 3
 * and the Enter-to-mark time at difficulty 3. Answers are computed from the numbers already shown
 * in the row's boxes, which are found by name through boxOf.
 */
#include "exercises/BoxGroups.h"
#include "exercises/fractions/GemZahl.h"
#include "exercises/fractions/Kuerzen.h"

#include "WindowBench.h"

#include <QLineEdit>

namespace {

using exercises::BoxGroup;

void KuerzenGeneratePage(benchmark::State& state)
{
    bench::timeGeneratePage<exercises::KuerzenExercise>(state, static_cast<int>(state.range(0)));
}
void GemZahlGeneratePage(benchmark::State& state)
{
    bench::timeGeneratePage<exercises::GemZahlExercise>(state, static_cast<int>(state.range(0)));
}
BENCHMARK(KuerzenGeneratePage)->DenseRange(1, 3)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GemZahlGeneratePage)->DenseRange(1, 3)->Repetitions(5)->ReportAggregatesOnly(true);

// Reads a row's box as an integer; an empty or non-numeric box gives 0, as QString::toInt does.
int shown(const QWidget& window, BoxGroup group, int row)
{
    return window.findChild<QLineEdit*>(QString("Zahl3_%1").arg(exercises::boxOf(group, row)))
        ->text()
        .toInt();
}

// Tells a filled box from an empty one, which shown alone cannot do since both a blank and "0"
// read as 0.
bool isShown(const QWidget& window, BoxGroup group, int row)
{
    return !window.findChild<QLineEdit*>(QString("Zahl3_%1").arg(exercises::boxOf(group, row)))
                ->text()
                .isEmpty();
}

// What the pupil types into the row's boxes, in order, worked out from the given side.
QStringList kuerzenAnswer(const QWidget& window, int row)
{
    // The missing right numerator follows from equal fractions: 6/8 with right denominator 4 gives
    // 6*4/8 = 3, by integer division.
    return { QString::number(shown(window, BoxGroup::LeftNumerator, row)
        * shown(window, BoxGroup::RightDenominator, row) / shown(window, BoxGroup::LeftDenominator, row)) };
}

QStringList gemZahlAnswer(const QWidget& window, int row)
{
    // A shown whole part means a mixed number to turn into a fraction: 2 3/4 gives 4*2+3 = 11 over
    // 4.
    if (isShown(window, BoxGroup::Whole, row)) {
        const int denominator = shown(window, BoxGroup::LeftDenominator, row);
        const int numerator
            = denominator * shown(window, BoxGroup::Whole, row) + shown(window, BoxGroup::LeftNumerator, row);
        return { QString::number(numerator), QString::number(denominator) };
    }
    // Otherwise the fraction is split into whole part, remainder and denominator: 11/4 gives 2, 3
    // and 4.
    const int numerator = shown(window, BoxGroup::RightNumerator, row);
    const int denominator = shown(window, BoxGroup::RightDenominator, row);
    return { QString::number(numerator / denominator), QString::number(numerator % denominator),
        QString::number(denominator) };
}

void KuerzenEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "kuerzen", 3, kuerzenAnswer);
}
void GemZahlEnterUntilMarkShown(benchmark::State& state)
{
    bench::timeEnterUntilMarkShown(state, "GemZahl", 3, gemZahlAnswer);
}
BENCHMARK(KuerzenEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(GemZahlEnterUntilMarkShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
