#include "drill/Exercise.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

namespace {

using drill::KeyAction;
using drill::KeyFilter;
using testing_support::caseName;

// The filters the windows use: signed decimals, decimals without a sign, decimals whose point
// leaves the time bar alone, and whole numbers.
constexpr KeyFilter signedDecimals {
    .commaPasses = true, .minusPasses = true, .point = KeyFilter::Point::BecomesComma
};
constexpr KeyFilter decimals {
    .commaPasses = true, .minusPasses = false, .point = KeyFilter::Point::BecomesComma
};
constexpr KeyFilter quietPoint {
    .commaPasses = true, .minusPasses = false, .point = KeyFilter::Point::BecomesCommaQuietly
};
constexpr KeyFilter wholeNumbers = KeyFilter::digitsOnly();

struct KeyCase {
    const char* filterName;
    KeyFilter filter;
    char32_t key;
    KeyAction action;
    bool refreshesTimeBar = true;
};

class KeyFilterTable : public ::testing::TestWithParam<KeyCase> { };

TEST_P(KeyFilterTable, PassesTurnsOrDiscardsTheKey)
{
    const KeyFilter::Outcome outcome = GetParam().filter.classify(GetParam().key);
    EXPECT_EQ(outcome.action, GetParam().action);
    EXPECT_EQ(outcome.refreshesTimeBar, GetParam().refreshesTimeBar);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTable,
    ::testing::Values(
        // Digits and backspace pass every filter.
        KeyCase { "signedDecimals", signedDecimals, U'0', KeyAction::Pass },
        KeyCase { "wholeNumbers", wholeNumbers, U'9', KeyAction::Pass },
        KeyCase { "wholeNumbers", wholeNumbers, drill::keyBackspace, KeyAction::Pass },
        KeyCase { "decimals", decimals, drill::keyBackspace, KeyAction::Pass },
        // The comma and the minus.
        KeyCase { "signedDecimals", signedDecimals, U',', KeyAction::Pass },
        KeyCase { "signedDecimals", signedDecimals, U'-', KeyAction::Pass },
        KeyCase { "decimals", decimals, U',', KeyAction::Pass },
        KeyCase { "decimals", decimals, U'-', KeyAction::Discard },
        KeyCase { "wholeNumbers", wholeNumbers, U',', KeyAction::Discard },
        KeyCase { "wholeNumbers", wholeNumbers, U'-', KeyAction::Discard },
        // The point types a comma, quietly in one window, and is discarded in whole numbers.
        KeyCase { "signedDecimals", signedDecimals, U'.', KeyAction::TypeComma },
        KeyCase { "decimals", decimals, U'.', KeyAction::TypeComma },
        KeyCase { "quietPoint", quietPoint, U'.', KeyAction::TypeComma, false },
        KeyCase { "quietPoint", quietPoint, U'5', KeyAction::Pass },
        KeyCase { "quietPoint", quietPoint, U'-', KeyAction::Discard },
        KeyCase { "wholeNumbers", wholeNumbers, U'.', KeyAction::Discard },
        // Anything else is discarded and still refreshes the bar.
        KeyCase { "signedDecimals", signedDecimals, U'a', KeyAction::Discard },
        KeyCase { "decimals", decimals, U'E', KeyAction::Discard },
        KeyCase { "wholeNumbers", wholeNumbers, U' ', KeyAction::Discard },
        KeyCase { "quietPoint", quietPoint, U'x', KeyAction::Discard }),
    [](const auto& info) {
        return caseName(info.param.filterName, testing_support::keyName(info.param.key),
            testing_support::keyActionName(info.param.action), info.param.refreshesTimeBar ? "" : "Quietly");
    });

} // namespace
