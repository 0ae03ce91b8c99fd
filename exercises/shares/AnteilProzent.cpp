#include "exercises/shares/AnteilProzent.h"

#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "exercises/shares/Shares.h"

#include <cmath>

namespace exercises {

namespace {

const std::string percentOf = "% von";
constexpr double hundred = 100;

struct Task {
    double percent;
    double whole;
};

// Strictly: a draw of exactly one half does not count.
bool overHalf(float draw) { return draw > 0.5f; }

// Percentages 2..9 of a whole 200..900 in hundreds.
Task drawSmallPercent(drill::RandomSource& random)
{
    const int percent = drill::drawFloor(random.drawSingle(), 8, 2);
    const int whole = drill::drawFloor(random.drawSingle(), 8, 2) * 100;
    return { static_cast<double>(percent), static_cast<double>(whole) };
}

// Percentages 20..90 in tens of a whole 500..1500 in hundreds, shrunk tenfold by the third draw.
Task drawTensPercent(drill::RandomSource& random)
{
    const int percent = drill::drawFloor(random.drawSingle(), 8, 2) * 10;
    const int whole = drill::drawFloor(random.drawSingle(), 11, 5) * 100;
    Task task { static_cast<double>(percent), static_cast<double>(whole) };
    if (overHalf(random.drawSingle()))
        task.whole /= tenfold;
    return task;
}

Task drawTask(int difficulty, drill::RandomSource& random)
{
    if (difficulty == 2)
        return drawTensPercent(random);
    if (difficulty == 3) {
        Task task = drawTensPercent(random);
        // About half the rows start again with small percentages and a smaller whole.
        if (overHalf(random.drawSingle())) {
            task = drawSmallPercent(random);
            if (overHalf(random.drawSingle()))
                task.whole /= tenfold;
        }
        task.whole = scaleByDraw(task.whole, random.drawSingle());
        return task;
    }
    Task task = drawSmallPercent(random);
    if (overHalf(random.drawSingle()))
        task.whole *= tenfold;
    return task;
}

// A given part is shown in hundredths, so that no floating-point noise of p * G / 100 shows;
// it keeps its unrounded value for the check.
void showGiven(drill::Page& page, int box)
{
    if (columnOf(box) != ShareColumn::Part) {
        showBox(page, box);
        return;
    }
    const double part = page.expected.at(static_cast<std::size_t>(box));
    page.boxTexts.at(static_cast<std::size_t>(box))
        = drill::toLocaleText(std::nearbyint(part * hundred) / hundred);
}

} // namespace

const drill::WindowSettings& AnteilProzentExercise::settings() const
{
    static const drill::WindowSettings anteilProzent {
        .scoreLabel = "Anteil in Prozent (",
        .scoreGap = 11,
        .pageShape = shareRowsShape,
        .keyFilter
        = { .commaPasses = true, .minusPasses = false, .point = drill::KeyFilter::Point::BecomesComma },
        .initialBudget = drill::budgetByDifficulty<75, 100, 120>,
        .closeEndsRound = false,
        .selectionIsMode = false,
    };
    return anteilProzent;
}

std::vector<std::string> AnteilProzentExercise::widestTexts(ShareColumn) { return { "15000", percentOf }; }

drill::Page AnteilProzentExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    drill::Page page = emptyPage(selection, shareBoxCount);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const Task task = drawTask(selection.difficulty, random);
        const ShareQuestion question = drawQuestion(selection.variant, random);
        page.rowType[static_cast<std::size_t>(row)] = static_cast<int>(question);
        page.expected[boxOf(ShareColumn::Share, row)] = task.percent;
        page.expected[boxOf(ShareColumn::Whole, row)] = task.whole;
        page.expected[boxOf(ShareColumn::Part, row)] = task.percent * task.whole / hundred;
        for (const ShareColumn given : givenColumns(question))
            showGiven(page, boxOf(given, row));
        page.boxTexts[boxOf(ShareColumn::BelowShare, row)] = percentOf;
    }
    return page;
}

int AnteilProzentExercise::openingBox(const drill::Page& page, int row) const
{
    return answerBoxOf(questionOf(page, row), row);
}

drill::Verdict AnteilProzentExercise::judge(
    const drill::Page& page, int, int box, const std::vector<std::string>& boxTexts) const
{
    // A part is judged against p * G / 100 as computed, not against the hundredths shown.
    return judgeNumberBox(page, box, boxTexts);
}

} // namespace exercises
