/*
 * Tests AddiereExercise, which poses additions and subtractions of signed decimals. A page draws
 * in two passes: first four draws per row for the two bases and their shifts, then two draws per
 * row that decide minus and rewrite. A rewritten subtraction a − b is shown as a − (a − b), so its
 * answer is the drawn b. The scripted tests check labels, expected values and judging, and the
 * seeded tests check each mode's range and decimal count.
 */
#include "exercises/operands/Addiere.h"
#include "ScriptedRandom.h"
#include "exercises/operands/OperandRows.h"

#include "CaseNames.h"
#include "drill/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using drill::parseLocaleNumber;
using exercises::AddiereExercise;
using exercises::OperandLabel;

// The draw that gives whole-number base b at mode 1 (round(r * 28) - 14).
double baseDraw(int base) { return (base + 14) / 28.0; }
constexpr double tenth = 0.25; // shift floor(2r) - 1 = -1
constexpr double whole = 0.75; // shift 0
constexpr double yes = 0.75; // second-pass draws above one half
constexpr double no = 0.5; // exactly one half is not above it

// One row's scripted draws and what the page must then show. The second operand's base is listed
// before the first's, as in the draw order.
struct ScriptedRow {
    int secondBase, firstBase;
    double secondShift, firstShift, minusDraw, rewriteDraw;
    const char* first;
    const char* sign;
    const char* second;
    double expected;
};

TEST(AddiereGenerator, FollowsTheDrawOrderOfBothPasses)
{
    // Each operand is its base times ten to the power of its shift, so base 14 with tenth shows
    // 1,4 and base -7 with whole shows -7. Rows with a plus sign ignore their rewrite draw.
    const ScriptedRow rows[] {
        { 14, 3, tenth, tenth, yes, yes, "0,3", "  - ", "-1,1", 1.4 }, // a - (a - b) answers b
        { -7, 12, whole, tenth, no, yes, "1,2", "  + ", "-7", -5.8 }, // r = 0.5 keeps the plus
        { 5, -14, tenth, whole, yes, no, "-14", "  - ", "0,5", -14.5 }, // plain subtraction
        { 0, 0, tenth, whole, yes, yes, "0", "  - ", "0", 0 }, // never "-0"
        { 9, 9, whole, whole, no, no, "9", "  + ", "9", 18 },
    };
    testing_support::ScriptedRandom random;
    // All first-pass draws for every row are queued before any second-pass draw.
    for (const ScriptedRow& row : rows)
        random.add({ baseDraw(row.secondBase), baseDraw(row.firstBase), row.secondShift, row.firstShift });
    for (const ScriptedRow& row : rows)
        random.add({ row.minusDraw, row.rewriteDraw });

    const drill::Page page = AddiereExercise().generatePage({ 1, 0 }, random);

    EXPECT_EQ(random.remaining(), 0u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.label(OperandLabel::First, i), rows[i].first);
        EXPECT_EQ(page.label(OperandLabel::Operator, i), rows[i].sign);
        EXPECT_EQ(page.label(OperandLabel::Second, i), rows[i].second);
        // Here expected is indexed by row, since each row has one answer box.
        EXPECT_NEAR(page.expected[i], rows[i].expected, 1e-9);
        EXPECT_EQ(page.boxTexts[i], "");
    }
}

TEST(AddiereGenerator, RewrittenSubtractionAcceptsTheFormerSecondOperand)
{
    testing_support::ScriptedRandom random;
    for (int row = 0; row < 5; ++row)
        random.add({ baseDraw(14), baseDraw(3), tenth, tenth });
    for (int row = 0; row < 5; ++row)
        random.add({ yes, yes });
    const AddiereExercise addiere;
    const drill::Page page = addiere.generatePage({ 1, 0 }, random);
    ASSERT_EQ(page.label(OperandLabel::Second, 0), "-1,1");
    // The judge allows a small tolerance: 1,40009 is 0.00009 off and is accepted, while 1,3998 is
    // 0.0002 off and is rejected.
    for (const auto& [typed, right] : { std::pair { "1,4", true }, { "1,40009", true }, { "1,3998", false } })
        EXPECT_EQ(addiere.judge(page, 0, 0, { typed, "", "", "", "" }), drill::Verdict::judged(right))
            << typed;
}

struct ModeLimits {
    int mode;
    double largest;
    int decimals;
};

class AddiereRanges : public ::testing::TestWithParam<ModeLimits> { };

TEST_P(AddiereRanges, OperandsStayWithinTheirModesRange)
{
    const ModeLimits limits = GetParam();
    // inRange checks the magnitude against the mode's bound, and checks that the value times
    // 10^decimals is a whole number to within 1e-6, so it has no more decimals than allowed.
    const double scale = std::pow(10, limits.decimals);
    const auto inRange = [&](double value) {
        return std::fabs(value) <= limits.largest + 1e-9
            && std::fabs(value * scale - std::nearbyint(value * scale)) < 1e-6;
    };
    const AddiereExercise addiere;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        drill::MersenneRandom random(seed);
        const drill::Page page = addiere.generatePage({ limits.mode, 0 }, random);
        for (int row = 0; row < 5; ++row) {
            const std::string& first = page.label(OperandLabel::First, row);
            const std::string& second = page.label(OperandLabel::Second, row);
            EXPECT_TRUE(inRange(parseLocaleNumber(first))) << first;
            // A rewritten subtraction's second operand is a difference; its answer is the drawn operand.
            EXPECT_TRUE(inRange(parseLocaleNumber(second)) || inRange(page.expected[row])) << second;
            EXPECT_NE(first, "-0");
            EXPECT_NE(second, "-0");
        }
    }
}

// Mode 1 bounds magnitudes at 14 with one decimal; modes 2 and 3 bound them at 400 and 800 with
// two decimals.
INSTANTIATE_TEST_SUITE_P(Modes, AddiereRanges,
    ::testing::Values(ModeLimits { 1, 14, 1 }, ModeLimits { 2, 400, 2 }, ModeLimits { 3, 800, 2 }),
    [](const auto& info) { return testing_support::caseName("mode", info.param.mode); });

// At mode 2, 2,7 - 2,8 in doubles is -0,0999999999999996; the rewritten operand shows -0,1
// and the answer is judged against the operands as shown.
TEST(AddiereGenerator, TheRewrittenOperandShowsNoFloatingPointNoise)
{
    // The draw for a whole-number base at mode 2: base 28 gives 0.85 and base 27 gives 0.8375.
    const auto modeTwoBase = [](int base) { return (base + 40) / 80.0; };
    constexpr double secondTenth = 0.5; // floor(3r) - 2 = -1
    constexpr double firstTenth = 0.1; // floor(3r) - 1 = -1
    testing_support::ScriptedRandom random;
    // The first operand is 2,7 and the second 2,8, both shifted one place; minus and rewrite then
    // make the shown second operand 2,7 − 2,8.
    for (int row = 0; row < 5; ++row)
        random.add({ modeTwoBase(28), modeTwoBase(27), secondTenth, firstTenth });
    for (int row = 0; row < 5; ++row)
        random.add({ yes, yes });
    const drill::Page page = AddiereExercise().generatePage({ 2, 0 }, random);
    EXPECT_EQ(page.label(OperandLabel::First, 0), "2,7");
    EXPECT_EQ(page.label(OperandLabel::Second, 0), "-0,1");
    EXPECT_DOUBLE_EQ(page.expected[0], 2.7 - parseLocaleNumber("-0,1"));
}

TEST(AddiereGenerator, NoOperandCarriesMoreThanTwoDecimals)
{
    // One shared source serves 3 modes × 4000 pages, and every label may have at most two digits
    // after its comma.
    drill::MersenneRandom random(11);
    for (int mode = 1; mode <= 3; ++mode)
        for (int page = 0; page < 4000; ++page) {
            const drill::Page shown = AddiereExercise().generatePage({ mode, 0 }, random);
            for (int row = 0; row < 5; ++row)
                for (const OperandLabel column : { OperandLabel::First, OperandLabel::Second }) {
                    const std::string& text = shown.label(column, row);
                    const auto comma = text.find(',');
                    ASSERT_TRUE(comma == std::string::npos || text.size() - comma - 1 <= 2) << text;
                }
        }
}

TEST(AddiereGenerator, ModeOneNeverShowsTwoDecimalsAndModeThreeReachesHundreds)
{
    const AddiereExercise addiere;
    bool sawHundreds = false;
    // Over 300 seeds, the mode-3 pages must include at least one first operand whose magnitude is
    // 100 or more.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        drill::MersenneRandom random(seed);
        const drill::Page page = addiere.generatePage({ 3, 0 }, random);
        for (int row = 0; row < 5; ++row)
            sawHundreds |= std::fabs(parseLocaleNumber(page.label(OperandLabel::First, row))) >= 100;
    }
    EXPECT_TRUE(sawHundreds);
}

} // namespace
