#pragma once

#include "drill/Clock.h"
#include "drill/Exercise.h"
#include "drill/ScoreRecord.h"
#include "drill/ScoreSink.h"
#include "drill/Session.h"

#include <array>
#include <string>
#include <vector>

namespace drill {

inline constexpr float fullBarHeight = 3300.0f; // twips
inline constexpr double budgetFactor = 0.92;
inline constexpr int finalLevel = 8;

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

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

    Page page;
    std::vector<std::string> boxTexts;
    int openBox = -1; // the one enabled answer box, -1 for none
    std::array<Mark, rowsPerPage> marks {};
    std::array<std::string, rowsPerPage> hints {}; // empty: the row's hint label is hidden
    float barHeight = fullBarHeight;
    Rgb barColour { 255, 0, 0 };
    std::string levelText;
    bool selectionEnabled = true; // option buttons and variant list
    bool backVisible = true; // `Zurück`
    std::string startStopCaption = "Start";
    RoundSummary summary;
    Focus focus = Focus::None;
    int focusRequest = 0; // rises whenever the engine moves the focus
    // What a screen reader should say about the last step where the focus is, e.g. "falsch,
    // noch einmal". The count rises with every announcement, so the same words are said again.
    std::string announcement;
    int announcementCount = 0;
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
    RoundEngine(const Exercise& exercise, RoundServices services);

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
    void completePage();
    void dropLevel();
    void applyLevelColour();
    void showLevel();
    void endRound();
    void focusOn(WindowView::Focus target);
    void announce(std::string words);
    void announceLevel(std::string_view what);
    int selection() const;

    const Exercise& exercise_;
    RoundServices services_;
    RoundState state_;
    WindowView view_;
    std::vector<int> rowEntryBoxes_; // the boxes opened for the current try at a row
};

Rgb levelColour(int level, Rgb unchanged);

} // namespace drill
