/*
 * Helpers shared by the share exercises: they choose each row's question, map it to the box the
 * pupil answers in and to the two shown columns, scale a whole by a draw, and judge one typed
 * number. A page keeps the question in its row type, and questionOf reads it back from there.
 */
#include "exercises/shares/Shares.h"

namespace exercises {

namespace {
// The draw is single precision, the bounds are not: a draw counts by its exact value.
constexpr double shrinkBelow = 0.33;
constexpr double growAbove = 0.66;
} // namespace

ShareQuestion drawQuestion(int variant, drill::RandomSource& random)
{
    // ShareQuestion starts at 1, so variants 0, 1 and 2 become Part, Whole and Share; variant 2,
    // for example, gives Share (3).
    if (variant < firstMixedVariant)
        return static_cast<ShareQuestion>(variant + 1);
    // A mixed variant draws each row's question from 1 to 3.
    return static_cast<ShareQuestion>(drill::drawFloor(random.drawSingle(), 3, 1));
}

ShareQuestion questionOf(const drill::Page& page, int row)
{
    return static_cast<ShareQuestion>(page.rowTypeOf(row));
}

int answerBoxOf(ShareQuestion question, int row)
{
    switch (question) {
    case ShareQuestion::Part:
        return boxOf(ShareColumn::Part, row);
    case ShareQuestion::Whole:
        return boxOf(ShareColumn::Whole, row);
    case ShareQuestion::Share:
        break;
    }
    return boxOf(ShareColumn::Share, row);
}

std::array<ShareColumn, 2> givenColumns(ShareQuestion question)
{
    switch (question) {
    case ShareQuestion::Part:
        return { ShareColumn::Share, ShareColumn::Whole };
    case ShareQuestion::Whole:
        return { ShareColumn::Share, ShareColumn::Part };
    case ShareQuestion::Share:
        break;
    }
    return { ShareColumn::Whole, ShareColumn::Part };
}

double scaleByDraw(double whole, float draw)
{
    const double exact = draw;
    // The float is widened before the comparisons, so a draw is measured by its exact value
    // against the double bounds, not by a rounded 0.33 or 0.66.
    if (exact < shrinkBelow)
        return whole / tenfold;
    if (exact > growAbove)
        return whole * tenfold;
    return whole;
}

drill::Verdict judgeNumberBox(const drill::Page& page, int box, const std::vector<std::string>& boxTexts)
{
    const auto index = static_cast<std::size_t>(box);
    // The typed text and the expected number are read at the same box index.
    return drill::Verdict::judged(
        drill::withinTolerance(boxTexts.at(index), page.expected.at(index), shareTolerance));
}

} // namespace exercises
