/*
 * Holds the table of exercise windows offered in the menu and the helpers that look entries up and
 * open them. buildCatalogue() writes every entry once: menu action, text and key, topic, frame
 * description, a factory for the exercise rules and the function that lays out its task rows.
 * catalogue() builds the table on its first call and keeps it for the rest of the run;
 * entryOfWindow() searches it by window name and openWindow() turns an entry into a new
 * ExerciseWindow with fresh rules.
 */
#include "windows/Catalogue.h"

#include "exercises/fractions/GemZahl.h"
#include "exercises/fractions/Kuerzen.h"
#include "exercises/operands/Addiere.h"
#include "exercises/operands/Multipliziere.h"
#include "exercises/quantities/Groessen.h"
#include "exercises/shares/AnteilBruch.h"
#include "exercises/shares/AnteilProzent.h"
#include "exercises/shares/BruchDez.h"
#include "windows/Layouts.h"

#include <stdexcept>

namespace windows {

namespace {
// Each call makes a new exercise of type Rules, so windows opened from one entry never share an
// exercise object.
template <typename Rules> std::unique_ptr<drill::Exercise> rulesOf() { return std::make_unique<Rules>(); }

// The order here is the menu's order. Frame fields not written keep FrameDescription's defaults;
// the Kürzen and GemZahl entries share layOutFractionRows, and their layouts differ only in
// whether the whole-number boxes are shown.
std::vector<ExerciseEntry> buildCatalogue()
{
    using namespace exercises;
    return {
        { .action = QStringLiteral("mnukuerzen"),
            .menuText = QStringLiteral("Kürzen und Erweitern"),
            .menuKey = u'K',
            .topic = Topic::Fractions,
            .frame = { .windowName = QStringLiteral("kuerzen"),
                .caption = QStringLiteral("Kürzen / Erweitern"),
                .titleText = QStringLiteral(" Kürze/Erweitere auf den angegebenen Nenner!") },
            .rules = rulesOf<KuerzenExercise>,
            .layout = [](ui::TaskRows& rows) { layOutFractionRows(rows, WholeNumbers::Hidden); } },
        { .action = QStringLiteral("mnubruchdez"),
            .menuText = QStringLiteral("Brüche in Prozent umwandeln"),
            .menuKey = u'B',
            .topic = Topic::Shares,
            .frame = { .windowName = QStringLiteral("BruchDez"),
                .caption = QStringLiteral("Bruch / Dezimalzahl / Prozent"),
                .titleText = QStringLiteral("   Wandle um!"),
                .option4Caption = QStringLiteral("Schätzen") },
            .rules = rulesOf<BruchDezExercise>,
            .layout = layOutFractionDecimalPercentRows },
        { .action = QStringLiteral("mnugemzahl"),
            .menuText = QStringLiteral("Gemischte Zahlen"),
            .menuKey = u'G',
            .topic = Topic::Fractions,
            .frame = { .windowName = QStringLiteral("GemZahl"),
                .caption = QStringLiteral("Gemischte Zahlen"),
                .titleText = QStringLiteral("      Gemischte Zahlen") },
            .rules = rulesOf<GemZahlExercise>,
            .layout = [](ui::TaskRows& rows) { layOutFractionRows(rows, WholeNumbers::Shown); } },
        { .action = QStringLiteral("MnuAnteilBruch"),
            .menuText = QStringLiteral("Anteil als Bruch"),
            .menuKey = u'A',
            .topic = Topic::Shares,
            .frame = { .windowName = QStringLiteral("AnteilBruch"),
                .caption = QStringLiteral("Anteil als Bruch"),
                .titleText = QStringLiteral("Anteil als Bruch"),
                .variants = AnteilBruchExercise::variants,
                .initialVariant = AnteilBruchExercise::QuickMixed },
            .rules = rulesOf<AnteilBruchExercise>,
            .layout = layOutFractionShareRows },
        { .action = QStringLiteral("MnuAnteil"),
            .menuText = QStringLiteral("Anteile in %"),
            .menuKey = u'i',
            .topic = Topic::Shares,
            .frame = { .windowName = QStringLiteral("AnteilProzent"),
                .caption = QStringLiteral("Anteile in Prozent"),
                .titleText = QStringLiteral("Anteile in Prozent"),
                .variants = AnteilProzentExercise::variants,
                .initialVariant = AnteilProzentExercise::Mixed },
            .rules = rulesOf<AnteilProzentExercise>,
            .layout = layOutPercentShareRows },
        { .action = QStringLiteral("MnuAddiere"),
            .menuText = QStringLiteral("Addieren von Dezimalbrüchen"),
            .menuKey = u'd',
            .topic = Topic::DecimalNumbers,
            .frame = { .windowName = QStringLiteral("Addiere"),
                .caption = QStringLiteral("Addieren und Subtrahieren"),
                .titleName = QStringLiteral("Text3"),
                .titleText = QStringLiteral("Addieren und Subtrahieren"),
                .variants = AddiereExercise::variants,
                .variantsVisible = false,
                .initialVariant = AddiereExercise::PositiveNumbers },
            .rules = rulesOf<AddiereExercise>,
            .layout = layOutOperandRows },
        { .action = QStringLiteral("MnuMult"),
            .menuText = QStringLiteral("Multiplizieren von Dezimalbrüchen"),
            .menuKey = u'M',
            .topic = Topic::DecimalNumbers,
            .frame = { .windowName = QStringLiteral("Multipliziere"),
                .caption = QStringLiteral("Multiplizieren und Dividieren"),
                .titleName = QStringLiteral("Text3"),
                .titleText = QStringLiteral("Multiplizieren und Dividieren"),
                .option4Caption = QStringLiteral("große Zahlen") },
            .rules = rulesOf<MultipliziereExercise>,
            .layout = layOutOperandRows },
        { .action = QStringLiteral("mnugross"),
            .menuText = QStringLiteral("Größen"),
            .menuKey = u'r',
            .topic = Topic::Quantities,
            .frame = { .windowName = QStringLiteral("Größen"),
                .caption = QStringLiteral(" Größen umwandeln"),
                .titleText = QStringLiteral("Umrechnen von Größen"),
                .variants = GroessenExercise::variants,
                .variantsCaption = QStringLiteral("Auswählen"),
                .initialVariant = GroessenExercise::Lengths },
            .rules = rulesOf<GroessenExercise>,
            .layout = layOutQuantityRows },
    };
}
} // namespace

// Every Topic has a case; the empty string comes back only for a value outside the enum.
QString topicName(Topic topic)
{
    switch (topic) {
    case Topic::DecimalNumbers:
        return QStringLiteral("Dezimalbrüche");
    case Topic::Fractions:
        return QStringLiteral("Brüche");
    case Topic::Shares:
        return QStringLiteral("Anteile und Prozent");
    case Topic::Quantities:
        return QStringLiteral("Größen");
    }
    return {};
}

const std::vector<ExerciseEntry>& catalogue()
{
    // A function-local static: built on the first call, with C++11 guaranteeing a single
    // initialisation even across threads, and reused afterwards.
    static const std::vector<ExerciseEntry> entries = buildCatalogue();
    return entries;
}

const ExerciseEntry& entryOfWindow(const QString& windowName)
{
    // A linear search with exact, case-sensitive comparison; the first entry with that name wins,
    // the names in the table are all distinct, and "Größen" must be passed with its umlauts.
    for (const ExerciseEntry& entry : catalogue())
        if (entry.frame.windowName == windowName)
            return entry;
    // E.g. entryOfWindow("kürzen") throws, as the table's name is "kuerzen".
    throw std::out_of_range("no exercise window " + windowName.toStdString());
}

ui::ExerciseWindow* openWindow(const ExerciseEntry& entry, const ui::WindowServices& services)
{
    // entry.rules() runs here, so every window gets its own exercise; the entry's layout function
    // is handed over with it.
    return new ui::ExerciseWindow(entry.rules(), services, entry.frame, entry.layout);
}

} // namespace windows
