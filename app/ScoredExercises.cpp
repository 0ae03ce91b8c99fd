#include "app/ScoredExercises.h"

#include "exercises/Addiere.h"
#include "exercises/AnteilBruch.h"
#include "exercises/AnteilProzent.h"
#include "exercises/BruchDez.h"
#include "exercises/GemZahl.h"
#include "exercises/Groessen.h"
#include "exercises/Kuerzen.h"
#include "exercises/Multipliziere.h"

namespace app {

namespace {
template <typename Rules> ScoredExercise scored(const QString& name)
{
    const drill::WindowSettings& settings = Rules().settings();
    return { { std::string(settings.scoreLabel), settings.scoreGap }, name };
}
} // namespace

std::vector<ScoredExercise> scoredExercises()
{
    return {
        scored<exercises::KuerzenExercise>(QStringLiteral("Kürzen und Erweitern")),
        scored<exercises::BruchDezExercise>(QStringLiteral("Brüche in Prozent umwandeln")),
        scored<exercises::GemZahlExercise>(QStringLiteral("Gemischte Zahlen")),
        scored<exercises::AnteilBruchExercise>(QStringLiteral("Anteil als Bruch")),
        scored<exercises::AnteilProzentExercise>(QStringLiteral("Anteile in %")),
        scored<exercises::AddiereExercise>(QStringLiteral("Addieren von Dezimalbrüchen")),
        scored<exercises::MultipliziereExercise>(QStringLiteral("Multiplizieren von Dezimalbrüchen")),
        scored<exercises::GroessenExercise>(QStringLiteral("Größen")),
    };
}

} // namespace app
