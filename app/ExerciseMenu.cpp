#include "app/ExerciseMenu.h"

#include "exercises/AddiereWindow.h"
#include "exercises/AnteilBruchWindow.h"
#include "exercises/AnteilProzentWindow.h"
#include "exercises/BruchDezWindow.h"
#include "exercises/GemZahlWindow.h"
#include "exercises/GroessenWindow.h"
#include "exercises/KuerzenWindow.h"
#include "exercises/MultipliziereWindow.h"

namespace app {

namespace {
template <typename Window> ExerciseFactory factoryOf()
{
    return [](const ui::WindowServices& services) -> ui::ExerciseFrame* { return new Window(services); };
}
} // namespace

std::vector<ExerciseEntry> exerciseEntries()
{
    return {
        { QStringLiteral("mnukuerzen"), QStringLiteral("Kürzen und Erweitern"),
            factoryOf<exercises::KuerzenWindow>() },
        { QStringLiteral("mnubruchdez"), QStringLiteral("Brüche in Prozent umwandeln"),
            factoryOf<exercises::BruchDezWindow>() },
        { QStringLiteral("mnugemzahl"), QStringLiteral("Gemischte Zahlen"),
            factoryOf<exercises::GemZahlWindow>() },
        { QStringLiteral("MnuAnteilBruch"), QStringLiteral("Anteil als Bruch"),
            factoryOf<exercises::AnteilBruchWindow>() },
        { QStringLiteral("MnuAnteil"), QStringLiteral("Anteile in %"),
            factoryOf<exercises::AnteilProzentWindow>() },
        { QStringLiteral("MnuAddiere"), QStringLiteral("Addieren von Dezimalbrüchen"),
            factoryOf<exercises::AddiereWindow>() },
        { QStringLiteral("MnuMult"), QStringLiteral("Multiplizieren von Dezimalbrüchen"),
            factoryOf<exercises::MultipliziereWindow>() },
        { QStringLiteral("mnugross"), QStringLiteral("Größen"), factoryOf<exercises::GroessenWindow>() },
    };
}

} // namespace app
