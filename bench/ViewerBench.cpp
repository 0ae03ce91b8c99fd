#include "FakeShell.h"
#include "ScoreLogText.h"
#include "app/Hauptseite.h"
#include "scores/ScoreLog.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A score record as long as a real one, numbered so that no two lines are alike.
std::vector<std::string> sampleRecords(int count)
{
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        records.push_back("12.12.2026        Addieren (" + std::to_string(index % 3 + 1)
            + ")                      8      123      35      " + std::to_string(index % 7));
    return records;
}

// Opening the viewer: reading the newest records from the log's end, drawing the newest page
// and, from 452 records on, cutting the log (with its syncs to the disk). Every run starts from
// the full log again; the copy is not timed. Logs of 200 MB: bench/hugelog.
void openViewer(benchmark::State& state)
{
    const int recordCount = static_cast<int>(state.range(0));
    const QString previousFolder = QDir::currentPath();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    {
        testing_support::FakeShell shell;
        const std::unique_ptr<app::Hauptseite> window = shell.startMainWindow(folder.filePath("appdata"));

        const std::filesystem::path log = shell.services.session.scoreFilePath;
        const std::filesystem::path fullLog = folder.filePath("full.txt").toStdString();
        testing_support::writeLogOf(fullLog, sampleRecords(recordCount));
        QAction* show = window->findChild<QAction*>("mnuzeig");

        for (auto _ : state) {
            state.PauseTiming();
            std::filesystem::copy_file(fullLog, log, std::filesystem::copy_options::overwrite_existing);
            state.ResumeTiming();
            show->trigger();
            window->findChild<QWidget*>("picErgebnis")->repaint(); // built on the first opening
        }
    }
    QDir::setCurrent(previousFolder);
}

} // namespace

BENCHMARK(openViewer)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
