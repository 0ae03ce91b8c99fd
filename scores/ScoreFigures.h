#pragma once

#include "scores/ScoreRecordParser.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// What the teacher reads from the rounds: periods of days, the figures of a period and of the
// period before it, and the points of the charts, one per week or month.
namespace scores {

// Days counted from 1 January 1970, to step through the calendar.
int dayNumber(const CalendarDate& date);
CalendarDate dateOfDay(int dayNumber);

// A span of days, both ends included; one whose end lies before its start holds no day.
struct Period {
    CalendarDate from;
    CalendarDate to;

    bool contains(const CalendarDate& date) const { return !(date < from) && !(to < date); }
    int days() const; // 0 for an empty period
    bool operator==(const Period&) const = default;
};

// The 28 days that end today.
Period lastFourWeeks(const CalendarDate& today);
// The school half-year that holds today: 1 February to 31 July, or 1 August to 31 January.
Period schoolHalfYear(const CalendarDate& today);
// The days of both periods and those between them; `more` alone where `days` is nothing.
Period spanning(const std::optional<Period>& days, const Period& more);
// Every day of the rounds, `roundDays`, up to today: from the first round to today, or to the last
// round where one lies after today (a clock set wrong); today alone where there are no rounds.
Period wholeHistory(const std::optional<Period>& roundDays, const CalendarDate& today);
// The period of the same length that ends the day before `period` begins.
Period periodBefore(const Period& period);

// The rounds of `rounds`, which are in order by date, that lie in `period`: a part of the span.
std::span<const ParsedRecord> roundsIn(std::span<const ParsedRecord> rounds, const Period& period);

// The median of the values, the mean of the two middle ones for an even count; 0 for none.
double median(std::vector<int> values);

// What a number of rounds comes to. The figures other than the count mean nothing for no rounds.
struct Figures {
    std::size_t rounds = 0;
    double medianLevel = 0;
    double errorsPer100Tasks = 0; // all errors of the rounds per 100 tasks of the rounds
    std::optional<double> secondsPerTask; // over the rounds whose time is known
    std::optional<CalendarDate> lastPlayed;
};
Figures figuresOf(std::span<const ParsedRecord> rounds);

// The level a pupil stands at: the median of the last three rounds' levels (of all, where there
// are fewer), so that one bad round after a good run does not stand for the pupil.
inline constexpr std::size_t roundsOfLatestLevel = 3;
double latestLevel(std::span<const ParsedRecord> rounds);

// A period against the period of the same length just before it.
struct Comparison {
    Figures now;
    Figures before;
};
// `rounds` in order by date.
Comparison compare(std::span<const ParsedRecord> rounds, const Period& period);

// Which way a figure went against the period before; Unknown where one of the two has no rounds.
enum class Change { Unknown, Better, Same, Worse };
Change levelChange(const Comparison& comparison); // a higher median level is better
Change errorChange(const Comparison& comparison); // fewer errors per 100 tasks are better

// How the charts group rounds: each round alone while the period has few, by week, or by month
// over a period longer than a year.
enum class Grouping { Rounds, Weeks, Months };
inline constexpr std::size_t fewestRoundsGrouped = 20;
inline constexpr int longestPeriodInWeeks = 366; // days: the longest period charted by week
Grouping groupingFor(const Period& period, std::size_t roundsInPeriod);

// One point of a chart: the rounds of a week (Monday to Sunday), a month or one round alone.
struct ChartPoint {
    Period span; // the week, the month, or the round's day
    std::size_t rounds = 0;
    double medianLevel = 0;
    double errorsPer100Tasks = 0;
    std::optional<double> secondsPerTask; // over the rounds whose time is known
};
// `rounds` in order by date; the points in order by date, none for a week without rounds.
std::vector<ChartPoint> chartPoints(std::span<const ParsedRecord> rounds, Grouping grouping);

} // namespace scores
