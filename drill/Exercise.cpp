/*
 * Supplies exercises' shared defaults: how an answer box treats each key code, which box opens a
 * row (the row's own number), and judging a box's typed number against its expected value.
 */
#include "drill/Exercise.h"

#include "drill/NumberText.h"

#include <cmath>

namespace drill {

KeyFilter::Outcome KeyFilter::classify(char32_t code) const
{
    const bool isDigit = code >= U'0' && code <= U'9';
    if (isDigit || code == keyBackspace || (code == U',' && commaPasses) || (code == U'-' && minusPasses))
        return { KeyAction::Pass, true };
    // A point becomes a comma, with or without refreshing the time bar, or falls through to the
    // discard below.
    if (code == U'.') {
        switch (point) {
        case Point::BecomesComma:
            return { KeyAction::TypeComma, true };
        case Point::BecomesCommaQuietly:
            return { KeyAction::TypeComma, false };
        case Point::Discarded:
            break;
        }
    }
    return { KeyAction::Discard, true };
}

int Exercise::openingBox(const Page&, int row) const { return row; }

Verdict Exercise::judge(const Page& page, int, int box, const std::vector<std::string>& boxTexts) const
{
    const auto index = static_cast<std::size_t>(box);
    // at() throws when the box lies beyond either vector.
    return Verdict::judged(withinTolerance(boxTexts.at(index), page.expected.at(index)));
}

bool withinTolerance(std::string_view typed, double expected, double tolerance)
{
    return std::fabs(parseLocaleNumber(typed) - expected) < tolerance;
}

} // namespace drill
