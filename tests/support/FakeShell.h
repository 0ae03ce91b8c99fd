#pragma once

#include "ShellFakes.h"
#include "WindowFakes.h"
#include "app/Hauptseite.h"
#include "scores/ScoreLog.h"

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace testing_support {

// What a main window runs over in tests and benchmarks: fake window services, dialogs, printer
// and progress views, and a real score log keeper.
inline void nothingAtTheEnd() { }

struct FakeShell {
    WindowTestServices services;
    scores::ScoreKeeper scoreLog { services.session.scoreFilePath };
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    FakeProgressViews progressViews;

    // A started main window over these; `programEnd` runs where the program would end.
    std::unique_ptr<app::Hauptseite> startMainWindow(
        const QString& appDataFolder, std::function<void()> programEnd = nothingAtTheEnd)
    {
        // What the program keeps in the user's configuration folder stays with the test's folder.
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope, appDataFolder + QStringLiteral("/config"));
        auto window = std::make_unique<app::Hauptseite>(app::ShellServices {
            services.session,
            services.forWindow(),
            dialogs,
            printer,
            progressViews,
            scoreLog,
            appDataFolder,
            std::move(programEnd),
        });
        window->start();
        return window;
    }
};

} // namespace testing_support
