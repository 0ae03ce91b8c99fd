#include "exercises/shares/BruchDez.h"

#include "drill/NumberText.h"
#include "exercises/fractions/Fractions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>

namespace exercises {

namespace {

// Difficulty n draws from the first 5, 7 or 9 denominators; every one of them divides 1000,
// so decimals end after three places and percentages after one.
constexpr std::array<int, 9> denominators { 2, 4, 10, 20, 50, 8, 40, 200, 500 };
constexpr std::array<int, 3> denominatorsDrawn { 5, 7, 9 };
// Estimating draws denominators that do not divide 1000: 10 to 99.
constexpr int estimateDenominatorCount = 90;
constexpr int estimateDenominatorFirst = 10;
// One half is too easy to be drilled; a fraction that reduces to it is drawn again.
constexpr int smallestShownDenominator = 3;

// The hint promises 5 percentage points, yet everything closer than 6 counts.
constexpr double estimateTolerance = 6;

constexpr std::array<ShareBox, 2> decimalThenPercentage { ShareBox::Decimal, ShareBox::Percentage };
constexpr std::array<ShareBox, 1> percentageOnly { ShareBox::Percentage };
constexpr std::array<ShareBox, 3> fractionThenPercentage { ShareBox::Numerator, ShareBox::Denominator,
    ShareBox::Percentage };
constexpr std::array<ShareBox, 3> fractionThenDecimal { ShareBox::Numerator, ShareBox::Denominator,
    ShareBox::Decimal };
constexpr std::array<ShareBox, 2> fraction { ShareBox::Numerator, ShareBox::Denominator };
constexpr std::array<ShareBox, 1> decimal { ShareBox::Decimal };
constexpr std::array<ShareBox, 1> percentage { ShareBox::Percentage };
constexpr std::array<ShareBox, 4> allBoxes { ShareBox::Decimal, ShareBox::Numerator, ShareBox::Denominator,
    ShareBox::Percentage };

// The boxes the pupil fills in a row, in the order they open.
std::span<const ShareBox> entryBoxes(int rowType, int difficulty)
{
    switch (rowType) {
    case BruchDezExercise::DecimalGiven:
        return fractionThenPercentage;
    case BruchDezExercise::PercentageGiven:
        return fractionThenDecimal;
    default:
        if (difficulty == BruchDezExercise::estimating)
            return percentageOnly;
        return decimalThenPercentage;
    }
}

std::span<const ShareBox> givenBoxes(int rowType)
{
    switch (rowType) {
    case BruchDezExercise::DecimalGiven:
        return decimal;
    case BruchDezExercise::PercentageGiven:
        return percentage;
    default:
        return fraction;
    }
}

int drawDenominator(int difficulty, drill::RandomSource& random)
{
    if (difficulty == BruchDezExercise::estimating)
        return drill::drawFloor(random.drawSingle(), estimateDenominatorCount, estimateDenominatorFirst);
    const int choices = denominatorsDrawn.at(static_cast<std::size_t>(std::clamp(difficulty, 1, 3) - 1));
    return denominators.at(static_cast<std::size_t>(drill::drawFloor(random.drawSingle(), choices, 0)));
}

// Denominator first, then a numerator from 1 to one less.
Fraction drawFraction(int difficulty, drill::RandomSource& random)
{
    const int denominator = drawDenominator(difficulty, random);
    const int numerator = drill::drawFloor(random.drawSingle(), denominator - 1, 1);
    return { numerator, denominator };
}

Fraction drawShownFraction(int difficulty, drill::RandomSource& random)
{
    for (;;) {
        const Fraction shown = lowestTerms(drawFraction(difficulty, random));
        if (shown.denominator >= smallestShownDenominator)
            return shown;
    }
}

double numberOf(const drill::Page& page, ShareBox group, int row)
{
    return page.expected.at(static_cast<std::size_t>(boxOf(group, row)));
}

const std::string& textOf(const std::vector<std::string>& boxTexts, ShareBox group, int row)
{
    return boxTexts.at(static_cast<std::size_t>(boxOf(group, row)));
}

bool estimateIsClose(const drill::Page& page, int row, const std::vector<std::string>& boxTexts)
{
    const double typed = drill::parseLocaleNumber(textOf(boxTexts, ShareBox::Percentage, row));
    return std::fabs(typed - numberOf(page, ShareBox::Percentage, row)) < estimateTolerance;
}

std::string reduceHintFor(const std::string& numeratorText, const std::string& denominatorText)
{
    return "Kürzen(" + numeratorText + "/" + denominatorText + ")";
}

// "Kürzen(6/8)" when the typed fraction has the row's value but another numerator. A typed
// denominator of 0 gives no quotient worth comparing: that fraction is simply wrong.
std::optional<std::string> reduceHint(
    const drill::Page& page, int row, const std::vector<std::string>& boxTexts)
{
    const std::string& numeratorText = textOf(boxTexts, ShareBox::Numerator, row);
    const std::string& denominatorText = textOf(boxTexts, ShareBox::Denominator, row);
    const double numerator = drill::parseLocaleNumber(numeratorText);
    const double denominator = drill::parseLocaleNumber(denominatorText);
    if (denominator == 0)
        return std::nullopt;
    const bool sameValue = numerator / denominator == numberOf(page, ShareBox::Decimal, row);
    if (!sameValue || numerator == numberOf(page, ShareBox::Numerator, row))
        return std::nullopt;
    return reduceHintFor(numeratorText, denominatorText);
}

} // namespace

const drill::WindowSettings& BruchDezExercise::settings() const
{
    static const drill::WindowSettings bruchDez {
        .scoreLabel = "Brüche in Prozent (",
        .scoreGap = 10,
        .pageShape = shareRowsShape,
        .keyFilter
        = { .commaPasses = true, .minusPasses = false, .point = drill::KeyFilter::Point::BecomesComma },
        // "Schätzen" gets the first difficulty's budget afresh at every Start.
        .initialBudget = drill::budgetByDifficulty<100, 130, 160, 100>,
        .closeEndsRound = false,
        .selectionIsMode = false,
        .rightAnswerHidesHint = true,
    };
    return bruchDez;
}

drill::Page BruchDezExercise::generatePage(drill::Selection selection, drill::RandomSource& random) const
{
    const int difficulty = selection.difficulty;
    drill::Page page = emptyPage(selection, shareBoxCount);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const auto index = static_cast<std::size_t>(row);
        const Fraction shown = drawShownFraction(difficulty, random);
        const int rowType
            = difficulty == estimating ? FractionGiven : drill::drawFloor(random.drawSingle(), 3, 1);
        if (difficulty == estimating)
            page.hints[index] = estimateHint;
        page.rowType[index] = rowType;
        // From the whole numbers, the percentage as (100 n) / d: both are the doubles nearest
        // to the exact values, so 7/25 gives exactly 28 and typed answers compare exactly.
        const double denominator = shown.denominator;
        page.expected[boxOf(ShareBox::Decimal, row)] = shown.numerator / denominator;
        page.expected[boxOf(ShareBox::Numerator, row)] = shown.numerator;
        page.expected[boxOf(ShareBox::Denominator, row)] = shown.denominator;
        page.expected[boxOf(ShareBox::Percentage, row)] = (100 * shown.numerator) / denominator;
        for (const ShareBox given : givenBoxes(rowType))
            showBox(page, boxOf(given, row));
    }
    return page;
}

std::vector<std::string> BruchDezExercise::widestTexts(ShareBox group)
{
    switch (group) {
    case ShareBox::Numerator:
        return { "499" };
    case ShareBox::Denominator:
        return { "500" };
    case ShareBox::Decimal:
        return { "0,998", "0,008" };
    case ShareBox::Percentage:
        break;
    }
    return { "99,8", "99,99" };
}

std::vector<std::string> BruchDezExercise::widestHints()
{
    return { std::string(estimateHint), reduceHintFor("998", "1000") };
}

int BruchDezExercise::openingBox(const drill::Page& page, int row) const
{
    return boxOf(entryBoxes(page.rowTypeOf(row), page.selection.difficulty).front(), row);
}

drill::Verdict BruchDezExercise::judge(
    const drill::Page& page, int row, int box, const std::vector<std::string>& boxTexts) const
{
    const std::span<const ShareBox> entry = entryBoxes(page.rowTypeOf(row), page.selection.difficulty);
    const auto entryStep = std::find(entry.begin(), entry.end(), groupOf<ShareBox>(box));
    if (entryStep == entry.end())
        return drill::Verdict::wrong();
    if (page.selection.difficulty == estimating)
        return drill::Verdict::judged(estimateIsClose(page, row, boxTexts));
    if (std::next(entryStep) != entry.end()) {
        // Confirming the second box of a try takes the last try's reduce hint away.
        const auto rowHint
            = entryStep == entry.begin() ? drill::Verdict::RowHint::Keep : drill::Verdict::RowHint::Hide;
        return drill::Verdict::openBox(boxOf(*std::next(entryStep), row), rowHint);
    }
    // The given boxes count too, read back from their own texts.
    const bool allExact = std::all_of(allBoxes.begin(), allBoxes.end(),
        [&](ShareBox group) { return typedExactly(page, boxTexts, boxOf(group, row)); });
    if (allExact)
        return drill::Verdict::right();
    // A fraction of the right value comes before a wrong decimal or percentage.
    if (const std::optional<std::string> hint = reduceHint(page, row, boxTexts))
        return drill::Verdict::showHint(*hint);
    return drill::Verdict::wrong();
}

} // namespace exercises
