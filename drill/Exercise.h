#pragma once

#include "drill/Random.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace drill {

inline constexpr int rowsPerPage = 5;

// The text of one kind of label in each row of a page.
using RowTexts = std::array<std::string, rowsPerPage>;

// What the pupil chose for a round: the difficulty and, in windows with a list, the variant.
struct Selection {
    int difficulty = 1;
    int variant = 0;
    bool operator==(const Selection&) const = default;
};

// A variant as a window's list offers it: the exercise's own number for it and its caption.
struct NamedVariant {
    int id = 0;
    std::string_view caption;
};

// An exercise names the columns of row labels its pages fill by an enum of its own; a window's
// layout places a label for each of them, so that page and layout meet by type, not by name.
template <typename Column>
concept LabelColumnId = std::is_enum_v<Column>;

// Such an enum numbers its columns from 0 and names its last one `Last` too, e.g.
// `enum class OperandLabel { First, Operator, Second, Last = Second }`, so that it alone says how
// many there are.
template <LabelColumnId Column> constexpr int labelColumnCount()
{
    return static_cast<int>(Column::Last) + 1;
}

// The boxes and label columns of a window's pages, which its layout places: named once for each
// kind of rows, and shared by the rules that fill such rows and the window that shows them.
struct PageShape {
    int boxCount = rowsPerPage;
    int labelColumns = 0; // the label columns its pages fill, with ids 0 .. labelColumns - 1
};

// A generated page as the pupil sees it: the texts of the row labels, the text of every box
// (given numbers shown, answer boxes empty) and the number that belongs to each box, shown or
// expected. It carries the selection it was drawn for, which some checks judge by.
struct Page {
    Selection selection;
    std::map<int, RowTexts> labels; // by label column id; a page fills only its own columns
    std::vector<std::string> boxTexts; // what a fresh page's boxes show; the engine takes them over
    std::vector<double> expected;
    std::array<int, rowsPerPage> rowType {};
    std::array<std::string, rowsPerPage> hints {}; // shown beside the rows of a fresh page

    template <LabelColumnId Column> RowTexts& labelsOf(Column column)
    {
        return labels[static_cast<int>(column)];
    }
    // Throws std::out_of_range when the page has no such column.
    template <LabelColumnId Column> const std::string& label(Column column, int row) const
    {
        return labels.at(static_cast<int>(column)).at(static_cast<std::size_t>(row));
    }
    // The row's task type, for pages whose rows differ in kind.
    int rowTypeOf(int row) const { return rowType.at(static_cast<std::size_t>(row)); }
};

// What an accepted Enter leads to: the row is judged, the next box of the row opens, or the
// row starts again with a hint beside it and nothing counted.
struct Verdict {
    enum class Kind { Right, Wrong, NextBox, Hint };
    enum class RowHint { Keep, Hide };
    Kind kind = Kind::Wrong;
    int nextBox = -1;
    std::string hint;
    RowHint rowHint = RowHint::Keep;

    static Verdict right() { return { Kind::Right, -1, {}, RowHint::Keep }; }
    static Verdict wrong() { return { Kind::Wrong, -1, {}, RowHint::Keep }; }
    static Verdict judged(bool isRight) { return isRight ? right() : wrong(); }
    static Verdict openBox(int box, RowHint rowHint = RowHint::Keep)
    {
        return { Kind::NextBox, box, {}, rowHint };
    }
    static Verdict showHint(std::string text) { return { Kind::Hint, -1, std::move(text), RowHint::Keep }; }
    bool operator==(const Verdict&) const = default;
};

// How a window's answer boxes treat each typed character.
enum class KeyAction { Pass, TypeComma, Discard };

struct KeyFilter {
    enum class Point { BecomesComma, BecomesCommaQuietly, Discarded };
    bool commaPasses = true;
    bool minusPasses = true;
    Point point = Point::BecomesComma;

    struct Outcome {
        KeyAction action;
        bool refreshesTimeBar;
    };
    // Whole-number answers: digits and backspace only.
    static constexpr KeyFilter digitsOnly() { return { false, false, Point::Discarded }; }
    // For every key code but Enter, which the engine handles itself.
    Outcome classify(char32_t code) const;
    bool operator==(const KeyFilter&) const = default;
};

inline constexpr char32_t keyBackspace = 8;
inline constexpr char32_t keyEnter = 13;

using BudgetRule = std::optional<double> (*)(int difficulty, int variant);

// The adding window's selection number: its variant and difficulty in one.
constexpr int modeOf(int difficulty, int variant) { return variant * 10 + difficulty; }

// The budget rule of a window whose first page's time depends on the difficulty alone:
// the n-th budget belongs to difficulty n.
template <int... Budgets> std::optional<double> budgetByDifficulty(int difficulty, int /*variant*/)
{
    constexpr std::array<int, sizeof...(Budgets)> budgets { Budgets... };
    if (difficulty < 1 || difficulty > static_cast<int>(budgets.size()))
        return std::nullopt;
    return budgets[static_cast<std::size_t>(difficulty - 1)];
}

// A window's row of the engine's settings table.
struct WindowSettings {
    std::string_view scoreLabel; // ends in "("
    // Blanks after the label's ")": each window's own, as every copy of the program writes them
    // into the shared log. No rule gives them; they are written out in each window's row.
    int scoreGap = 0;
    PageShape pageShape {};
    KeyFilter keyFilter;
    BudgetRule initialBudget = nullptr;
    bool closeEndsRound = false; // the close box ends a running round as Stop does
    bool selectionIsMode = false; // reports variant * 10 + difficulty instead of the difficulty
    bool rightAnswerHidesHint = true;
};

// What a window plugs into the round engine: its settings, its generator and its check.
class Exercise {
public:
    virtual ~Exercise() = default;
    virtual const WindowSettings& settings() const = 0;
    // Draws a page for the selection; the page records the selection it was drawn for.
    virtual Page generatePage(Selection selection, RandomSource& random) const = 0;
    // The box that awaits the first answer of a row.
    virtual int openingBox(const Page& page, int row) const;
    // Judges an accepted Enter in `box` of `row`; the box texts are already normalised. Unless an
    // exercise judges otherwise, the box's number is right within 0.0001 of the box's expected one.
    virtual Verdict judge(const Page& page, int row, int box, const std::vector<std::string>& boxTexts) const;
};

// Right when the typed number lies within 0.0001 of the expected value.
bool withinTolerance(std::string_view typed, double expected, double tolerance = 0.0001);

} // namespace drill
