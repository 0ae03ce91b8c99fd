#pragma once

#include "drill/Clock.h"
#include "drill/Exercise.h"
#include "drill/ScoreRecord.h"
#include "drill/ScoreSink.h"
#include "drill/Session.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace drill {

inline constexpr double budgetFactor = 0.92;

enum class Mark { Empty, Right, Wrong };

// The round as the rules see it.
struct RoundState {
    bool running = false;
    int difficulty = 1;
    int variant = 0;
    int mode = 0;
    int level = 1;
    int rowIndex = 0;
    int correctCount = 0;
    int errorCount = 0;
    double roundStart = 0;
    double pageStart = 0;
    double pageBudget = 0;
};

// Everything a window shows that the engine decides.
struct WindowView {
    enum class Focus { None, AnswerBox, StartStop };

    Page page; // without its box texts, which are the view's
    std::vector<std::string> boxTexts; // what each box holds, typed or given
    int openBox = -1; // the one enabled answer box, -1 for none
    std::array<Mark, rowsPerPage> marks {};
    std::array<std::string, rowsPerPage> hints {}; // empty: the row's hint label is hidden
    double timeLeft = 1; // the share of the page's time left, as the time bar shows it
    // The level whose colour the bar and the level show: the level while the round runs, and
    // still the last one played once the round is finished.
    int colourLevel = 1;
    std::string levelText;
    bool selectionEnabled = true; // option buttons and variant list
    bool backVisible = true; // `Zurück`
    std::string startStopCaption = "Start";
    RoundSummary summary;
    Focus focus = Focus::None;
    // What a screen reader should say about the last step where the focus is, e.g. "falsch,
    // noch einmal".
    std::string announcement;
};

// What a step of the round asks of the window besides showing the new view. Each step asks
// anew, so that the focus is taken again and the same words are said again.
struct ViewChange {
    bool focusMoved = false; // the focus goes to `WindowView::focus`
    bool announced = false; // `WindowView::announcement` is to be said
};

// Services a window hands to its engine; tests script the clock, date and draws.
struct RoundServices {
    const Clock& clock;
    const DateSource& date;
    RandomSource& random;
    const Session& session;
    ScoreSink& scores;
};

// The round engine every exercise window runs: Start and Stop, pages of five rows, levels,
// the page budget and the time bar, the right- and wrong-answer steps and the end of a round.
class RoundEngine {
public:
    using ViewListener = std::function<void(const WindowView& view, ViewChange change)>;

    RoundEngine(const Exercise& exercise, RoundServices services);

    // The listener hears of every step that changed the view: Start and Stop, a tick, a key in a
    // box and the close box. A choice of difficulty or variant changes nothing shown, and an
    // edit of a box's text comes from the window, which already shows it.
    void whenViewChanges(ViewListener listener) { listener_ = std::move(listener); }

    const RoundState& state() const { return state_; }
    const WindowView& view() const { return view_; }

    void selectDifficulty(int difficulty);
    void selectVariant(int variant);
    void startStop();
    void tick();
    // A typed character in `box`; Enter confirms the box's text. Tells the box what to do with the key.
    KeyAction keyPressed(int box, char32_t code);
    void boxEdited(int box, std::string text);
    // The window's close box.
    void closing();

private:
    KeyAction handleKey(int box, char32_t code);
    void viewChanged();
    void start();
    void confirm(int box);
    void rightAnswer();
    void wrongAnswer();
    void showHint(std::string text);
    void restartRow();
    void openRow();
    void newPage();
    double elapsed() const;
    void updateTimeBar();
    void warnOfTimeLeft(double secondsLeft);
    void completePage();
    void dropLevel();
    void applyLevelColour();
    void showLevel();
    void endRound();
    void focusOn(WindowView::Focus target);
    void announce(std::string words);
    void announceLevel(std::string_view what);
    // What the record keeps in brackets: the mode where the list chooses modes, else the difficulty.
    int recordedChoice() const;

    const Exercise& exercise_;
    RoundServices services_;
    RoundState state_;
    WindowView view_;
    ViewChange change_; // what the step under way asks of the window
    ViewListener listener_;
    std::vector<int> rowEntryBoxes_; // the boxes opened for the current try at a row
    std::size_t timeWarningsGiven_ = 0; // in this page time
};

} // namespace drill
