#pragma once

#include "scores/ScoreRecordParser.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace scores {

// The rounds of one exercise at one difficulty, oldest first.
struct RoundSeries {
    std::size_t exercise = 0;
    int difficulty = 0;
    std::vector<ParsedRecord> rounds;
};

// One series per exercise and difficulty that has rounds, in the order of the parser's labels and
// by rising difficulty. A series holds its rounds by date, the rounds of one day in the log's
// order: a log copied together from two computers may not be in order by date.
std::vector<RoundSeries> seriesOf(const std::vector<ParsedRecord>& records);

// What the table says of one series.
struct SeriesSummary {
    std::size_t rounds = 0;
    CalendarDate firstDate;
    CalendarDate latestDate;
    int bestLevel = 0;
    int latestLevel = 0;
    double errorsPer100TasksFirst = 0; // over the first five rounds (all, when there are fewer)
    double errorsPer100TasksLast = 0; // over the last five rounds
};

// A series without rounds has nothing to sum up and gives the empty summary.
SeriesSummary summarize(const RoundSeries& series);

inline constexpr std::size_t roundsCompared = 5;

// All errors of the rounds per 100 tasks of the rounds; 0 for none.
double errorsPer100Tasks(std::span<const ParsedRecord> rounds);
double errorsPerTask(const ParsedRecord& round);
// Nothing for a round whose time older copies wrote across midnight, below zero.
std::optional<double> secondsPerTask(const ParsedRecord& round);

} // namespace scores
