/*
 * Runs one round of an exercise for a window. Start builds the first page and opens its first row,
 * and each key in the open box goes through handleKey. Enter hands the box's text to the
 * exercise's judge, whose verdict opens the next box, marks the row right or wrong, or shows a
 * hint. A full page raises the level and shrinks the page budget by budgetFactor, while a late
 * wrong answer or an expired budget drops a level and restores the budget. Every public step ends
 * in viewChanged, which hands the listener the view and the flags gathered during the step.
 */
#include "drill/RoundEngine.h"

#include "drill/NumberText.h"

#include <utility>

namespace drill {

namespace {
// The share of the page budget an early wrong answer costs: with a 60-second budget, 24 seconds
// are taken from the time left.
constexpr double timePenaltyShare = 0.4;
// Reaching finalLevel ends the round, so the level below it is the highest that is played and gets
// its own colour.
constexpr int lastPlayedLevel = finalLevel - 1;
// The time left that a screen reader says, once each per page time, the longest first.
constexpr std::array<int, 2> timeWarningSeconds { 10, 5 };
} // namespace

RoundEngine::RoundEngine(const Exercise& exercise, RoundServices services)
    : exercise_(exercise)
    , services_(services)
{
    // The boxes exist before the first Start, so boxEdited can store text even while no round
    // runs.
    view_.boxTexts.assign(static_cast<std::size_t>(exercise.settings().pageShape.boxCount), {});
}

void RoundEngine::selectDifficulty(int difficulty)
{
    // A choice made during a round is ignored, so the round keeps the difficulty and variant it
    // started with.
    if (!state_.running)
        state_.difficulty = difficulty;
}

void RoundEngine::selectVariant(int variant)
{
    if (!state_.running)
        state_.variant = variant;
}

void RoundEngine::startStop()
{
    if (state_.running)
        endRound();
    else
        start();
    viewChanged();
}

void RoundEngine::tick()
{
    updateTimeBar();
    viewChanged();
}

void RoundEngine::viewChanged()
{
    // std::exchange clears the flags, so the next step starts with both false and reports only
    // what it asks for itself.
    const ViewChange change = std::exchange(change_, {});
    if (listener_)
        listener_(view_, change);
}

void RoundEngine::start()
{
    const WindowSettings& settings = exercise_.settings();
    state_.running = true;
    state_.level = 1;
    view_.selectionEnabled = false;
    view_.startStopCaption = "Stop";
    view_.backVisible = false;
    // roundStart measures the whole round for the record; pageStart only the current page against
    // its budget.
    state_.pageStart = state_.roundStart = services_.clock.now();
    state_.correctCount = state_.errorCount = 0;
    state_.mode = modeOf(state_.difficulty, state_.variant);
    // With no initial budget from the settings, pageBudget keeps whatever value the previous round
    // left.
    if (const auto budget = settings.initialBudget(state_.difficulty, state_.variant))
        state_.pageBudget = *budget;
    // The page must exist before openRow, which asks the exercise for row 0's opening box on it.
    newPage();
    state_.rowIndex = 0;
    openRow();
    view_.timeLeft = 1;
    applyLevelColour();
    showLevel();
    view_.summary = {};
}

void RoundEngine::newPage()
{
    view_.marks.fill(Mark::Empty);
    view_.page = exercise_.generatePage({ state_.difficulty, state_.variant }, services_.random);
    view_.hints = view_.page.hints;
    // From here on the view owns what the boxes hold; the page hands over what they show first.
    view_.boxTexts = std::exchange(view_.page.boxTexts, {});
    // One text per box whatever the page handed over: missing texts become empty, extra ones are
    // dropped.
    view_.boxTexts.resize(static_cast<std::size_t>(exercise_.settings().pageShape.boxCount));
}

void RoundEngine::openRow()
{
    view_.openBox = exercise_.openingBox(view_.page, state_.rowIndex);
    // The try starts with only the opening box; NextBox verdicts append to it, so restartRow knows
    // which boxes to empty.
    rowEntryBoxes_.assign(1, view_.openBox);
    focusOn(WindowView::Focus::AnswerBox);
}

KeyAction RoundEngine::keyPressed(int box, char32_t code)
{
    const KeyAction action = handleKey(box, code);
    viewChanged();
    return action;
}

KeyAction RoundEngine::handleKey(int box, char32_t code)
{
    // Keys for any box but the open one, or with no round running, are dropped.
    if (!state_.running || box != view_.openBox)
        return KeyAction::Discard;
    if (code == keyEnter) {
        const std::string& text = view_.boxTexts[static_cast<std::size_t>(box)];
        // Enter on an empty or non-number text does nothing; a number is rewritten in its locale
        // form before the judge reads it.
        if (!text.empty() && isLocaleNumber(text)) {
            view_.boxTexts[static_cast<std::size_t>(box)] = toLocaleText(parseLocaleNumber(text));
            // The bar is updated first, so a page whose time has run out drops a level before this
            // answer is judged.
            updateTimeBar();
            confirm(box);
        }
        return KeyAction::Discard;
    }
    const KeyFilter::Outcome outcome = exercise_.settings().keyFilter.classify(code);
    if (outcome.refreshesTimeBar)
        updateTimeBar();
    return outcome.action;
}

void RoundEngine::boxEdited(int box, std::string text)
{
    if (box >= 0 && box < static_cast<int>(view_.boxTexts.size()))
        view_.boxTexts[static_cast<std::size_t>(box)] = std::move(text);
}

void RoundEngine::confirm(int box)
{
    const Verdict verdict = exercise_.judge(view_.page, state_.rowIndex, box, view_.boxTexts);
    switch (verdict.kind) {
    case Verdict::Kind::NextBox:
        if (verdict.rowHint == Verdict::RowHint::Hide)
            view_.hints[static_cast<std::size_t>(state_.rowIndex)].clear();
        view_.openBox = verdict.nextBox;
        rowEntryBoxes_.push_back(verdict.nextBox);
        focusOn(WindowView::Focus::AnswerBox);
        break;
    case Verdict::Kind::Right:
        rightAnswer();
        break;
    case Verdict::Kind::Wrong:
        wrongAnswer();
        break;
    case Verdict::Kind::Hint:
        showHint(verdict.hint);
        break;
    }
}

void RoundEngine::rightAnswer()
{
    if (exercise_.settings().rightAnswerHidesHint)
        view_.hints[static_cast<std::size_t>(state_.rowIndex)].clear();
    view_.marks[static_cast<std::size_t>(state_.rowIndex)] = Mark::Right;
    ++state_.correctCount;
    // completePage runs before openRow, so the next row opens at row 0 of the new page; when it
    // ends the round, the function returns before opening anything.
    const bool pageComplete = ++state_.rowIndex == rowsPerPage;
    if (pageComplete)
        completePage();
    view_.openBox = -1;
    if (!state_.running)
        return;
    openRow();
    // completePage has already run showLevel, so announceLevel reads the new level's text.
    if (pageComplete)
        announceLevel("richtig");
    else
        announce("richtig");
}

// The boxes the pupil filled in this try are emptied and the row opens at its first box again.
void RoundEngine::restartRow()
{
    for (const int box : rowEntryBoxes_)
        view_.boxTexts[static_cast<std::size_t>(box)].clear();
    openRow();
}

// Neither right nor wrong: no mark, no count and no time lost.
void RoundEngine::showHint(std::string text)
{
    announce(text);
    view_.hints[static_cast<std::size_t>(state_.rowIndex)] = std::move(text);
    restartRow();
}

void RoundEngine::wrongAnswer()
{
    restartRow();
    view_.marks[static_cast<std::size_t>(state_.rowIndex)] = Mark::Wrong;
    ++state_.errorCount;
    // Example: budget 60, 20 seconds used; pageStart moves 24 seconds back, so 44 count as used
    // and the bar shows about 0.27. As less than 0.9 of the budget is then used, updateTimeBar
    // cannot expire the page here.
    if (elapsed() < state_.pageBudget / 2) {
        state_.pageStart -= timePenaltyShare * state_.pageBudget;
        updateTimeBar();
        // The verdict is said after the bar, so that it is not lost behind a warning of the time left.
        announce(
            services_.session.timingEnabled ? "falsch, noch einmal, Zeit verkürzt" : "falsch, noch einmal");
    } else {
        dropLevel();
        announceLevel("falsch, noch einmal");
    }
}

double RoundEngine::elapsed() const { return services_.clock.now() - state_.pageStart; }

void RoundEngine::updateTimeBar()
{
    // With timing off the bar and warnings stay still and the budget never expires, though early
    // wrong answers still move pageStart.
    if (!services_.session.timingEnabled || !state_.running)
        return;
    const double used = elapsed();
    // dropLevel restarts the page time, so the next tick measures from zero.
    if (used > state_.pageBudget) {
        dropLevel();
        announceLevel("Zeit abgelaufen");
        return;
    }
    view_.timeLeft = 1 - used / state_.pageBudget;
    warnOfTimeLeft(state_.pageBudget - used);
}

// When the time falls past several warnings at once, only the shortest is said. Time left above
// every warning is a fresh page time, whose warnings are all said again.
void RoundEngine::warnOfTimeLeft(double secondsLeft)
{
    std::size_t due = timeWarningsGiven_;
    // With warnings 10 and 5 and none given: 7 seconds left gives due 1 and says 10; then 4 gives
    // due 2 and says 5; a jump from 12 straight to 3 says only 5.
    while (due < timeWarningSeconds.size() && secondsLeft <= timeWarningSeconds[due])
        ++due;
    // More than 10 seconds left, as after a new page or a level drop, resets the count so both
    // warnings can come again.
    if (secondsLeft > timeWarningSeconds.front())
        due = 0;
    else if (due > timeWarningsGiven_)
        announce("noch " + std::to_string(timeWarningSeconds[due - 1]) + " Sekunden");
    timeWarningsGiven_ = due;
}

void RoundEngine::completePage()
{
    state_.rowIndex = 0;
    // At finalLevel the round ends here; the page time and budget still change below, but no new
    // page is drawn.
    if (++state_.level == finalLevel)
        endRound();
    state_.pageStart = services_.clock.now();
    // A 60-second budget becomes 55.2 seconds at the next level.
    state_.pageBudget *= budgetFactor;
    view_.timeLeft = 1;
    applyLevelColour();
    showLevel();
    if (state_.running)
        newPage();
}

void RoundEngine::dropLevel()
{
    // Level 1 is the floor, where only the page time restarts. Dividing undoes the raise, so 55.2
    // seconds return to 60.
    if (state_.level > 1) {
        --state_.level;
        state_.pageBudget /= budgetFactor;
    }
    state_.pageStart = services_.clock.now();
    view_.timeLeft = 1;
    applyLevelColour();
    showLevel();
}

// Levels beyond the played ones keep the colour they find.
void RoundEngine::applyLevelColour()
{
    // On finalLevel the last played level's colour stays, so the finished round still shows it.
    if (state_.level >= 1 && state_.level <= lastPlayedLevel)
        view_.colourLevel = state_.level;
}

void RoundEngine::showLevel() { view_.levelText = toLocaleText(state_.level); }

int RoundEngine::recordedChoice() const
{
    return exercise_.settings().selectionIsMode ? state_.mode : state_.difficulty;
}

void RoundEngine::endRound()
{
    const WindowSettings& settings = exercise_.settings();
    const RoundResult result {
        services_.date.today(),
        settings.scoreLabel,
        settings.scoreGap,
        recordedChoice(),
        state_.level,
        services_.clock.now() - state_.roundStart,
        state_.correctCount,
        state_.errorCount,
    };
    view_.summary = composeSummary(result);
    // A round without a right answer leaves no score record, though its summary is still shown.
    if (state_.correctCount > 0)
        services_.scores.append(composeScoreRecord(result));
    if (!state_.running)
        return;
    state_.running = false;
    view_.openBox = -1;
    view_.selectionEnabled = true;
    view_.startStopCaption = "Start";
    view_.backVisible = true;
    focusOn(WindowView::Focus::StartStop);
    announce(view_.summary.levelTimeText + " " + view_.summary.countsText);
}

void RoundEngine::closing()
{
    // A round cut short by the close box counts as stopped; with no round running there is
    // nothing to record.
    if (state_.running && exercise_.settings().closeEndsRound)
        endRound();
    // The listener is told even when no round ended.
    viewChanged();
}

void RoundEngine::announce(std::string words)
{
    view_.announcement = std::move(words);
    change_.announced = true;
}

// A step that changed the level says so: "richtig, Stufe 3".
void RoundEngine::announceLevel(std::string_view what)
{
    announce(std::string(what) + ", Stufe " + view_.levelText);
}

void RoundEngine::focusOn(WindowView::Focus target)
{
    view_.focus = target;
    change_.focusMoved = true;
}

} // namespace drill
