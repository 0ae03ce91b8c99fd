/*
 * Tests for the shares exercise's helpers: how a draw scales a whole of 700, which question a
 * variant asks, which box on the page holds the answer and how a typed number is judged.
 * Parameterised suites feed tables of cases through one assertion each. A scripted random source
 * counts the draws taken, so a test can tell a variant that draws from one that does not.
 */
#include "exercises/shares/Shares.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

namespace exercises {
namespace {

struct ScaleCase {
    float draw;
    double whole;
};

class SharesScaleByDraw : public ::testing::TestWithParam<ScaleCase> { };

// 700 shrinks below a draw of 0.33, grows above 0.66 and stays in between, the bounds included.
TEST_P(SharesScaleByDraw, ShrinksOrGrowsTheWholeTenfoldOnlyOutsideTheMiddleThird)
{
    EXPECT_DOUBLE_EQ(scaleByDraw(700, GetParam().draw), GetParam().whole) << GetParam().draw;
}

// Worked: 0.3299 gives 70, 0.33 and 0.6599 keep 700, and 0.6601 gives 7000; 0.0 and 0.9999 check
// the two ends of a draw's range.
INSTANTIATE_TEST_SUITE_P(Draws, SharesScaleByDraw,
    ::testing::Values(ScaleCase { 0.0f, 70 }, ScaleCase { 0.3299f, 70 }, ScaleCase { 0.33f, 700 },
        ScaleCase { 0.5f, 700 }, ScaleCase { 0.6599f, 700 }, ScaleCase { 0.6601f, 7000 },
        ScaleCase { 0.9999f, 7000 }));

TEST(SharesQuestion, FixedVariantsDrawNothingAndMixedOnesDrawEachRow)
{
    // The three draws are handed out in order, and remaining() counts those not yet taken.
    testing_support::ScriptedRandom random { 0.1, 0.5, 0.9 };
    EXPECT_EQ(drawQuestion(0, random), ShareQuestion::Part);
    EXPECT_EQ(drawQuestion(1, random), ShareQuestion::Whole);
    EXPECT_EQ(drawQuestion(2, random), ShareQuestion::Share);
    // Variants 0 to 2 took none of the three draws.
    EXPECT_EQ(random.remaining(), 3u);
    // Variants 3 and 4 both turn the draws 0.1, 0.5 and 0.9 into Part, Whole and Share in turn,
    // one draw for each call.
    EXPECT_EQ(drawQuestion(3, random), ShareQuestion::Part);
    EXPECT_EQ(drawQuestion(4, random), ShareQuestion::Whole);
    EXPECT_EQ(drawQuestion(3, random), ShareQuestion::Share);
}

TEST(SharesQuestion, TheAskedColumnIsTheOneNotGiven)
{
    const ShareQuestion questions[] { ShareQuestion::Part, ShareQuestion::Whole, ShareQuestion::Share };
    for (const ShareQuestion question : questions) {
        const int row = 2;
        const int asked = answerBoxOf(question, row);
        // Whatever the question, the asked box leaves the row as its remainder by rowsPerPage; for
        // row 2 the three questions give 17, 12 and 2.
        EXPECT_EQ(asked % drill::rowsPerPage, row);
        for (const ShareColumn given : givenColumns(question))
            EXPECT_NE(boxOf(given, row), asked);
        EXPECT_NE(columnOf(asked), ShareColumn::BelowShare) << "a share is typed from its first box";
    }
    EXPECT_EQ(answerBoxOf(ShareQuestion::Part, 2), 17);
    EXPECT_EQ(answerBoxOf(ShareQuestion::Whole, 2), 12);
    EXPECT_EQ(answerBoxOf(ShareQuestion::Share, 2), 2);
}

struct ToleranceCase {
    const char* typed;
    double expected;
    bool right;
};

class SharesTolerance : public ::testing::TestWithParam<ToleranceCase> { };

TEST_P(SharesTolerance, CountsNumbersStrictlyWithinAThousandth)
{
    drill::Page page;
    page.expected = { GetParam().expected };
    // The page holds one expected value, for box 0, and the text typed in box 0 is judged against
    // it.
    EXPECT_EQ(judgeNumberBox(page, 0, { GetParam().typed }), drill::Verdict::judged(GetParam().right))
        << GetParam().typed;
}

// Numbers use a decimal comma, so "15" is fifteen and wrong. "1,5009" is off by 0.0009 and still
// right, while "1,502" is off by 0.002 and wrong. 3.0 * 7 / 100 need not be exactly 0.21, so
// "0,21" passes only through the tolerance.
INSTANTIATE_TEST_SUITE_P(Typed, SharesTolerance,
    ::testing::Values(ToleranceCase { "1,5", 1.5, true }, ToleranceCase { "1,5004", 1.5, true },
        ToleranceCase { "1,4996", 1.5, true }, ToleranceCase { "1,5009", 1.5, true },
        ToleranceCase { "1,502", 1.5, false }, ToleranceCase { "1,498", 1.5, false },
        ToleranceCase { "15", 1.5, false }, ToleranceCase { "0,21", 3.0 * 7 / 100, true },
        ToleranceCase { "0,2", 3.0 * 7 / 100, false }, ToleranceCase { "13500", 13500, true }));

} // namespace
} // namespace exercises
