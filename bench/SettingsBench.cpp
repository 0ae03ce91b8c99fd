#include "app/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// Reading the settings file whatever its size: a first line of 50 MB costs what its first
// settingsLineLimit bytes cost.
void readSettingsWithAHugeFirstLine(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString settings = folder.filePath(QStringLiteral("mzorpel.ini"));
    {
        QFile file(settings);
        file.open(QIODevice::WriteOnly);
        file.write("\"" + QByteArray(static_cast<qsizetype>(state.range(0)) * 1024 * 1024, 'a') + "\"\r\n");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(app::readScoreDirectory(settings));
}
BENCHMARK(readSettingsWithAHugeFirstLine)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

// The field of a text without a line end, megabytes long: linear in its length.
void firstFieldOfALongText(benchmark::State& state)
{
    const std::string content
        = "\"" + std::string(static_cast<std::size_t>(state.range(0)) * 1024 * 1024, 'a');
    for (auto _ : state)
        benchmark::DoNotOptimize(app::firstField(content));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(firstFieldOfALongText)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
