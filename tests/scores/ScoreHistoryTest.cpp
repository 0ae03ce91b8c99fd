/*
 * Tests seriesOf, which splits a log into one RoundSeries per exercise and difficulty. The series
 * are ordered by exercise, then difficulty, and the rounds in each by date. Rounds of the same
 * date keep the order they have in the log.
 */
#include "scores/ScoreHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace scores {
namespace {

// The exercise numbers used in the records. The second sorts after the first.
constexpr std::size_t addieren = 0;
constexpr std::size_t kuerzen = 2;

// Unlike `round` in the figures test, exercise and difficulty come first here.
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
    // The round of 1 March leads although it was logged later, and the two rounds of 5 March keep
    // their log order (5, then 7).
    EXPECT_EQ(levelsOf(series[1]), (std::vector<int> { 2, 5, 7 }));
    EXPECT_EQ(series[2].exercise, kuerzen);
    EXPECT_EQ(levelsOf(series[2]), (std::vector<int> { 4 }));
}

} // namespace
} // namespace scores
