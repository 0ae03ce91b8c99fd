#include "scores/ScoreHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace scores {
namespace {

constexpr std::size_t addieren = 0;
constexpr std::size_t kuerzen = 2;

ParsedRecord round(std::size_t exercise, int difficulty, CalendarDate date, int level, int tasks, int errors,
    int minutes = 5, int seconds = 0)
{
    return { date, exercise, difficulty, level, minutes, seconds, tasks, errors };
}

std::vector<int> levelsOf(const RoundSeries& series)
{
    std::vector<int> levels;
    for (const ParsedRecord& record : series.rounds)
        levels.push_back(record.level);
    return levels;
}

TEST(ScoreHistory, GroupsByExerciseThenDifficultyAndOrdersEachSeriesByDate)
{
    const std::vector<ParsedRecord> log {
        round(kuerzen, 1, { 2026, 3, 2 }, 4, 20, 1), round(addieren, 2, { 2026, 3, 5 }, 5, 20, 1),
        round(addieren, 1, { 2026, 3, 9 }, 6, 20, 1),
        round(addieren, 2, { 2026, 3, 1 }, 2, 20, 1), // copied in from another computer
        round(addieren, 2, { 2026, 3, 5 }, 7, 20, 1), // the same day: stays after the first
    };

    const std::vector<RoundSeries> series = seriesOf(log);

    ASSERT_EQ(series.size(), 3U);
    EXPECT_EQ(series[0].exercise, addieren);
    EXPECT_EQ(series[0].difficulty, 1);
    EXPECT_EQ(series[1].exercise, addieren);
    EXPECT_EQ(series[1].difficulty, 2);
    EXPECT_EQ(levelsOf(series[1]), (std::vector<int> { 2, 5, 7 }));
    EXPECT_EQ(series[2].exercise, kuerzen);
    EXPECT_EQ(levelsOf(series[2]), (std::vector<int> { 4 }));
}

// Seven rounds, so that the first and the last five overlap in rounds 3 to 5.
TEST(ScoreHistory, SumsUpASeriesOfAHandMadeLog)
{
    const RoundSeries series { addieren, 1,
        {
            round(addieren, 1, { 2026, 9, 14 }, 3, 10, 5),
            round(addieren, 1, { 2026, 9, 15 }, 8, 30, 3),
            round(addieren, 1, { 2026, 9, 21 }, 5, 20, 2),
            round(addieren, 1, { 2026, 10, 2 }, 6, 20, 0),
            round(addieren, 1, { 2026, 10, 9 }, 7, 20, 2),
            round(addieren, 1, { 2026, 11, 3 }, 6, 40, 1),
            round(addieren, 1, { 2027, 1, 12 }, 7, 50, 0),
        } };

    const SeriesSummary summary = summarize(series);

    EXPECT_EQ(summary.rounds, 7U);
    EXPECT_EQ(summary.firstDate, (CalendarDate { 2026, 9, 14 }));
    EXPECT_EQ(summary.latestDate, (CalendarDate { 2027, 1, 12 }));
    EXPECT_EQ(summary.bestLevel, 8);
    EXPECT_EQ(summary.latestLevel, 7);
    EXPECT_DOUBLE_EQ(summary.errorsPer100TasksFirst, 100.0 * 12 / 100); // rounds 1..5
    EXPECT_DOUBLE_EQ(summary.errorsPer100TasksLast, 100.0 * 5 / 150); // rounds 3..7
}

TEST(ScoreHistory, FewerThanFiveRoundsAreAllOfBothTheFirstAndTheLast)
{
    const RoundSeries series { kuerzen, 3,
        { round(kuerzen, 3, { 2026, 5, 1 }, 2, 8, 4), round(kuerzen, 3, { 2026, 5, 2 }, 4, 12, 1) } };

    const SeriesSummary summary = summarize(series);

    EXPECT_EQ(summary.rounds, 2U);
    EXPECT_EQ(summary.bestLevel, 4);
    EXPECT_DOUBLE_EQ(summary.errorsPer100TasksFirst, 25.0);
    EXPECT_DOUBLE_EQ(summary.errorsPer100TasksLast, 25.0);
}

TEST(ScoreHistory, MeasuresEachRoundPerTask)
{
    EXPECT_DOUBLE_EQ(errorsPerTask(round(addieren, 1, { 2026, 1, 1 }, 8, 40, 10)), 0.25);
    EXPECT_EQ(secondsPerTask(round(addieren, 1, { 2026, 1, 1 }, 8, 40, 10, 3, 20)), 5.0);
    EXPECT_EQ(secondsPerTask(round(addieren, 1, { 2026, 1, 1 }, 8, 40, 10, -1, 55)), std::nullopt)
        << "a round across midnight has no time to go by";
}

} // namespace
} // namespace scores
