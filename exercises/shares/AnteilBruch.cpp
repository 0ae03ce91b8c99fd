#include "exercises/shares/AnteilBruch.h"

#include "drill/NumberText.h"
#include "exercises/BoxGroups.h"
#include "exercises/fractions/Fractions.h"
#include "exercises/shares/Shares.h"

#include <cmath>

namespace exercises {

namespace {

constexpr double quickMixedSaving = 15;
constexpr double tenths = 10;

std::optional<double> budgetFor(int difficulty, int variant)
{
    std::optional<double> budget = drill::budgetByDifficulty<90, 120, 150>(difficulty, variant);
    if (budget && variant == AnteilBruchExercise::QuickMixed)
        *budget -= quickMixedSaving;
    return budget;
}

struct Task {
    Fraction share; // as drawn, proper, not yet reduced
    double whole;
};

Task drawTask(int difficulty, drill::RandomSource& random)
{
    const int denominator = drill::drawFloor(random.drawSingle(), 8, 3);
    const int numerator = drill::drawFloor(random.drawSingle(), denominator - 1, 1);
    const int multiple = drill::drawFloor(random.drawSingle(), difficulty == 1 ? 8 : 12, 2);
    double whole = denominator * multiple;
    if (difficulty == 3)
        whole = scaleByDraw(whole, random.drawSingle());
    return { { numerator, denominator }, whole };
}

// A count of tenths to the nearest whole one, as a number: the true values have at most one
// decimal, so this only drops the noise of G / 10.
double fromTenths(double tenthsCount) { return std::nearbyint(tenthsCount) / tenths; }

const std::string& textOf(const std::vector<std::string>& boxTexts, int box)
{
    return boxTexts.at(static_cast<std::size_t>(box));
}

std::string reduceHintFor(const std::string& numeratorText, const std::string& denominatorText)
{
    return "Kürze!(" + numeratorText + "/" + denominatorText + ")";
}

drill::Verdict judgeFraction(const drill::Page& page, int row, const std::vector<std::string>& boxTexts)
{
    const int numeratorBox = boxOf(ShareColumn::Share, row);
    const int denominatorBox = boxOf(ShareColumn::BelowShare, row);
    const double numerator = drill::parseLocaleNumber(textOf(boxTexts, numeratorBox));
    const double denominator = drill::parseLocaleNumber(textOf(boxTexts, denominatorBox));
    // A denominator of 0 makes no fraction at all, so it can be neither right nor worth a hint.
    if (denominator == 0)
        return drill::Verdict::wrong();
    const double expectedNumerator = page.expected.at(static_cast<std::size_t>(numeratorBox));
    const double expectedValue
        = expectedNumerator / page.expected.at(static_cast<std::size_t>(denominatorBox));
    if (!(std::fabs(numerator / denominator - expectedValue) < shareTolerance))
        return drill::Verdict::wrong();
    // "Gemischt (mit Kürzen)" wants the fraction in lowest terms.
    if (page.selection.variant == AnteilBruchExercise::Reducing && numerator != expectedNumerator)
        return drill::Verdict::showHint(
            reduceHintFor(textOf(boxTexts, numeratorBox), textOf(boxTexts, denominatorBox)));
    return drill::Verdict::right();
}

} // namespace

const drill::WindowSettings& AnteilBruchExercise::settings() const
{
    static const drill::WindowSettings anteilBruch {
        .scoreLabel = "Anteil als Bruch (",
        .scoreGap = 12,
        .pageShape = shareRowsShape,
        .keyFilter
        = { .commaPasses = true, .minusPasses = false, .point = drill::KeyFilter::Point::BecomesComma },
        .initialBudget = budgetFor,
        .closeEndsRound = false,
        .selectionIsMode = false,
        // A reduce hint stays beside its row once the row is solved, until the page goes.
        .rightAnswerHidesHint = false,
    };
    return anteilBruch;
}

std::vector<std::string> AnteilBruchExercise::widestTexts(ShareColumn column)
{
    switch (column) {
    case ShareColumn::Share:
    case ShareColumn::BelowShare:
        return { "1000" };
    case ShareColumn::Whole:
    case ShareColumn::Part:
        break;
    }
    return { "1300" };
}

std::vector<std::string> AnteilBruchExercise::widestHints() { return { reduceHintFor("333", "1000") }; }

drill::Page AnteilBruchExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    drill::Page page = emptyPage(selection, shareBoxCount);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const Task task = drawTask(selection.difficulty, random);
        const Fraction share = lowestTerms(task.share);
        const ShareQuestion question = drawQuestion(selection.variant, random);
        page.rowType[static_cast<std::size_t>(row)] = static_cast<int>(question);
        page.expected[boxOf(ShareColumn::Share, row)] = share.numerator;
        page.expected[boxOf(ShareColumn::BelowShare, row)] = share.denominator;
        page.expected[boxOf(ShareColumn::Whole, row)] = fromTenths(task.whole * tenths);
        page.expected[boxOf(ShareColumn::Part, row)]
            = fromTenths(task.whole * tenths * share.numerator / share.denominator);
        for (const ShareColumn given : givenColumns(question))
            showBox(page, boxOf(given, row));
        // A shown fraction is its numerator over its denominator.
        if (question != ShareQuestion::Share)
            showBox(page, boxOf(ShareColumn::BelowShare, row));
    }
    return page;
}

int AnteilBruchExercise::openingBox(const drill::Page& page, int row) const
{
    return answerBoxOf(questionOf(page, row), row);
}

drill::Verdict AnteilBruchExercise::judge(
    const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const
{
    if (questionOf(page, row) != ShareQuestion::Share)
        return judgeNumberBox(page, box, boxTexts);
    // The numerator only opens the denominator box below it; the fraction is judged as a whole.
    if (columnOf(box) == ShareColumn::Share)
        return drill::Verdict::openBox(boxOf(ShareColumn::BelowShare, row));
    return judgeFraction(page, row, boxTexts);
}

} // namespace exercises
