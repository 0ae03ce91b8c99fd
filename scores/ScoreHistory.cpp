/*
 * Splits parsed records into one series per exercise and difficulty, and computes the error rate
 * that the figure code shares. A std::map keyed by the pair (exercise, difficulty) orders the
 * series by exercise index, then by rising difficulty. Records are copied in log order, and each
 * series is sorted by date only where it is not in order already.
 */
#include "scores/ScoreHistory.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

namespace scores {

std::vector<RoundSeries> seriesOf(const std::vector<ParsedRecord>& records)
{
    // Counted first, so that each series is allocated once: years of rounds are hundreds of
    // thousands.
    std::map<std::pair<std::size_t, int>, std::size_t> counts;
    for (const ParsedRecord& record : records)
        ++counts[{ record.exercise, record.difficulty }];
    std::map<std::pair<std::size_t, int>, std::vector<ParsedRecord>> grouped;
    // Reserving each series with its counted size means the filling pass below never reallocates.
    for (const auto& [key, count] : counts)
        grouped[key].reserve(count);
    for (const ParsedRecord& record : records)
        grouped[{ record.exercise, record.difficulty }].push_back(record);

    std::vector<RoundSeries> series;
    series.reserve(grouped.size());
    for (auto& [key, rounds] : grouped) {
        const auto byDate
            = [](const ParsedRecord& left, const ParsedRecord& right) { return left.date < right.date; };
        // stable_sort keeps the rounds of one day in log order. The is_sorted check skips the sort
        // for a series that is already in order.
        if (!std::is_sorted(rounds.begin(), rounds.end(), byDate)) // as a log written on one computer is
            std::stable_sort(rounds.begin(), rounds.end(), byDate);
        // Moves the rounds out of grouped, which is not used again after this loop.
        series.push_back({ key.first, key.second, std::move(rounds) });
    }
    return series;
}

double errorsPer100Tasks(std::span<const ParsedRecord> rounds)
{
    long long tasks = 0;
    long long errors = 0;
    for (const ParsedRecord& round : rounds) {
        tasks += round.tasks;
        errors += round.errors;
    }
    // Zero tasks give 0 instead of a division by zero; 3 errors over 60 tasks give 5.0.
    return tasks > 0 ? 100.0 * static_cast<double>(errors) / static_cast<double>(tasks) : 0.0;
}

} // namespace scores
