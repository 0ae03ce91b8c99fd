/*
 * Tests the score figures on small hand-made lists of rounds: day numbers and periods, the periods
 * chosen from today, the part of an ordered list of rounds that a period takes, medians, the
 * figures of a period and the change against the period before, and the chart points. Each list is
 * built with the local `round`, which fills only the date, level, tasks, errors and time. Most
 * tests walk a table of named cases under SCOPED_TRACE, so a failure names its case. Expected
 * figures are worked out by hand from those rounds.
 */
#include "scores/ScoreFigures.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <span>
#include <vector>

// Periods of days, the figures of a period against the period before it, and the charts' points
// by round, week and month, on small hand-made lists of rounds.
namespace scores {

// gtest finds this overload by argument-dependent lookup in namespace scores, so a failing
// comparison of dates prints day.month.year instead of raw bytes.
void PrintTo(const CalendarDate& date, std::ostream* out)
{
    *out << date.day << '.' << date.month << '.' << date.year;
}

// Reuses the date printer for both ends. PrintToString relies on it when a period is used as a
// trace label.
void PrintTo(const Period& period, std::ostream* out)
{
    PrintTo(period.from, out);
    *out << " to ";
    PrintTo(period.to, out);
}

namespace {

// The parameters come in a different order from the aggregate, which takes minutes and seconds
// before tasks and errors. Exercise is fixed at 0 and difficulty at 1. The defaults, 20 tasks in 5
// minutes without errors, keep the cases short.
ParsedRecord round(
    CalendarDate date, int level, int tasks = 20, int errors = 0, int minutes = 5, int seconds = 0)
{
    return { date, 0, 1, level, minutes, seconds, tasks, errors };
}

// Keeps the rounds in their given order, so a test can compare both which rounds were taken and
// their order against a plain list of ints.
std::vector<int> levelsOf(std::span<const ParsedRecord> rounds)
{
    std::vector<int> levels;
    for (const ParsedRecord& record : rounds)
        levels.push_back(record.level);
    return levels;
}

// --- The calendar -------------------------------------------------------------------------

struct DayCase {
    CalendarDate date;
    int dayNumber;
};

// Day 0 is 1 January 1970 and earlier dates count down, so 31 December 1969 is -1. The leap day
// and the day after February of a leap century check the month lengths.
TEST(ScoreFiguresCalendar, CountsDaysFromTheFirstOfJanuary1970BothWays)
{
    const DayCase cases[] = {
        { { 1970, 1, 1 }, 0 },
        { { 1969, 12, 31 }, -1 },
        { { 2000, 3, 1 }, 11017 },
        { { 2024, 2, 29 }, 19782 },
        { { 2026, 12, 13 }, 20800 },
    };
    for (const DayCase& day : cases) {
        SCOPED_TRACE(day.dayNumber);
        EXPECT_EQ(dayNumber(day.date), day.dayNumber);
        // Checking both directions keeps dayNumber and dateOfDay inverse to each other, which the
        // period arithmetic below depends on.
        EXPECT_EQ(dateOfDay(day.dayNumber), day.date);
    }
}

struct PeriodCase {
    const char* name;
    Period period;
    int days;
};

// days() counts both ends. For example, 28 to 31 December is 4 days and 1 to 3 January is 3 more,
// which makes 7. A period whose end lies before its start has 0 days.
TEST(ScoreFiguresCalendar, APeriodHoldsBothEndsAndABackwardOneNoDay)
{
    const PeriodCase cases[] = {
        { "oneDay", { { 2026, 12, 1 }, { 2026, 12, 1 } }, 1 },
        { "acrossTheNewYear", { { 2026, 12, 28 }, { 2027, 1, 3 } }, 7 },
        { "aLeapYear", { { 2024, 1, 1 }, { 2024, 12, 31 } }, 366 },
        { "backward", { { 2026, 12, 2 }, { 2026, 12, 1 } }, 0 },
    };
    for (const PeriodCase& period : cases) {
        SCOPED_TRACE(period.name);
        EXPECT_EQ(period.period.days(), period.days);
        // An empty period holds neither of its own ends, and a period of at least one day holds
        // both.
        EXPECT_EQ(period.period.contains(period.period.from), period.days > 0);
        EXPECT_EQ(period.period.contains(period.period.to), period.days > 0);
    }
    // The days just outside both ends of December test that contains() is exact at each border.
    const Period december { { 2026, 12, 1 }, { 2026, 12, 31 } };
    EXPECT_FALSE(december.contains({ 2026, 11, 30 }));
    EXPECT_FALSE(december.contains({ 2027, 1, 1 }));
}

// --- The periods the teacher chooses --------------------------------------------------------

struct ChosenPeriodCase {
    const char* name;
    CalendarDate today;
    Period expected;
};

// The period runs from 27 days before today up to today, 28 days in all. For example, 10 January
// 2027 goes back 9 days to 1 January and 18 more to 14 December. In 2024, 10 March goes back
// through 29 February to 12 February.
TEST(ScoreFiguresPeriods, TheLastFourWeeksAreThe28DaysEndingToday)
{
    const ChosenPeriodCase cases[] = {
        { "withinAMonth", { 2026, 3, 31 }, { { 2026, 3, 4 }, { 2026, 3, 31 } } },
        { "acrossTheNewYear", { 2027, 1, 10 }, { { 2026, 12, 14 }, { 2027, 1, 10 } } },
        { "acrossALeapDay", { 2024, 3, 10 }, { { 2024, 2, 12 }, { 2024, 3, 10 } } },
    };
    for (const ChosenPeriodCase& period : cases) {
        SCOPED_TRACE(period.name);
        EXPECT_EQ(lastFourWeeks(period.today), period.expected);
    }
}

// January belongs to the half-year that began the August before. So 2 January 2026 gives 1 August
// 2025 to 31 January 2026, and the summer half-year starts only on 1 February.
TEST(ScoreFiguresPeriods, TheSchoolHalfYearRunsFromFebruaryOrFromAugustAcrossTheNewYear)
{
    const Period summer2026 { { 2026, 2, 1 }, { 2026, 7, 31 } };
    const Period winter2026 { { 2026, 8, 1 }, { 2027, 1, 31 } };
    const ChosenPeriodCase cases[] = {
        { "firstDayOfFebruary", { 2026, 2, 1 }, summer2026 },
        { "lastDayOfJuly", { 2026, 7, 31 }, summer2026 },
        { "firstDayOfAugust", { 2026, 8, 1 }, winter2026 },
        { "newYearsEve", { 2026, 12, 31 }, winter2026 },
        { "januaryOfTheNextYear", { 2027, 1, 15 }, winter2026 },
        { "lastDayOfJanuary", { 2027, 1, 31 }, winter2026 },
        { "januaryBelongsToTheYearBefore", { 2026, 1, 2 }, { { 2025, 8, 1 }, { 2026, 1, 31 } } },
    };
    for (const ChosenPeriodCase& period : cases) {
        SCOPED_TRACE(period.name);
        EXPECT_EQ(schoolHalfYear(period.today), period.expected);
    }
}

// The start is the earlier of the first round's day and today, and the end is the later of the
// last round's day and today. Without rounds (nullopt) the period is today alone.
TEST(ScoreFiguresPeriods, TheWholeHistoryRunsFromTheFirstRoundToToday)
{
    const Period roundDays { { 2025, 9, 8 }, { 2026, 11, 2 } };
    EXPECT_EQ(wholeHistory(roundDays, { 2026, 12, 13 }), (Period { { 2025, 9, 8 }, { 2026, 12, 13 } }));
    EXPECT_EQ(wholeHistory(std::nullopt, { 2026, 12, 13 }), (Period { { 2026, 12, 13 }, { 2026, 12, 13 } }));
    EXPECT_EQ(wholeHistory(roundDays, { 2025, 9, 1 }), (Period { { 2025, 9, 1 }, { 2026, 11, 2 } }))
        << "rounds dated after today, by a clock set wrong, are shown too";
}

struct BeforeCase {
    const char* name;
    Period period;
    Period before;
};

// The period before ends the day before `from` and is exactly as many days long. The winter
// half-year has 184 days and the summer half-year only 181, so its period before starts on 29
// January, not on 1 February. March 2024 has 31 days, so its period before is 29 days of February
// plus 30 and 31 January.
TEST(ScoreFiguresPeriods, ThePeriodBeforeIsAsLongAndEndsTheDayBefore)
{
    const BeforeCase cases[] = {
        { "oneDay", { { 2026, 3, 1 }, { 2026, 3, 1 } }, { { 2026, 2, 28 }, { 2026, 2, 28 } } },
        { "fourWeeksAcrossTheNewYear", { { 2026, 12, 14 }, { 2027, 1, 10 } },
            { { 2026, 11, 16 }, { 2026, 12, 13 } } },
        { "aMonthAfterALeapDay", { { 2024, 3, 1 }, { 2024, 3, 31 } }, { { 2024, 1, 30 }, { 2024, 2, 29 } } },
        { "theWinterHalfYear", { { 2026, 8, 1 }, { 2027, 1, 31 } }, { { 2026, 1, 29 }, { 2026, 7, 31 } } },
    };
    for (const BeforeCase& period : cases) {
        SCOPED_TRACE(period.name);
        EXPECT_EQ(periodBefore(period.period), period.before);
        EXPECT_EQ(periodBefore(period.period).days(), period.period.days());
    }
    // Here `from` lies a day after `to`, and the result keeps the length at 0 instead of going
    // negative.
    EXPECT_EQ(periodBefore({ { 2026, 3, 2 }, { 2026, 3, 1 } }).days(), 0)
        << "an empty period has an empty one before it";
}

// --- The rounds of a period -----------------------------------------------------------------

struct RoundsInCase {
    const char* name;
    Period period;
    std::vector<int> levels;
};

// The rounds must be ordered by date. Both rounds of 1 December are taken, and a gap, a period
// before all rounds or a backward period gives an empty result.
TEST(ScoreFiguresRounds, APeriodTakesItsRoundsFromOrderedRoundsBothEndsIncluded)
{
    const std::vector<ParsedRecord> rounds {
        round({ 2026, 11, 30 }, 1),
        round({ 2026, 12, 1 }, 2),
        round({ 2026, 12, 1 }, 3),
        round({ 2026, 12, 15 }, 4),
        round({ 2026, 12, 31 }, 5),
        round({ 2027, 1, 1 }, 6),
    };
    const RoundsInCase cases[] = {
        { "december", { { 2026, 12, 1 }, { 2026, 12, 31 } }, { 2, 3, 4, 5 } },
        { "oneDayWithTwoRounds", { { 2026, 12, 1 }, { 2026, 12, 1 } }, { 2, 3 } },
        { "aGapBetweenRounds", { { 2026, 12, 2 }, { 2026, 12, 14 } }, {} },
        { "beforeTheFirstRound", { { 2026, 1, 1 }, { 2026, 11, 29 } }, {} },
        { "theNewYear", { { 2027, 1, 1 }, { 2027, 12, 31 } }, { 6 } },
        { "backward", { { 2026, 12, 31 }, { 2026, 12, 1 } }, {} },
        { "everything", { { 2020, 1, 1 }, { 2030, 1, 1 } }, { 1, 2, 3, 4, 5, 6 } },
    };
    for (const RoundsInCase& period : cases) {
        SCOPED_TRACE(period.name);
        EXPECT_EQ(levelsOf(roundsIn(rounds, period.period)), period.levels);
    }
    const std::span<const ParsedRecord> december = roundsIn(rounds, cases[0].period);
    // The result is a span into the vector: December's part starts at the second element, the
    // round of 1 December with level 2.
    EXPECT_EQ(december.data(), rounds.data() + 1) << "a part of the rounds given, not a copy";
}

struct MedianCase {
    std::vector<int> values;
    double median;
};

// The input is unordered and may hold duplicates, and an empty list gives 0. For example, 7, 3, 1,
// 8, 2, 6 sorts to 1, 2, 3, 6, 7, 8, and the mean of 3 and 6 is 4.5.
TEST(ScoreFiguresRounds, TheMedianIsTheMiddleValueOrTheMeanOfTheTwoMiddleOnes)
{
    const MedianCase cases[] = {
        { {}, 0 },
        { { 5 }, 5 },
        { { 8, 2 }, 5 },
        { { 2, 8, 8 }, 8 },
        { { 4, 1, 3, 2 }, 2.5 },
        { { 7, 3, 1, 8, 2, 6 }, 4.5 },
        { { 4, 4, 4, 4 }, 4 },
        { { 6, 1, 5, 2, 7 }, 5 },
    };
    for (const MedianCase& values : cases) {
        // The values themselves label the case, since these cases have no names.
        SCOPED_TRACE(::testing::PrintToString(values.values));
        EXPECT_DOUBLE_EQ(median(values.values), values.median);
    }
}

struct LatestLevelCase {
    const char* name;
    std::vector<int> levels;
    double latest;
};

// Only the last three rounds in list order count. For example, 3, 7, 8, 2 leaves 7, 8, 2, whose
// median is 7. Fewer rounds use all of them, so 8, 2 gives 5, and none gives 0.
TEST(ScoreFiguresRounds, TheLatestLevelIsTheMedianOfTheLastThreeRounds)
{
    const LatestLevelCase cases[] = {
        { "none", {}, 0 },
        { "one", { 6 }, 6 },
        { "anEightThenATwo", { 8, 2 }, 5 },
        { "aBadRoundAfterAGoodRun", { 3, 7, 8, 2 }, 7 },
        { "aGoodRunAfterTheStart", { 8, 2, 5, 6, 7 }, 6 },
    };
    for (const LatestLevelCase& levels : cases) {
        SCOPED_TRACE(levels.name);
        std::vector<ParsedRecord> rounds;
        for (std::size_t index = 0; index < levels.levels.size(); ++index)
            rounds.push_back(round({ 2026, 10, 1 + static_cast<int>(index) }, levels.levels[index]));
        EXPECT_DOUBLE_EQ(latestLevel(rounds), levels.latest);
    }
}

// Errors per 100 tasks are errors × 100 / tasks, here 3 × 100 / 20 = 15. An empty list gives 0
// rounds and no lastPlayed.
TEST(ScoreFiguresRounds, AWeekWithOneRoundHasThatRoundsFigures)
{
    const std::vector<ParsedRecord> rounds { round({ 2026, 12, 9 }, 6, 20, 3) };

    const Figures figures = figuresOf(rounds);

    EXPECT_EQ(figures.rounds, 1U);
    EXPECT_DOUBLE_EQ(figures.medianLevel, 6);
    EXPECT_DOUBLE_EQ(figures.errorsPer100Tasks, 15);
    EXPECT_EQ(figures.lastPlayed, (CalendarDate { 2026, 12, 9 }));
    EXPECT_EQ(figuresOf({}).rounds, 0U);
    EXPECT_EQ(figuresOf({}).lastPlayed, std::nullopt);
}

// --- The comparison with the period before ---------------------------------------------------

TEST(ScoreFiguresComparison, TheSchoolHalfYearAcrossTheNewYearAgainstTheHalfYearBefore)
{
    const std::vector<ParsedRecord> rounds {
        round({ 2026, 1, 28 }, 1, 10, 9), // before both
        round({ 2026, 1, 29 }, 2, 10, 5),
        round({ 2026, 7, 31 }, 4, 10, 3),
        round({ 2026, 8, 1 }, 5, 20, 2),
        round({ 2026, 12, 31 }, 6, 20, 1),
        round({ 2027, 1, 4 }, 8, 10, 0),
    };

    // 20 January 2027 chooses 1 August 2026 to 31 January 2027, and the period before is 29
    // January to 31 July 2026, so the round of 28 January is in neither. The errors are pooled
    // before dividing: the mean of the three rounds' own rates (10, 5, 0) would be 5, not the 6
    // expected.
    const Comparison comparison = compare(rounds, schoolHalfYear({ 2027, 1, 20 }));

    EXPECT_EQ(comparison.now.rounds, 3U);
    EXPECT_DOUBLE_EQ(comparison.now.medianLevel, 6);
    EXPECT_DOUBLE_EQ(comparison.now.errorsPer100Tasks, 6); // 3 errors in 50 tasks
    EXPECT_EQ(comparison.now.lastPlayed, (CalendarDate { 2027, 1, 4 }));
    EXPECT_EQ(comparison.before.rounds, 2U);
    EXPECT_DOUBLE_EQ(comparison.before.medianLevel, 3);
    EXPECT_DOUBLE_EQ(comparison.before.errorsPer100Tasks, 40); // 8 errors in 20 tasks
    EXPECT_EQ(comparison.before.lastPlayed, (CalendarDate { 2026, 7, 31 }));
    EXPECT_EQ(levelChange(comparison), Change::Better);
    EXPECT_EQ(errorChange(comparison), Change::Better);
}

// With no rounds now, both changes are Unknown, whatever the period before holds.
TEST(ScoreFiguresComparison, AnEmptyPeriodHasNoRoundsAndNoChange)
{
    const std::vector<ParsedRecord> rounds { round({ 2026, 11, 2 }, 4, 10, 1),
        round({ 2026, 11, 20 }, 5, 10, 1) };
    const Period periods[] = {
        { { 2026, 12, 1 }, { 2026, 12, 28 } }, // nothing played, four weeks after rounds
        { { 2026, 11, 21 }, { 2026, 11, 20 } }, // a backward period
    };
    for (const Period& period : periods) {
        SCOPED_TRACE(::testing::PrintToString(period));
        const Comparison comparison = compare(rounds, period);
        EXPECT_EQ(comparison.now.rounds, 0U);
        EXPECT_EQ(levelChange(comparison), Change::Unknown);
        EXPECT_EQ(errorChange(comparison), Change::Unknown);
    }
    // 1 to 28 December has 28 days, so its period before is 3 to 30 November. That period takes
    // the round of 20 November but not the one of 2 November.
    EXPECT_EQ(compare(rounds, periods[0]).before.rounds, 1U) << "20 November lies in the four weeks before";
}

struct ChangeCase {
    const char* name;
    Figures now;
    Figures before;
    Change level;
    Change errors;
};

// Figures are filled as rounds, median level, errors per 100 tasks, and then empty braces for the
// rest. The round counts matter only as zero: 7 rounds against 2 still gives Same. Values 1e-12
// apart count as equal. A higher level and fewer errors are each Better, judged apart from each
// other.
TEST(ScoreFiguresComparison, TellsWhichWayEachFigureWent)
{
    const ChangeCase cases[] = {
        { "nothingNow", { 0, 0, 0, {}, {} }, { 3, 5, 10, {}, {} }, Change::Unknown, Change::Unknown },
        { "nothingBefore", { 2, 5, 10, {}, {} }, { 0, 0, 0, {}, {} }, Change::Unknown, Change::Unknown },
        { "theSame", { 2, 5, 10, {}, {} }, { 7, 5, 10, {}, {} }, Change::Same, Change::Same },
        { "theSameButForRounding", { 2, 5, 100.0 / 3, {}, {} }, { 2, 5, 100.0 / 3 + 1e-12, {}, {} },
            Change::Same, Change::Same },
        { "higherLevelFewerErrors", { 2, 6, 8, {}, {} }, { 2, 5.5, 10, {}, {} }, Change::Better,
            Change::Better },
        { "lowerLevelMoreErrors", { 2, 4.5, 12, {}, {} }, { 2, 5, 10, {}, {} }, Change::Worse,
            Change::Worse },
        { "higherLevelMoreErrors", { 2, 7, 12, {}, {} }, { 2, 5, 10, {}, {} }, Change::Better,
            Change::Worse },
    };
    for (const ChangeCase& change : cases) {
        SCOPED_TRACE(change.name);
        // A comparison is built directly from its two figures, with no rounds behind it.
        const Comparison comparison { change.now, change.before };
        EXPECT_EQ(levelChange(comparison), change.level);
        EXPECT_EQ(errorChange(comparison), change.errors);
    }
}

// --- The charts' points ------------------------------------------------------------------

struct GroupingCase {
    const char* name;
    Period period;
    std::size_t rounds;
    Grouping grouping;
};

// Under 20 rounds each round is its own point, whatever the period's length. From 20 rounds on,
// points go by week for up to 366 days (a leap year) and by month from 367 days on.
TEST(ScoreFiguresCharts, FewRoundsStandAloneAPeriodOverAYearGoesByMonth)
{
    const Period fourWeeks { { 2026, 11, 16 }, { 2026, 12, 13 } };
    const Period aLeapYear { { 2024, 1, 1 }, { 2024, 12, 31 } };
    const Period aYearAndADay { { 2024, 1, 1 }, { 2025, 1, 1 } };
    const GroupingCase cases[] = {
        { "nineteenRounds", fourWeeks, 19, Grouping::Rounds },
        { "twentyRounds", fourWeeks, 20, Grouping::Weeks },
        { "aLeapYear", aLeapYear, 500, Grouping::Weeks },
        { "aYearAndADay", aYearAndADay, 500, Grouping::Months },
        { "fewRoundsOverYears", { { 2020, 1, 1 }, { 2026, 12, 31 } }, 5, Grouping::Rounds },
    };
    for (const GroupingCase& grouping : cases) {
        SCOPED_TRACE(grouping.name);
        EXPECT_EQ(groupingFor(grouping.period, grouping.rounds), grouping.grouping);
    }
}

struct PointCase {
    Period span;
    std::size_t rounds;
    double medianLevel;
    double errorsPer100Tasks;
    std::optional<double> secondsPerTask;
};

// The sizes are asserted first, so that a wrong count stops the check before indexing past either
// list.
void expectPoints(const std::vector<ChartPoint>& points, const std::vector<PointCase>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(points[index].span, expected[index].span);
        EXPECT_EQ(points[index].rounds, expected[index].rounds);
        EXPECT_DOUBLE_EQ(points[index].medianLevel, expected[index].medianLevel);
        EXPECT_DOUBLE_EQ(points[index].errorsPer100Tasks, expected[index].errorsPer100Tasks);
        EXPECT_EQ(points[index].secondsPerTask, expected[index].secondsPerTask);
    }
}

// Weeks run from Monday to Sunday, the week of 31 December 2029 into 6 January 2030. A round
// across midnight, in logs of older copies, has no time and is left out of the seconds only.
TEST(ScoreFiguresCharts, OnePointPerWeekWithRoundsAcrossTheNewYear)
{
    // Here the last two arguments of `round` are minutes and seconds, and -1 minutes marks a round
    // without a time. In the week starting 31 December, that round counts for level and errors but
    // drops out of the time. So the seconds are 300 + 240 for 20 + 20 tasks, and the errors are 4
    // in 80 tasks. Weeks without rounds get no point.
    const std::vector<ParsedRecord> rounds {
        round({ 2029, 12, 20 }, 3, 10, 5, 2, 0), // a week with one round
        round({ 2029, 12, 31 }, 4, 20, 2, 5, 0), // Monday
        round({ 2030, 1, 2 }, 6, 20, 0, 4, 0),
        round({ 2030, 1, 6 }, 8, 40, 2, -1, 55), // Sunday, across midnight
        round({ 2030, 1, 7 }, 5, 25, 5, 2, 30),
        // no round from 14 to 20 January
        round({ 2030, 1, 21 }, 2, 10, 0, -1, 30),
        round({ 2030, 1, 27 }, 7, 10, 1, -1, 50),
    };

    // The week of 21 January has only untimed rounds, so its seconds per task are nullopt, while
    // its median (2 and 7 give 4.5) and errors (1 in 20) are still computed.
    expectPoints(chartPoints(rounds, Grouping::Weeks),
        {
            { { { 2029, 12, 17 }, { 2029, 12, 23 } }, 1, 3, 50, 12.0 },
            { { { 2029, 12, 31 }, { 2030, 1, 6 } }, 3, 6, 5, 13.5 }, // 540 s for 40 tasks
            { { { 2030, 1, 7 }, { 2030, 1, 13 } }, 1, 5, 20, 6.0 },
            { { { 2030, 1, 21 }, { 2030, 1, 27 } }, 2, 4.5, 5, std::nullopt },
        });
}

// 28 December is a Monday, so its week ends on Sunday 3 January of the next year. That week holds
// 4 errors in 20 tasks and 600 seconds for 20 tasks.
TEST(ScoreFiguresCharts, TheWeekOfNewYearsEveIsTheWeekOfItsMonday)
{
    const std::vector<ParsedRecord> rounds {
        round({ 2026, 12, 28 }, 2, 10, 1), // Monday
        round({ 2027, 1, 3 }, 4, 10, 3), // Sunday
    };

    expectPoints(
        chartPoints(rounds, Grouping::Weeks), { { { { 2026, 12, 28 }, { 2027, 1, 3 } }, 2, 3, 20, 30.0 } });
}

// Each point spans its whole calendar month, and February ends on the 29th in 2024 and the 28th in
// 2025. Months without rounds are left out. February 2024 pools 240 seconds and 2 errors over 40
// tasks.
TEST(ScoreFiguresCharts, OnePointPerCalendarMonthOverALongPeriod)
{
    const std::vector<ParsedRecord> rounds {
        round({ 2023, 12, 30 }, 4, 20, 4, 1, 0),
        round({ 2024, 2, 3 }, 5, 10, 1, 1, 0),
        round({ 2024, 2, 29 }, 7, 30, 1, 3, 0),
        round({ 2025, 2, 10 }, 8, 50, 0, 5, 0),
    };

    expectPoints(chartPoints(rounds, Grouping::Months),
        {
            { { { 2023, 12, 1 }, { 2023, 12, 31 } }, 1, 4, 20, 3.0 },
            { { { 2024, 2, 1 }, { 2024, 2, 29 } }, 2, 6, 5, 6.0 },
            { { { 2025, 2, 1 }, { 2025, 2, 28 } }, 1, 8, 0, 6.0 },
        });
}

// Two rounds on the same day stay two points in list order, each spanning that day. The untimed
// one has no seconds per task, and the first has 100 seconds for 10 tasks.
TEST(ScoreFiguresCharts, FewRoundsAreShownOneByOneEvenOnOneDay)
{
    const std::vector<ParsedRecord> rounds {
        round({ 2026, 12, 7 }, 3, 10, 2, 1, 40),
        round({ 2026, 12, 7 }, 5, 20, 1, -1, 59),
        round({ 2026, 12, 9 }, 6, 25, 0, 5, 0),
    };

    expectPoints(chartPoints(rounds, Grouping::Rounds),
        {
            { { { 2026, 12, 7 }, { 2026, 12, 7 } }, 1, 3, 20, 10.0 },
            { { { 2026, 12, 7 }, { 2026, 12, 7 } }, 1, 5, 5, std::nullopt },
            { { { 2026, 12, 9 }, { 2026, 12, 9 } }, 1, 6, 0, 12.0 },
        });
    // An empty list gives no points, even with a grouping that would otherwise make weeks.
    EXPECT_TRUE(chartPoints({}, Grouping::Weeks).empty());
}

} // namespace
} // namespace scores
