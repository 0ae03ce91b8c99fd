#include "drill/NumberText.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Reading pasted texts of growing length, up to megabytes: the times should grow linearly, which
// the complexity fit at the end of each family reports.

namespace {

std::size_t textLength(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

void timeReading(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(drill::isLocaleNumber(text));
        benchmark::DoNotOptimize(drill::parseLocaleNumber(text));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// A number beyond every double: all digits are significant.
void NumberTextReadDigits(benchmark::State& state)
{
    timeReading(state, std::string(textLength(state), '7'));
}

// 1,5 among zeros: the zeros on both sides are dropped.
void NumberTextReadPaddedNumber(benchmark::State& state)
{
    const std::size_t half = textLength(state) / 2;
    std::string text(half - 1, '0');
    text += "1,5";
    text.append(half - 2, '0');
    timeReading(state, text);
}

// A number among blanks.
void NumberTextReadPaddedWithBlanks(benchmark::State& state)
{
    const std::size_t half = textLength(state) / 2;
    std::string text(half, ' ');
    text += "-4,25";
    text.append(half, ' ');
    timeReading(state, text);
}

// Zeros in groups of three, each point checked against its neighbours.
void NumberTextReadGroupedZeros(benchmark::State& state)
{
    std::string text = "0";
    while (text.size() + 6 <= textLength(state))
        text += ".000";
    text += ",5";
    timeReading(state, text);
}

constexpr int shortestText = 1 << 10;
constexpr int longestText = 1 << 20;

BENCHMARK(NumberTextReadDigits)->RangeMultiplier(8)->Range(shortestText, longestText)->Complexity();
BENCHMARK(NumberTextReadPaddedNumber)->RangeMultiplier(8)->Range(shortestText, longestText)->Complexity();
BENCHMARK(NumberTextReadPaddedWithBlanks)->RangeMultiplier(8)->Range(shortestText, longestText)->Complexity();
BENCHMARK(NumberTextReadGroupedZeros)->RangeMultiplier(8)->Range(shortestText, longestText)->Complexity();

} // namespace
