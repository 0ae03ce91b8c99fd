/*
 * Checks how the score viewer pages through records. A ScoreListing shows a window of at most
 * fifteen records, opening at the newest end, and pageUp and pageDown move it toward older or
 * newer records without running past either end. Each parameterised case replays its steps and
 * checks the first and last index shown and the records themselves after every step.
 * recordsToPrint must give the newest 31 records, or all of them when there are fewer.
 */
#include "app/ScoreListing.h"
#include "ShellFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::ScoreListing;
using testing_support::numberedRecords;

// Open calls nothing, so its step checks the state right after construction.
enum class Step { Open, Up, Down };

struct Shown {
    int first;
    int last;
};

struct PagingCase {
    const char* name;
    int records;
    std::vector<std::pair<Step, Shown>> steps;
};

class ScoreListingPaging : public ::testing::TestWithParam<PagingCase> { };

TEST_P(ScoreListingPaging, ShowsTheExpectedRecordsAfterEachStep)
{
    const PagingCase& param = GetParam();
    const std::vector<std::string> records = numberedRecords(param.records);
    ScoreListing listing(records);
    int stepNumber = 0;
    for (const auto& [step, shown] : param.steps) {
        if (step == Step::Up)
            listing.pageUp();
        else if (step == Step::Down)
            listing.pageDown();
        // Set after the step runs, so a failed check names the step whose result is wrong.
        SCOPED_TRACE("step " + std::to_string(stepNumber++));
        EXPECT_EQ(listing.firstShown(), shown.first);
        EXPECT_EQ(listing.lastShown(), shown.last);
        // An empty log shows first 0 and last -1: nothing, and no iterator before the start.
        const std::vector<std::string> expected(
            records.begin() + shown.first, records.begin() + (shown.last + 1));
        EXPECT_EQ(
            std::vector<std::string>(listing.shownRecords().begin(), listing.shownRecords().end()), expected);
    }
}

// With sixteen records the newest page is 1–15, and paging up clamps to 0–14 rather than showing
// record 0 alone. With forty, the windows are 25–39, then 10–24, then clamped to 0–14; paging down
// goes 15–29, then clamps back to 25–39.
INSTANTIATE_TEST_SUITE_P(Viewer, ScoreListingPaging,
    ::testing::Values(PagingCase { "empty", 0,
                          { { Step::Open, { 0, -1 } }, { Step::Up, { 0, -1 } }, { Step::Down, { 0, -1 } } } },
        PagingCase {
            "ten", 10, { { Step::Open, { 0, 9 } }, { Step::Up, { 0, 9 } }, { Step::Down, { 0, 9 } } } },
        PagingCase { "fifteen", 15,
            { { Step::Open, { 0, 14 } }, { Step::Up, { 0, 14 } }, { Step::Down, { 0, 14 } } } },
        PagingCase { "sixteen", 16,
            { { Step::Open, { 1, 15 } }, { Step::Up, { 0, 14 } }, { Step::Down, { 1, 15 } },
                { Step::Down, { 1, 15 } } } },
        PagingCase { "forty", 40,
            { { Step::Open, { 25, 39 } }, { Step::Up, { 10, 24 } }, { Step::Up, { 0, 14 } },
                { Step::Up, { 0, 14 } }, { Step::Down, { 15, 29 } }, { Step::Down, { 25, 39 } },
                { Step::Down, { 25, 39 } } } },
        PagingCase { "beyondTheOldArray", 1000,
            { { Step::Open, { 985, 999 } }, { Step::Up, { 970, 984 } }, { Step::Down, { 985, 999 } } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreListingPagingAll, PagingUpFromTheNewestReachesTheOldestRecord)
{
    ScoreListing listing(numberedRecords(100000));
    // 100000 / 15 + 1 = 6667 page-ups, more than the 6666 needed to move from the opening window
    // at 99985 to the start.
    for (int page = 0; page < 100000 / ScoreListing::pageSize + 1; ++page)
        listing.pageUp();
    EXPECT_EQ(listing.firstShown(), 0);
    // numberedRecords names record 0 "Runde 0", so this shows the window begins at the oldest
    // record.
    EXPECT_EQ(listing.shownRecords().front(), "Runde 0");
}

struct PrintCase {
    const char* name;
    int records;
    int firstPrinted;
};

class ScoreListingPrint : public ::testing::TestWithParam<PrintCase> { };

TEST_P(ScoreListingPrint, PrintsTheNewest31)
{
    const std::vector<std::string> records = numberedRecords(GetParam().records);
    const auto printed = app::recordsToPrint(records);
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.end()),
        std::vector<std::string>(records.begin() + GetParam().firstPrinted, records.end()));
}

// From 100 records the newest 31 start at index 69; from 32 they start at index 1.
INSTANTIATE_TEST_SUITE_P(Printing, ScoreListingPrint,
    ::testing::Values(PrintCase { "empty", 0, 0 }, PrintCase { "twenty", 20, 0 },
        PrintCase { "thirtyOne", 31, 0 }, PrintCase { "thirtyTwo", 32, 1 }, PrintCase { "hundred", 100, 69 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
