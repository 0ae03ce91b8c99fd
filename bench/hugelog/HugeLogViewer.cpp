// Opens the score viewer once on a given log, as the pupil does from the main window, and
// reports how long it took until the viewer was drawn, how long one more repaint takes, and the
// process's peak memory. Run by huge_logs.sh on logs of 200 MB.
//
// Usage: huge_log_viewer FOLDER   (the log is FOLDER/score.txt)

#include "FakeShell.h"
#include "app/Hauptseite.h"
#include "scores/ScoreLog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QFile settings(QStringLiteral("mzorpel.ini"));
    settings.open(QIODevice::WriteOnly);
    settings.write("\"" + QFile::encodeName(folder) + "\"\r\n");
    settings.close();

    testing_support::FakeShell shell;
    const std::unique_ptr<app::Hauptseite> window = shell.startMainWindow(work.filePath("appdata"));
    QAction* show = window->findChild<QAction*>(QStringLiteral("mnuzeig"));

    const auto opening = std::chrono::steady_clock::now();
    show->trigger();
    QWidget* viewer = window->findChild<QWidget*>(QStringLiteral("picErgebnis"));
    viewer->repaint();
    const double opened = millisecondsSince(opening);
    const auto repainting = std::chrono::steady_clock::now();
    viewer->repaint();
    const double repainted = millisecondsSince(repainting);

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("opened %.1f ms\nrepaint %.3f ms\npeak %.1f MiB\n", opened, repainted,
        static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
