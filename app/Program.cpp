#include "app/Program.h"

#include "app/Hauptseite.h"
#include "drill/Random.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <chrono>

namespace app {

namespace {
    constexpr char programTitle[] = "Mathe-Zorpel 6";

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
} // namespace

Program::Program()
    : dialogs_(QString::fromLatin1(programTitle))
    , mainWindow_(std::make_unique<Hauptseite>(ShellServices {
          session_,
          ui::WindowServices { clock_, date_, session_, scores_, clockSeededRandom },
          dialogs_,
          printer_,
          appDataFolder(),
          [] { QCoreApplication::exit(0); },
      }))
{
}

Program::~Program() = default;

void Program::start() { mainWindow_->start(); }

} // namespace app
