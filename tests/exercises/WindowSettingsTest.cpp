/*
 * Checks, for each exercise window in windowRows, the settings a RoundEngine takes from its
 * exercise. These are the first page's time budget and the start of the score record for the
 * chosen difficulty, the summary's selection text, whether the close box ends a running round, the
 * key filter, and the selection kept on a generated page. Each test builds a fresh engine over
 * fake clock, date, random source, session and score sink, so records land in scores rather than a
 * file.
 */
#include "exercises/fractions/GemZahl.h"
#include "exercises/fractions/Kuerzen.h"
#include "exercises/operands/Addiere.h"
#include "exercises/operands/Multipliziere.h"
#include "exercises/quantities/Groessen.h"
#include "exercises/shares/AnteilBruch.h"
#include "exercises/shares/AnteilProzent.h"
#include "exercises/shares/BruchDez.h"

#include "Fakes.h"
#include "drill/NumberText.h"
#include "drill/RoundEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using drill::spaces;

// One window's row of the engine's tables, as a round shows it.
struct WindowRow {
    const char* name;
    std::function<std::unique_ptr<drill::Exercise>()> make;
    // Passed to selectDifficulty and to the page selection.
    int difficulty;
    // pageBudget the engine must report right after startStop.
    double firstBudget;
    std::string recordStart; // date, label, selection and the gap before the level
    bool closeBoxEndsRound;
    drill::KeyFilter keyFilter;
    // Passed to selectVariant; 0 unless the row picks a GroessenExercise variant.
    int variant = 0;
};

// Compared with exercise->settings().keyFilter; only quietPoint turns a typed point into a comma
// without notice.
constexpr drill::KeyFilter signedDecimals { .commaPasses = true, .minusPasses = true };
constexpr drill::KeyFilter decimals { .commaPasses = true, .minusPasses = false };
constexpr drill::KeyFilter quietPoint {
    .commaPasses = true, .minusPasses = false, .point = drill::KeyFilter::Point::BecomesCommaQuietly
};
constexpr drill::KeyFilter wholeNumbers = drill::KeyFilter::digitsOnly();

std::string recordStart(const std::string& labelWithSelection, int gap)
{
    // The record must show level 1 followed by a blank after the label's gap, for example
    // "Addieren (1)" plus 22 blanks.
    return "12.12.2026" + spaces(8) + labelWithSelection + spaces(gap) + "1 ";
}

template <typename ExerciseType> std::function<std::unique_ptr<drill::Exercise>()> maker()
{
    // A factory rather than an object, so each test fixture builds its own exercise.
    return [] { return std::make_unique<ExerciseType>(); };
}

const WindowRow windowRows[] {
    { "Addiere1", maker<exercises::AddiereExercise>(), 1, 90, recordStart("Addieren (1)", 22), true,
        signedDecimals },
    { "Addiere3", maker<exercises::AddiereExercise>(), 3, 130, recordStart("Addieren (3)", 22), true,
        signedDecimals },
    { "Multipliziere2", maker<exercises::MultipliziereExercise>(), 2, 170,
        recordStart("Multiplizieren (2)", 15), true, quietPoint },
    { "Multipliziere4", maker<exercises::MultipliziereExercise>(), 4, 130,
        recordStart("Multiplizieren (4)", 15), true, quietPoint },
    { "Kuerzen1", maker<exercises::KuerzenExercise>(), 1, 75, recordStart("Kürzen (1)", 26), false,
        wholeNumbers },
    { "Kuerzen3", maker<exercises::KuerzenExercise>(), 3, 120, recordStart("Kürzen (3)", 26), false,
        wholeNumbers },
    { "GemZahl2", maker<exercises::GemZahlExercise>(), 2, 100, recordStart("Gemischte Zahlen (2)", 10), false,
        wholeNumbers },
    { "BruchDez1", maker<exercises::BruchDezExercise>(), 1, 100, recordStart("Brüche in Prozent (1)", 10),
        false, decimals },
    { "BruchDez3", maker<exercises::BruchDezExercise>(), 3, 160, recordStart("Brüche in Prozent (3)", 10),
        false, decimals },
    { "BruchDez4", maker<exercises::BruchDezExercise>(), 4, 100, recordStart("Brüche in Prozent (4)", 10),
        false, decimals },
    { "GroessenLengths1", maker<exercises::GroessenExercise>(), 1, 75, recordStart("Größen (1)", 24), false,
        decimals, exercises::GroessenExercise::Lengths },
    { "GroessenTimes2", maker<exercises::GroessenExercise>(), 2, 125, recordStart("Größen (2)", 24), false,
        decimals, exercises::GroessenExercise::Times },
    { "GroessenMixedAreas3", maker<exercises::GroessenExercise>(), 3, 165, recordStart("Größen (3)", 24),
        false, decimals, exercises::GroessenExercise::MixedAreas },
    { "AnteilProzent1", maker<exercises::AnteilProzentExercise>(), 1, 75,
        recordStart("Anteil in Prozent (1)", 11), false, decimals },
    { "AnteilProzent3", maker<exercises::AnteilProzentExercise>(), 3, 120,
        recordStart("Anteil in Prozent (3)", 11), false, decimals },
    { "AnteilBruch2", maker<exercises::AnteilBruchExercise>(), 2, 120,
        recordStart("Anteil als Bruch (2)", 12), false, decimals },
};

class WindowSettingsTest : public ::testing::TestWithParam<WindowRow> {
protected:
    // Types the expected number into every box the first row opens, until the row is judged.
    void answerFirstRowRight()
    {
        // Needs a running round. Each pass fills the box the view marks open with the page's
        // expected value in locale text and presses Enter, until the first row's mark is no longer
        // Empty, so rows of one box or several both end judged.
        while (engine.view().marks[0] == drill::Mark::Empty) {
            const int box = engine.view().openBox;
            engine.boxEdited(
                box, drill::toLocaleText(engine.view().page.expected[static_cast<std::size_t>(box)]));
            engine.keyPressed(box, drill::keyEnter);
        }
        ASSERT_EQ(engine.view().marks[0], drill::Mark::Right);
    }

    testing_support::ManualClock clock;
    testing_support::FixedDate date;
    drill::MersenneRandom random { 3 };
    drill::Session session;
    testing_support::RecordingSink scores;
    // Members are built in declaration order, so the fakes and exercise exist before engine takes
    // them.
    std::unique_ptr<drill::Exercise> exercise = GetParam().make();
    drill::RoundEngine engine { *exercise, { clock, date, random, session, scores } };
};

TEST_P(WindowSettingsTest, FirstPageBudgetAndScoreRecordFollowTheSelection)
{
    // Variant is chosen before difficulty, and both before startStop begins the round.
    engine.selectVariant(GetParam().variant);
    engine.selectDifficulty(GetParam().difficulty);
    engine.startStop();
    EXPECT_DOUBLE_EQ(engine.state().pageBudget, GetParam().firstBudget);
    answerFirstRowRight();
    // 61 seconds pass on the fake clock before the second startStop ends the round and writes
    // exactly one record.
    clock.advance(61);
    engine.startStop();
    ASSERT_EQ(scores.records.size(), 1u);
    EXPECT_EQ(scores.records[0].substr(0, GetParam().recordStart.size()), GetParam().recordStart);
    EXPECT_EQ(
        engine.view().summary.selectionText, "Schwierigkeitsgrad " + std::to_string(GetParam().difficulty));
}

TEST_P(WindowSettingsTest, TheCloseBoxEndsARunningRoundOnlyWhereTheWindowSaysSo)
{
    engine.selectVariant(GetParam().variant);
    engine.selectDifficulty(GetParam().difficulty);
    engine.startStop();
    answerFirstRowRight();
    // With a round running, rows whose close box ends the round expect one record and a stopped
    // round; the others expect no record and a round still running.
    engine.closing();
    EXPECT_EQ(scores.records.size(), GetParam().closeBoxEndsRound ? 1u : 0u);
    EXPECT_EQ(engine.state().running, !GetParam().closeBoxEndsRound);
}

TEST_P(WindowSettingsTest, KeysPassTheWindowsFilter)
{
    EXPECT_EQ(exercise->settings().keyFilter, GetParam().keyFilter);
}

TEST_P(WindowSettingsTest, EveryPageKnowsTheSelectionItWasDrawnFor)
{
    const drill::Selection selection { GetParam().difficulty, GetParam().variant };
    // generatePage must keep the selection it was given on the page it returns.
    EXPECT_EQ(exercise->generatePage(selection, random).selection, selection);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSettingsTest, ::testing::ValuesIn(windowRows),
    [](const ::testing::TestParamInfo<WindowRow>& info) { return std::string(info.param.name); });

} // namespace
