#pragma once

#include "app/ProgressModule.h"
#include "app/ReportingScoreSink.h"
#include "app/TerminationSignals.h"
#include "drill/Clock.h"
#include "drill/Session.h"
#include "scores/ScoreLog.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QTranslator>

#include <filesystem>
#include <memory>

namespace app {

class Hauptseite;

// The program as the pupil runs it: the toolkit's own texts in German, the program's icon on
// every window, the real clock, date, score log, message boxes, printer and progress view
// module, and the main window over them. Needs a QApplication.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window after its start-up work.
    void start();
    Hauptseite& mainWindow() { return *mainWindow_; }

private:
    QTranslator toolkitGerman_;
    drill::SteadyClock clock_;
    drill::SystemDate date_;
    drill::Session session_;
    // What the log cannot take at once waits in the pupil's data folder.
    scores::ScoreKeeper scoreLog_ { session_.scoreFilePath, spoolFile() };
    ui::MessageBoxDialogs dialogs_;
    ReportingScoreSink scores_ { scoreLog_, dialogs_ };
    ui::QtPrinter printer_;
    ProgressModule progress_;
    std::unique_ptr<Hauptseite> mainWindow_;
    // SIGTERM and SIGHUP end the program as the main window's close box does, without a box.
    TerminationSignals terminationSignals_ { [this] { endAsTheCloseBoxDoes(); } };

    static std::filesystem::path spoolFile();
    void endAsTheCloseBoxDoes();
};

} // namespace app
