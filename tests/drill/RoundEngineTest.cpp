/*
 * Drives drill::RoundEngine through whole rounds with an exercise whose row i always expects i +
 * 1, using fake clock, score and session services. Tests act like a window: keyPressed filters
 * each character, boxEdited hands over the text, and Enter has it judged. After each step the
 * tests read state() and view(), and whenViewChanges collects reports of focus moves and
 * announcements. The cases cover starting and stopping, level rises, time penalties and level
 * drops, spoken warnings, score records, and rows with several boxes and hints.
 */
#include "drill/RoundEngine.h"

#include "Fakes.h"
#include "drill/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

namespace {

using drill::KeyAction;
using drill::Mark;
using drill::Page;
using drill::RoundEngine;
using drill::Verdict;
using drill::WindowSettings;
using drill::WindowView;

// Row i expects the answer i + 1; budgets 90, 115, 130 as in the adding window.
class CountingExercise : public drill::Exercise {
public:
    // A single static settings object serves every instance; budgetByDifficulty gives difficulties
    // 1, 2 and 3 budgets of 90, 115 and 130 s, and difficulty 4 is used below as a selection
    // without a budget.
    const WindowSettings& settings() const override
    {
        static const WindowSettings counting {
            .scoreLabel = "Addieren (",
            .scoreGap = 22,
            .keyFilter = {},
            .initialBudget = drill::budgetByDifficulty<90, 115, 130>,
            .closeEndsRound = true,
            .selectionIsMode = true,
        };
        return counting;
    }
    // Counts every call so tests can tell a fresh page from a kept one; the stored selection is
    // what view().page.selection later shows.
    Page generatePage(drill::Selection selection, drill::RandomSource&) const override
    {
        ++pagesMade;
        Page page;
        page.selection = selection;
        page.boxTexts.assign(drill::rowsPerPage, {});
        for (int row = 0; row < drill::rowsPerPage; ++row)
            page.expected.push_back(row + 1);
        return page;
    }
    Verdict judge(const Page& page, int row, int box, const std::vector<std::string>& texts) const override
    {
        // The text is compared with the row's expected number, so row 1 is right for any text
        // worth 2.
        return Verdict::judged(drill::withinTolerance(texts[box], page.expected[row]));
    }
    // mutable because generatePage is const.
    mutable int pagesMade = 0;
};

class RoundEngineTest : public ::testing::Test {
protected:
    // Types like a window does. Only characters that keyPressed answers with Pass are appended;
    // the answers typed here contain no point. The result is handed over with boxEdited, then
    // Enter is pressed.
    void type(const std::string& text)
    {
        const int box = engine.view().openBox;
        ASSERT_GE(box, 0);
        // Starts from the text already in the box, which a wrong answer leaves empty.
        std::string typed = engine.view().boxTexts[box];
        for (const char character : text)
            if (engine.keyPressed(box, static_cast<unsigned char>(character)) == KeyAction::Pass)
                typed += character;
        engine.boxEdited(box, typed);
        engine.keyPressed(box, drill::keyEnter);
    }
    // With one box per row, the open box index is the row, and row r expects r + 1.
    void answerRight() { type(drill::toLocaleText(engine.view().openBox + 1)); }
    // 99 matches no row, since rows expect 1 to 5.
    void answerWrong() { type("99"); }
    void completePage()
    {
        for (int row = 0; row < drill::rowsPerPage; ++row)
            answerRight();
    }
    const drill::RoundState& state() const { return engine.state(); }
    const WindowView& view() const { return engine.view(); }
    // From now on, what the engine asks the window to say goes to `heard`, in order.
    void listenToAnnouncements()
    {
        // Only reports flagged as announced are kept, so the same words said twice are heard
        // twice.
        engine.whenViewChanges([this](const WindowView& shown, drill::ViewChange change) {
            if (change.announced)
                heard.push_back(shown.announcement);
        });
    }

    testing_support::EngineServices services;
    CountingExercise exercise;
    // Declared after exercise and services, which are initialised first in declaration order and
    // passed to the engine's constructor.
    RoundEngine engine { exercise, services.forEngine() };
    std::vector<std::string> heard;
};

TEST_F(RoundEngineTest, StartOpensTheFirstRowOfAFreshPage)
{
    // With selectionIsMode set, difficulty 2 also becomes the mode, and the page budget becomes
    // 115 s.
    engine.selectDifficulty(2);
    engine.startStop();
    EXPECT_TRUE(state().running);
    EXPECT_EQ(state().level, 1);
    EXPECT_EQ(state().mode, 2);
    EXPECT_DOUBLE_EQ(state().pageBudget, 115);
    EXPECT_EQ(view().openBox, 0);
    EXPECT_EQ(view().focus, WindowView::Focus::AnswerBox);
    EXPECT_EQ(view().startStopCaption, "Stop");
    EXPECT_FALSE(view().backVisible);
    EXPECT_FALSE(view().selectionEnabled);
    EXPECT_EQ(view().levelText, "1");
    EXPECT_EQ(view().colourLevel, 1);
}

TEST_F(RoundEngineTest, EveryPageIsDrawnForTheSelectionOfItsRound)
{
    engine.selectDifficulty(3);
    engine.selectVariant(1);
    engine.startStop();
    EXPECT_EQ(view().page.selection, (drill::Selection { 3, 1 }));
    completePage();
    // Starting the round drew one page and the completed page drew a second.
    ASSERT_EQ(exercise.pagesMade, 2);
    EXPECT_EQ(view().page.selection, (drill::Selection { 3, 1 })) << "a following page";
    engine.startStop();
    engine.selectDifficulty(2);
    engine.selectVariant(0);
    engine.startStop();
    EXPECT_EQ(view().page.selection, (drill::Selection { 2, 0 }));
}

TEST_F(RoundEngineTest, ASelectionWithoutABudgetKeepsTheBudgetAsTheLastRoundLeftIt)
{
    engine.selectDifficulty(2);
    engine.startStop();
    completePage();
    engine.startStop();
    engine.selectDifficulty(4);
    engine.startStop();
    EXPECT_TRUE(state().running);
    // Difficulty 4 has no budget, so the 115 s after one level rise at difficulty 2, that is 115 ×
    // budgetFactor, carries into the new round.
    EXPECT_DOUBLE_EQ(state().pageBudget, 115 * drill::budgetFactor);
}

TEST_F(RoundEngineTest, ChoicesMadeDuringARoundAreIgnored)
{
    engine.selectDifficulty(3);
    engine.startStop();
    // These choices are made while running, so they change neither the next page's selection nor
    // the record's label, which still shows difficulty 3.
    engine.selectDifficulty(1);
    engine.selectVariant(1);
    completePage();
    EXPECT_EQ(view().page.selection, (drill::Selection { 3, 0 }));
    // This is difficulty 3's 130 s, multiplied by budgetFactor for the level rise.
    EXPECT_DOUBLE_EQ(state().pageBudget, 130 * drill::budgetFactor);
    answerRight();
    engine.startStop();
    EXPECT_EQ(view().summary.selectionText, "Schwierigkeitsgrad 3");
    ASSERT_EQ(services.scores.records.size(), 1u);
    EXPECT_NE(services.scores.records[0].find("Addieren (3)"), std::string::npos)
        << services.scores.records[0];

    engine.startStop();
    // The next start again uses difficulty 3 and variant 0, the values chosen before the round.
    EXPECT_EQ(view().page.selection, (drill::Selection { 3, 0 })) << "nor kept for the next round";
}

TEST_F(RoundEngineTest, RightAnswersMoveDownTheRowsAndACompletedPageRaisesTheLevel)
{
    engine.startStop();
    answerRight();
    EXPECT_EQ(view().marks[0], Mark::Right);
    EXPECT_EQ(view().openBox, 1);
    for (int row = 1; row < drill::rowsPerPage; ++row)
        answerRight();
    EXPECT_EQ(state().level, 2);
    EXPECT_EQ(view().levelText, "2");
    // One level rise shrinks the 90 s budget to 90 × 0.92 = 82.8 s.
    EXPECT_DOUBLE_EQ(state().pageBudget, 90 * 0.92);
    EXPECT_EQ(view().colourLevel, 2);
    EXPECT_EQ(view().openBox, 0);
    // The fresh page starts with every mark empty.
    EXPECT_EQ(view().marks, (std::array<Mark, 5> {}));
    EXPECT_EQ(exercise.pagesMade, 2);
    EXPECT_EQ(state().correctCount, 5);
}

TEST_F(RoundEngineTest, WrongAnswerInTheFirstHalfCostsFortyPercentOfTheBudget)
{
    engine.startStop();
    services.clock.advance(10);
    answerWrong();
    EXPECT_EQ(view().marks[0], Mark::Wrong);
    // A wrong answer empties the box and keeps the same row open.
    EXPECT_EQ(view().boxTexts[0], "");
    EXPECT_EQ(view().openBox, 0);
    EXPECT_EQ(state().errorCount, 1);
    EXPECT_EQ(state().level, 1);
    // The wrong answer after 10 s moves pageStart back by 40 % of 90 s, that is 36 s, so 46 s
    // count as used.
    EXPECT_DOUBLE_EQ(services.clock.now() - state().pageStart, 46);
    EXPECT_DOUBLE_EQ(view().timeLeft, 1 - 46.0 / 90);
}

TEST_F(RoundEngineTest, TwoEarlyWrongAnswersCostTimeAndAThirdDropsTheLevel)
{
    engine.startStop();
    completePage();
    const double budget = state().pageBudget;
    answerWrong();
    answerWrong();
    EXPECT_EQ(state().level, 2);
    EXPECT_NEAR(services.clock.now() - state().pageStart, 0.8 * budget, 1e-9);
    // Two early mistakes already used 80 % of the budget, past half, so this one drops to level 1,
    // restores 90 s and restarts the page time.
    answerWrong();
    EXPECT_EQ(state().level, 1);
    EXPECT_DOUBLE_EQ(state().pageBudget, 90);
    EXPECT_EQ(state().pageStart, services.clock.now());
    EXPECT_EQ(view().openBox, 0) << "the page and its row stay";
}

TEST_F(RoundEngineTest, WrongAnswerInTheSecondHalfDropsTheLevel)
{
    engine.startStop();
    completePage();
    // Exactly half the budget used already counts as the second half.
    services.clock.advance(state().pageBudget / 2);
    answerWrong();
    EXPECT_EQ(state().level, 1);
    EXPECT_DOUBLE_EQ(state().pageBudget, 90);
    EXPECT_EQ(view().levelText, "1");
    // After the drop the bar is full again, because the page time restarts.
    EXPECT_EQ(view().timeLeft, 1);
    EXPECT_EQ(exercise.pagesMade, 2) << "a level drop keeps the page";
}

TEST_F(RoundEngineTest, TheBarShrinksWithTimeAndATimeoutDropsTheLevel)
{
    engine.startStop();
    completePage();
    answerRight();
    // The level-2 budget is 82.8 s, so 41.4 s used is exactly half.
    services.clock.advance(41.4);
    engine.tick();
    EXPECT_NEAR(view().timeLeft, 0.5, 1e-9) << "82.8 s budget, 41.4 s used";
    services.clock.advance(41.39);
    engine.tick();
    EXPECT_EQ(state().level, 2) << "just inside the budget";
    // 41.4 + 41.39 + 0.02 = 82.81 s, just past the budget; the timeout drops the level but keeps
    // the page and its open row.
    services.clock.advance(0.02);
    engine.tick();
    EXPECT_EQ(state().level, 1);
    EXPECT_EQ(view().timeLeft, 1);
    EXPECT_EQ(view().marks[0], Mark::Right) << "the same page stays";
    EXPECT_EQ(view().openBox, 1);
}

TEST_F(RoundEngineTest, TimeoutAtLevelOneOnlyRestartsThePageTime)
{
    engine.startStop();
    // 91 s is past 90 s; level 1 has no lower level, so only the page time restarts.
    services.clock.advance(91);
    engine.tick();
    EXPECT_EQ(state().level, 1);
    EXPECT_DOUBLE_EQ(state().pageBudget, 90);
    EXPECT_EQ(state().pageStart, services.clock.now());
}

TEST_F(RoundEngineTest, KeysRefreshTheBarAndMayDropTheLevelBeforeTheAnswerIsJudged)
{
    engine.startStop();
    // The key press first times out and restarts the page time, then discards the x.
    services.clock.advance(95);
    EXPECT_EQ(engine.keyPressed(0, U'x'), KeyAction::Discard);
    EXPECT_EQ(state().pageStart, services.clock.now());
    // 30 s later, the point key refreshes the bar to 1 - 30/90.
    services.clock.advance(30);
    EXPECT_EQ(engine.keyPressed(0, U'.'), KeyAction::TypeComma);
    EXPECT_DOUBLE_EQ(view().timeLeft, 1 - 30.0 / 90);
}

TEST_F(RoundEngineTest, AnnouncesEveryVerdictLevelChangeAndTheEndOfTheRound)
{
    listenToAnnouncements();
    engine.startStop();
    answerWrong();
    answerWrong();
    EXPECT_EQ(heard,
        (std::vector<std::string> {
            "falsch, noch einmal, Zeit verkürzt", "falsch, noch einmal, Zeit verkürzt" }))
        << "early, the page loses time; the same words are said again";
    completePage();
    EXPECT_EQ(view().announcement, "richtig, Stufe 2");
    answerRight();
    EXPECT_EQ(view().announcement, "richtig");
    // Going past the budget at level 2 announces the drop to level 1.
    services.clock.advance(state().pageBudget + 1);
    engine.tick();
    EXPECT_EQ(view().announcement, "Zeit abgelaufen, Stufe 1");
    services.clock.advance(state().pageBudget / 2);
    answerWrong();
    EXPECT_EQ(view().announcement, "falsch, noch einmal, Stufe 1")
        << "late: the level drops, here it stays 1";
    engine.startStop();
    // Ending the round says the two summary lines joined by a blank.
    EXPECT_EQ(view().announcement, view().summary.levelTimeText + " " + view().summary.countsText);
}

// One report per step that changes what the window shows, each saying whether the focus moves
// and whether something is to be said.
TEST_F(RoundEngineTest, TellsTheWindowOfEveryStepWithWhatItAsks)
{
    // Reports are compared whole, so their order and count matter.
    struct Report {
        bool focusMoved;
        bool announced;
        WindowView::Focus focus;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
    engine.whenViewChanges([&reports](const WindowView& shown, drill::ViewChange change) {
        reports.push_back({ change.focusMoved, change.announced, shown.focus });
    });
    const auto reportsOf = [&reports](const auto& step) {
        reports.clear();
        step();
        return reports;
    };
    using Focus = WindowView::Focus;
    // A choice made before the start sends no report.
    EXPECT_EQ(reportsOf([this] { engine.selectDifficulty(2); }), std::vector<Report> {});
    EXPECT_EQ(reportsOf([this] { engine.startStop(); }),
        (std::vector<Report> { { true, false, Focus::AnswerBox } }));
    EXPECT_EQ(
        reportsOf([this] { engine.tick(); }), (std::vector<Report> { { false, false, Focus::AnswerBox } }));
    // A key press refreshes the bar without moving focus or saying anything.
    EXPECT_EQ(reportsOf([this] { engine.keyPressed(0, U'9'); }),
        (std::vector<Report> { { false, false, Focus::AnswerBox } }));
    EXPECT_EQ(reportsOf([this] { engine.boxEdited(0, "9"); }), std::vector<Report> {})
        << "the window already shows its own edit";
    EXPECT_EQ(reportsOf([this] { engine.keyPressed(0, drill::keyEnter); }),
        (std::vector<Report> { { true, true, Focus::AnswerBox } }))
        << "a wrong answer keeps the focus in the box and takes it again";
    // Closing a running round ends it, moves focus to the start/stop button and announces the end.
    EXPECT_EQ(
        reportsOf([this] { engine.closing(); }), (std::vector<Report> { { true, true, Focus::StartStop } }));
    EXPECT_EQ(
        reportsOf([this] { engine.closing(); }), (std::vector<Report> { { false, false, Focus::StartStop } }))
        << "with no round running, nothing moves and nothing is said";
}

TEST_F(RoundEngineTest, SaysTheTimeLeftAtTenAndAtFiveSecondsOncePerPageTime)
{
    engine.startStop(); // a page of 90 s
    listenToAnnouncements();
    const auto saidAfter = [this](double seconds) {
        heard.clear();
        services.clock.advance(seconds);
        engine.tick();
        return heard.empty() ? std::string("nothing") : heard.back();
    };
    // After 79 s, 11 s are left: no warning yet.
    EXPECT_EQ(saidAfter(79), "nothing");
    // After 80.5 s, 9.5 s are left: the ten-second warning.
    EXPECT_EQ(saidAfter(1.5), "noch 10 Sekunden");
    EXPECT_EQ(saidAfter(1), "nothing");
    // After 85.5 s nothing is said, because the ten-second warning is never repeated.
    EXPECT_EQ(saidAfter(3), "nothing");
    // After 86.5 s, 3.5 s are left: the five-second warning.
    EXPECT_EQ(saidAfter(1), "noch 5 Sekunden");
    EXPECT_EQ(saidAfter(4), "nothing");
    // At 91.5 s the page times out at level 1, and the page time restarts.
    EXPECT_EQ(saidAfter(1), "Zeit abgelaufen, Stufe 1");
    // The page time starts again; a step past both warnings says the shorter only.
    EXPECT_EQ(saidAfter(70), "nothing");
    // After 87 s of the new page, 3 s are left; both warnings were crossed in one step and only
    // the shorter is said.
    EXPECT_EQ(saidAfter(17), "noch 5 Sekunden");
    EXPECT_EQ(saidAfter(1), "nothing");
}

TEST_F(RoundEngineTest, WithTimingOffNothingAboutTimeIsSaid)
{
    // Timing is switched off before the round starts.
    services.session.timingEnabled = false;
    listenToAnnouncements();
    engine.startStop();
    answerWrong();
    for (int second = 0; second < 100; ++second) {
        services.clock.advance(1);
        engine.tick();
    }
    // The wrong answer is said without the time-penalty words, and 100 s of ticks say nothing.
    EXPECT_EQ(heard, (std::vector<std::string> { "falsch, noch einmal" }));
}

TEST_F(RoundEngineTest, WithTimingOffTheBarStaysFullButWrongAnswersStillCost)
{
    services.session.timingEnabled = false;
    engine.startStop();
    completePage();
    // 500 s, far past the budget, bring no timeout while timing is off.
    services.clock.advance(500);
    engine.tick();
    EXPECT_EQ(state().level, 2);
    EXPECT_EQ(view().timeLeft, 1);
    answerWrong();
    EXPECT_EQ(state().level, 1);
}

TEST_F(RoundEngineTest, EnterOnEmptyOrMalformedTextDoesNothing)
{
    engine.startStop();
    services.clock.advance(80);
    // For empty or malformed text, Enter is discarded and the text stays, even though 80 s have
    // passed.
    for (const char* text : { "", "-", ",", "1,2,3" }) {
        engine.boxEdited(0, text);
        EXPECT_EQ(engine.keyPressed(0, drill::keyEnter), KeyAction::Discard);
        EXPECT_EQ(view().boxTexts[0], text);
    }
    EXPECT_EQ(state().errorCount, 0);
    EXPECT_EQ(view().openBox, 0);
    EXPECT_EQ(view().timeLeft, 1) << "no time refresh either";
}

TEST_F(RoundEngineTest, EnterNormalisesTheTextBeforeTheCheck)
{
    engine.startStop();
    answerRight();
    // Enter rewrites "002,00" as "2" in the box before it is judged.
    engine.boxEdited(1, "002,00");
    engine.keyPressed(1, drill::keyEnter);
    EXPECT_EQ(view().boxTexts[1], "2");
    EXPECT_EQ(view().marks[1], Mark::Right);
}

TEST_F(RoundEngineTest, CompletingLevelSevenEndsTheRoundWithEveryControlInItsFinalState)
{
    engine.startStop();
    // Seven complete pages climb from level 1 to 8, and reaching 8 ends the round.
    for (int page = 0; page < 7; ++page)
        completePage();
    EXPECT_FALSE(state().running);
    EXPECT_EQ(state().level, 8);
    EXPECT_EQ(view().levelText, "8");
    EXPECT_EQ(view().timeLeft, 1);
    EXPECT_EQ(view().colourLevel, 7) << "the last level played keeps its colour";
    EXPECT_EQ(view().openBox, -1);
    EXPECT_EQ(view().startStopCaption, "Start");
    EXPECT_EQ(view().focus, WindowView::Focus::StartStop);
    EXPECT_TRUE(view().backVisible);
    EXPECT_TRUE(view().selectionEnabled);
    EXPECT_EQ(view().marks[4], Mark::Right) << "the last page stays visible";
    // No fresh page is drawn after the seventh.
    EXPECT_EQ(exercise.pagesMade, 7);
    ASSERT_EQ(services.scores.records.size(), 1u);
    EXPECT_EQ(view().summary.selectionText, "Schwierigkeitsgrad 1");
    // Seven pages of five rows make 35 tasks.
    EXPECT_EQ(view().summary.countsText, "Du hast 35 Aufgaben mit 0 Fehler(n) bearbeitet.");
    // Once the round is over, keys are discarded.
    EXPECT_EQ(engine.keyPressed(4, U'1'), KeyAction::Discard);
}

TEST_F(RoundEngineTest, StopWithoutARightAnswerWritesTheSummaryButNoRecord)
{
    engine.startStop();
    services.clock.advance(4.7);
    engine.startStop();
    EXPECT_FALSE(state().running);
    // Level, minutes and seconds are right-aligned in two characters, hence the double blanks; 4.7
    // s is shown as 4.
    EXPECT_EQ(
        view().summary.levelTimeText, "Du hast die Stufe  1 in  0 Minute(n) und  4 Sekunde(n) erreicht.");
    EXPECT_TRUE(services.scores.records.empty());
}

TEST_F(RoundEngineTest, StopAfterOneRightAnswerAppendsTheRecord)
{
    engine.startStop();
    answerRight();
    // 187 s makes 3 min 7 s.
    services.clock.advance(187);
    engine.startStop();
    ASSERT_EQ(services.scores.records.size(), 1u);
    // The record lists the label, level 1, the time in two-character fields, then 1 right answer
    // and 0 errors, each with a leading sign blank; 22 blanks follow the label, equal to scoreGap.
    EXPECT_EQ(services.scores.records[0],
        "12.12.2026" + drill::spaces(8) + "Addieren (1)" + drill::spaces(22) + "1" + drill::spaces(6)
            + " 3 Min  7 Sek" + drill::spaces(8) + " 1" + drill::spaces(6) + " 0");
}

TEST_F(RoundEngineTest, TheCloseBoxEndsARunningRoundAndRecordsNothingOtherwise)
{
    // Closing before any start records nothing.
    engine.closing();
    EXPECT_TRUE(services.scores.records.empty()) << "never started";
    engine.startStop();
    answerRight();
    engine.startStop();
    ASSERT_EQ(services.scores.records.size(), 1u);
    services.clock.advance(60);
    engine.closing();
    EXPECT_EQ(services.scores.records.size(), 1u) << "a finished round is not written twice";
    engine.startStop();
    answerRight();
    // Closing a running round with one right answer writes a second record and stops the round.
    engine.closing();
    EXPECT_EQ(services.scores.records.size(), 2u);
    EXPECT_FALSE(state().running);
}

TEST_F(RoundEngineTest, RoundTimesStayRightAcrossMidnight)
{
    // The clock is monotonic: a round that spans midnight is timed like any other.
    services.clock.seconds = 86399;
    // The clock starts at 86399 s; 65 s later the summary still reads 1 min 5 s.
    engine.startStop();
    answerRight();
    services.clock.advance(65);
    engine.startStop();
    EXPECT_EQ(
        view().summary.levelTimeText, "Du hast die Stufe  1 in  1 Minute(n) und  5 Sekunde(n) erreicht.");
}

// A row of two boxes: the first opens the second, the second judges both.
class TwoBoxExercise final : public CountingExercise {
public:
    // The counting settings are copied once into a static, with the page widened to 10 boxes.
    const WindowSettings& settings() const override
    {
        static const WindowSettings twoBoxes = [this] {
            WindowSettings settings = CountingExercise::settings();
            settings.pageShape.boxCount = 10;
            return settings;
        }();
        return twoBoxes;
    }
    // Each row starts in box 5 + row, and that box opens box row.
    int openingBox(const Page&, int row) const override { return 5 + row; }
    Verdict judge(const Page&, int row, int box, const std::vector<std::string>& texts) const override
    {
        // Enter in a row's opening box only opens the row's other box; the other box judges both
        // texts.
        if (box == 5 + row)
            return Verdict::openBox(row);
        return Verdict::judged(texts[row] == "1" && texts[5 + row] == "1");
    }
};

TEST(RoundEngineRowsOfSeveralBoxes, WrongAnswerEmptiesTheRowsEntriesAndReopensItsFirstBox)
{
    testing_support::EngineServices services;
    TwoBoxExercise exercise;
    RoundEngine engine(exercise, services.forEngine());
    engine.startStop();
    EXPECT_EQ(engine.view().openBox, 5);
    engine.boxEdited(5, "1");
    engine.keyPressed(5, drill::keyEnter);
    EXPECT_EQ(engine.view().openBox, 0);
    EXPECT_EQ(engine.state().errorCount, 0) << "opening the next box judges nothing";
    engine.boxEdited(0, "2");
    engine.keyPressed(0, drill::keyEnter);
    // A wrong answer empties both boxes of the row and reopens box 5.
    EXPECT_EQ(engine.view().marks[0], Mark::Wrong);
    EXPECT_EQ(engine.view().boxTexts[0], "");
    EXPECT_EQ(engine.view().boxTexts[5], "");
    EXPECT_EQ(engine.view().openBox, 5);
    EXPECT_EQ(engine.keyPressed(0, U'1'), KeyAction::Discard) << "only the open box takes keys";
}

// Rows of two boxes whose page shows a hint beside row 0. A typed "2" in the second box is
// of the right value but not as asked: a hint.
class HintingExercise final : public CountingExercise {
public:
    HintingExercise(bool rightAnswerHidesHint, Verdict::RowHint firstBoxConfirmed)
        : firstBoxConfirmed_(firstBoxConfirmed)
    {
        // Settings are kept per instance, because rightAnswerHidesHint differs between tests.
        settings_ = CountingExercise::settings();
        settings_.pageShape.boxCount = 10;
        settings_.rightAnswerHidesHint = rightAnswerHidesHint;
    }
    const WindowSettings& settings() const override { return settings_; }
    Page generatePage(drill::Selection selection, drill::RandomSource& random) const override
    {
        Page page = CountingExercise::generatePage(selection, random);
        page.boxTexts.resize(10);
        page.hints[0] = "Schätze!";
        return page;
    }
    int openingBox(const Page&, int row) const override { return 5 + row; }
    Verdict judge(const Page&, int row, int box, const std::vector<std::string>& texts) const override
    {
        // The opening box passes on its RowHint choice, Keep or Hide, for the row's hint.
        if (box == 5 + row)
            return Verdict::openBox(row, firstBoxConfirmed_);
        // Box 5 "4" and box 0 "2" give "Kürzen(4/2)", which counts as neither right nor wrong.
        if (texts[row] == "2")
            return Verdict::showHint("Kürzen(" + texts[5 + row] + "/" + texts[row] + ")");
        return Verdict::judged(texts[row] == "1");
    }

private:
    WindowSettings settings_;
    Verdict::RowHint firstBoxConfirmed_;
};

struct HintRound {
    // The constructor body runs after every member is built, so the engine exists when the round
    // is started.
    explicit HintRound(bool rightAnswerHidesHint, Verdict::RowHint firstBoxConfirmed = Verdict::RowHint::Keep)
        : exercise(rightAnswerHidesHint, firstBoxConfirmed)
    {
        engine.startStop();
    }
    // Sets the open box's text directly, without key filtering, then presses Enter.
    void enter(const std::string& text)
    {
        const int box = engine.view().openBox;
        engine.boxEdited(box, text);
        engine.keyPressed(box, drill::keyEnter);
    }
    const std::string& hint(int row) const { return engine.view().hints[static_cast<std::size_t>(row)]; }

    testing_support::EngineServices services;
    HintingExercise exercise;
    RoundEngine engine { exercise, services.forEngine() };
};

TEST(RoundEngineHints, AFreshPageShowsItsHintsAndAHintCountsNothingAndRestartsTheRow)
{
    HintRound round(true);
    EXPECT_EQ(round.hint(0), "Schätze!");
    round.services.clock.advance(10);
    // "4" in box 5 opens box 0, and "2" there gives the hint.
    round.enter("4");
    round.enter("2");
    EXPECT_EQ(round.hint(0), "Kürzen(4/2)");
    EXPECT_EQ(round.engine.view().marks[0], Mark::Empty);
    EXPECT_EQ(round.engine.state().errorCount, 0);
    EXPECT_EQ(round.engine.state().correctCount, 0);
    EXPECT_DOUBLE_EQ(round.engine.state().pageStart, round.services.clock.now() - 10) << "no time penalty";
    EXPECT_EQ(round.engine.view().boxTexts[0], "");
    EXPECT_EQ(round.engine.view().boxTexts[5], "");
    EXPECT_EQ(round.engine.view().openBox, 5) << "the row starts again at its first box";
}

TEST(RoundEngineHints, ConfirmingTheFirstBoxHidesTheHintWhenTheWindowSaysSo)
{
    HintRound round(true, Verdict::RowHint::Hide);
    round.enter("4");
    EXPECT_EQ(round.hint(0), "") << "the page's hint";
    round.enter("2");
    ASSERT_EQ(round.hint(0), "Kürzen(4/2)");
    // The retry's first box hides the hint left by the previous try as well.
    round.enter("4");
    EXPECT_EQ(round.hint(0), "") << "the reduce hint, at the next try's first box";
}

TEST(RoundEngineHints, ARightAnswerHidesOrKeepsTheRowsHintByTheWindowsSetting)
{
    for (const bool rightAnswerHidesHint : { true, false }) {
        HintRound round(rightAnswerHidesHint);
        round.enter("4");
        round.enter("2");
        round.enter("4");
        // With Keep, confirming the first box leaves the hint on show.
        EXPECT_EQ(round.hint(0), "Kürzen(4/2)");
        round.enter("1");
        EXPECT_EQ(round.engine.view().marks[0], Mark::Right);
        EXPECT_EQ(round.hint(0), rightAnswerHidesHint ? "" : "Kürzen(4/2)");
    }
}

TEST(RoundEngineHints, StartShowsTheHintsOfTheFreshPageOnly)
{
    HintRound round(false);
    round.enter("4");
    round.enter("2");
    // Stopping the round leaves the last page and its hints on show.
    round.engine.startStop();
    ASSERT_EQ(round.hint(0), "Kürzen(4/2)") << "the ended round keeps its hints on show";
    round.engine.startStop();
    // A new start draws a fresh page, whose own hint replaces the one left by the ended round.
    EXPECT_EQ(round.hint(0), "Schätze!");
}

} // namespace
