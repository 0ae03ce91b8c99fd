/*
 * Lists the exercise menu's entries from top to bottom, each pairing an object name and a caption
 * with a factory that builds that entry's window. Every call returns a fresh list.
 */
#include "app/ExerciseMenu.h"

#include "windows/AddiereWindow.h"
#include "windows/AnteilBruchWindow.h"
#include "windows/AnteilProzentWindow.h"
#include "windows/BruchDezWindow.h"
#include "windows/GemZahlWindow.h"
#include "windows/GroessenWindow.h"
#include "windows/KuerzenWindow.h"
#include "windows/MultipliziereWindow.h"

namespace app {

namespace {
// Wraps one window type's constructor in a capture-less lambda, so each call of the factory makes
// a new window on the heap from the shared services, and the caller owns it.
template <typename Window> ExerciseFactory factoryOf()
{
    // The new Window converts implicitly to ui::ExerciseFrame*, so each type listed below must
    // derive from it.
    return [](const ui::WindowServices& services) -> ui::ExerciseFrame* { return new Window(services); };
}
} // namespace

std::vector<ExerciseEntry> exerciseEntries()
{
    // Each of these eight entries has a factory, so none of them is shown disabled.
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
