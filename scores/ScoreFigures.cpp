/*
 * Turns rounds held in date order into the figures a teacher reads: periods of days, the figures
 * of a period and of the period before it, and the points of the charts. Dates pass through
 * std::chrono day counts (daysOf and dateOf), so stepping by days, finding a week's Monday and
 * finding a month's last day follow the Gregorian calendar. roundsIn and chartPoints depend on the
 * rounds being sorted by date, as seriesOf leaves them. They take subspans by binary search or by
 * a forward scan and never copy rounds. figuresOf and pointOf share median, levelsOf,
 * errorsPer100Tasks and secondsPerTaskOf, so a period's figures and a chart point's are reckoned
 * the same way.
 */
#include "scores/ScoreFigures.h"

#include "scores/ScoreHistory.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace scores {

namespace {

namespace chrono = std::chrono;

// Converts the date to days since 1 January 1970 through year_month_day, so that adding days
// crosses the ends of months and years correctly.
chrono::sys_days daysOf(const CalendarDate& date)
{
    return chrono::sys_days(chrono::year_month_day(chrono::year(date.year),
        chrono::month(static_cast<unsigned>(date.month)), chrono::day(static_cast<unsigned>(date.day))));
}

// Inverse of daysOf: day 0 gives 1970-01-01, and -1 gives 1969-12-31.
CalendarDate dateOf(chrono::sys_days days)
{
    const chrono::year_month_day date(days);
    return { static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())) };
}

// Steps by whole days across month ends, so 28 February of a leap year plus 2 gives 1 March.
CalendarDate daysAfter(const CalendarDate& date, int count)
{
    return dateOf(daysOf(date) + chrono::days(count));
}

// Figures closer than this are the same: a median is a whole or half level, a rate a quotient.
constexpr double sameWithin = 1e-9;

// Both periods need rounds, since empty figures are all 0. A difference within sameWithin counts
// as Same. Otherwise the direction is matched against higherIsBetter: errors of 4.0 now against
// 5.0 before give now > before as false, which equals higherIsBetter false, so the result is
// Better.
Change changeOf(const Comparison& comparison, double now, double before, bool higherIsBetter)
{
    if (comparison.now.rounds == 0 || comparison.before.rounds == 0)
        return Change::Unknown;
    if (std::abs(now - before) <= sameWithin)
        return Change::Same;
    return (now > before) == higherIsBetter ? Change::Better : Change::Worse;
}

// Copies only the levels, because median takes its vector by value and reorders it.
std::vector<int> levelsOf(std::span<const ParsedRecord> rounds)
{
    std::vector<int> levels;
    levels.reserve(rounds.size());
    for (const ParsedRecord& round : rounds)
        levels.push_back(round.level);
    return levels;
}

// Over the rounds whose time is known: older copies wrote a round across midnight with a time
// below zero.
std::optional<double> secondsPerTaskOf(std::span<const ParsedRecord> rounds)
{
    long long seconds = 0;
    long long tasks = 0;
    for (const ParsedRecord& round : rounds) {
        // A negative duration drops that round's tasks as well, so the quotient stays seconds per
        // timed task: 60 s over 10 tasks plus 90 s over 20 tasks gives 150 / 30 = 5.
        if (round.duration() < 0)
            continue;
        seconds += round.duration();
        tasks += round.tasks;
    }
    // No timed task (no rounds, all rounds untimed, or zero tasks) gives no figure instead of a
    // division by zero.
    if (tasks == 0)
        return std::nullopt;
    return static_cast<double>(seconds) / static_cast<double>(tasks);
}

Period weekOf(const CalendarDate& date)
{
    const chrono::sys_days day = daysOf(date);
    // iso_encoding runs from 1 for Monday to 7 for Sunday, so stepping back that number less one
    // lands on the Monday: a Wednesday (3) steps back 2 days. The week ends six days later, on the
    // Sunday.
    const chrono::sys_days monday = day - chrono::days(chrono::weekday(day).iso_encoding() - 1);
    return { dateOf(monday), dateOf(monday + chrono::days(6)) };
}

Period monthOf(const CalendarDate& date)
{
    // month_day_last yields the month's last day, 28 or 29 for February according to the year.
    const chrono::year_month_day_last last(
        chrono::year(date.year), chrono::month_day_last(chrono::month(static_cast<unsigned>(date.month))));
    return { { date.year, date.month, 1 },
        { date.year, date.month, static_cast<int>(unsigned(last.day())) } };
}

Period spanOf(const CalendarDate& date, Grouping grouping)
{
    switch (grouping) {
    case Grouping::Weeks:
        return weekOf(date);
    case Grouping::Months:
        return monthOf(date);
    case Grouping::Rounds:
        break;
    }
    // With Rounds grouping, a round's span is its own single day.
    return { date, date };
}

ChartPoint pointOf(const Period& span, std::span<const ParsedRecord> rounds)
{
    // Gives the same figures as figuresOf but carries the group's span. It has no empty check
    // because chartPoints always passes at least one round: each group begins at a round that lies
    // inside its own span.
    return {
        .span = span,
        .rounds = rounds.size(),
        .medianLevel = median(levelsOf(rounds)),
        .errorsPer100Tasks = errorsPer100Tasks(rounds),
        .secondsPerTask = secondsPerTaskOf(rounds),
    };
}

} // namespace

int dayNumber(const CalendarDate& date) { return static_cast<int>(daysOf(date).time_since_epoch().count()); }

CalendarDate dateOfDay(int dayNumber) { return dateOf(chrono::sys_days(chrono::days(dayNumber))); }

// Counts both ends: a period from day 10 to day 16 gives 16 - 10 + 1 = 7. A period whose end is
// before its start gives 0.
int Period::days() const { return to < from ? 0 : dayNumber(to) - dayNumber(from) + 1; }

Period lastFourWeeks(const CalendarDate& today)
{
    constexpr int days = 4 * 7;
    // Today and the 27 days before it: 1 - 28 = -27, so 28 March reaches back to 1 March.
    return { daysAfter(today, 1 - days), today };
}

Period schoolHalfYear(const CalendarDate& today)
{
    constexpr int february = 2;
    constexpr int august = 8;
    if (today.month >= february && today.month < august)
        return { { today.year, 2, 1 }, { today.year, 7, 31 } };
    // January belongs to the half-year that began in the August before it.
    const int startYear = today.month >= august ? today.year : today.year - 1;
    // August to December start in this year. January starts in the year before, so a January date
    // gives 1 August of the previous year to 31 January.
    return { { startYear, 8, 1 }, { startYear + 1, 1, 31 } };
}

Period spanning(const std::optional<Period>& days, const Period& more)
{
    if (!days)
        return more;
    // Takes the earlier start and the later end, so any gap between the two periods is covered
    // too.
    return { std::min(days->from, more.from), std::max(days->to, more.to) };
}

Period wholeHistory(const std::optional<Period>& roundDays, const CalendarDate& today)
{
    // A one-day period of today stretches roundDays to reach today, or stands alone when there are
    // no round days.
    return spanning(roundDays, { today, today });
}

Period periodBefore(const Period& period)
{
    // Same length, ending the day before: 8 to 14 March (7 days) gives 1 to 7 March. An empty
    // period has 0 days and gives from to from minus 1, which is again empty.
    return { daysAfter(period.from, -period.days()), daysAfter(period.from, -1) };
}

std::span<const ParsedRecord> roundsIn(std::span<const ParsedRecord> rounds, const Period& period)
{
    if (period.days() == 0)
        return {};
    // Both searches need rounds sorted by date. The first finds the first round not before from.
    // The second starts there and finds the first round after to, so rounds dated on the to day
    // are included.
    const auto first = std::partition_point(
        rounds.begin(), rounds.end(), [&](const ParsedRecord& round) { return round.date < period.from; });
    const auto end = std::partition_point(
        first, rounds.end(), [&](const ParsedRecord& round) { return !(period.to < round.date); });
    return { first, end };
}

double median(std::vector<int> values)
{
    // No values give 0. figuresOf reaches this only through its own empty check, which returns
    // earlier.
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // nth_element places the upper middle value at middle and only values no greater than it
    // before it, in no fixed order.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    // The lower middle value is the largest of those before the upper one.
    const int lower = *std::max_element(values.begin(), middle);
    // For 3, 4, 6, 9: middle holds 6, the largest value before it is 4, and the median is 5.0.
    // Dividing by 2.0 keeps a half level.
    return (lower + *middle) / 2.0;
}

Figures figuresOf(std::span<const ParsedRecord> rounds)
{
    // No rounds give default Figures: a zero count and no lastPlayed.
    if (rounds.empty())
        return {};
    return {
        .rounds = rounds.size(),
        .medianLevel = median(levelsOf(rounds)),
        .errorsPer100Tasks = errorsPer100Tasks(rounds),
        .secondsPerTask = secondsPerTaskOf(rounds),
        .lastPlayed = rounds.back().date,
    };
}

double latestLevel(std::span<const ParsedRecord> rounds)
{
    // Takes at most the last roundsOfLatestLevel rounds: levels 5, 5, 2 give 5, so one weak last
    // round does not pull the level down. No rounds give 0.
    return median(levelsOf(rounds.last(std::min(roundsOfLatestLevel, rounds.size()))));
}

Comparison compare(std::span<const ParsedRecord> rounds, const Period& period)
{
    // Both periods are cut from the same sorted rounds; the earlier one has the same length and
    // ends the day before the given period begins.
    return { figuresOf(roundsIn(rounds, period)), figuresOf(roundsIn(rounds, periodBefore(period))) };
}

Change levelChange(const Comparison& comparison)
{
    return changeOf(comparison, comparison.now.medianLevel, comparison.before.medianLevel, true);
}

Change errorChange(const Comparison& comparison)
{
    return changeOf(comparison, comparison.now.errorsPer100Tasks, comparison.before.errorsPer100Tasks, false);
}

Grouping groupingFor(const Period& period, std::size_t roundsInPeriod)
{
    // Fewer than fewestRoundsGrouped rounds are charted one by one. Otherwise a period longer than
    // longestPeriodInWeeks days is charted by month: a 28-day period with 30 rounds gives Weeks.
    if (roundsInPeriod < fewestRoundsGrouped)
        return Grouping::Rounds;
    return period.days() > longestPeriodInWeeks ? Grouping::Months : Grouping::Weeks;
}

std::vector<ChartPoint> chartPoints(std::span<const ParsedRecord> rounds, Grouping grouping)
{
    std::vector<ChartPoint> points;
    if (grouping == Grouping::Rounds) {
        points.reserve(rounds.size());
        for (std::size_t index = 0; index < rounds.size(); ++index)
            points.push_back(pointOf(spanOf(rounds[index].date, grouping), rounds.subspan(index, 1)));
        return points;
    }
    auto first = rounds.begin();
    // Walks forward through the rounds. Each group's span is the week or month of its first round
    // and ends at the first round dated after that span. A week or month with no rounds gives no
    // point, because the next span starts from the next round's own date.
    while (first != rounds.end()) {
        const Period span = spanOf(first->date, grouping);
        const auto end = std::find_if(
            first, rounds.end(), [&](const ParsedRecord& round) { return span.to < round.date; });
        points.push_back(pointOf(span, { first, end }));
        first = end;
    }
    return points;
}

} // namespace scores
