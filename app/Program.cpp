#include "app/Program.h"

#include "app/Hauptseite.h"
#include "app/StartPicture.h"
#include "drill/Random.h"
#include "ui/ProgramName.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>

#include <chrono>

namespace app {

namespace {
std::unique_ptr<drill::RandomSource> clockSeededRandom()
{
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();
    return std::make_unique<drill::MersenneRandom>(static_cast<std::uint64_t>(seed));
}

// Fixes the name under the user's data folder, whatever the executable is called.
QString appDataFolder()
{
    QCoreApplication::setApplicationName(QStringLiteral("mathezorpel"));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
// The toolkit's texts (a box's context menu, the buttons of message boxes) in German.
// Without the translation installed they stay English, and the program runs all the same.
void loadToolkitGerman(QTranslator& translator)
{
    if (translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
} // namespace

Program::Program()
    : dialogs_(ui::programName())
{
    scores::ignoreFileSizeSignal();
    loadToolkitGerman(toolkitGerman_);
    QApplication::setWindowIcon(drawWindowIcon());
    mainWindow_ = std::make_unique<Hauptseite>(ShellServices {
        session_,
        ui::WindowServices { clock_, date_, session_, scores_, clockSeededRandom },
        dialogs_,
        printer_,
        progress_,
        scoreLog_,
        appDataFolder(),
        [] { QCoreApplication::exit(0); },
    });
}

Program::~Program() { QCoreApplication::removeTranslator(&toolkitGerman_); }

std::filesystem::path Program::spoolFile()
{
    return std::filesystem::path(QFile::encodeName(appDataFolder()).toStdString()) / scores::spoolFileName;
}

void Program::endAsTheCloseBoxDoes()
{
    if (mainWindow_)
        mainWindow_->endWithoutAWord();
}

void Program::start() { mainWindow_->start(); }

} // namespace app
