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

// All errors of the rounds per 100 tasks of the rounds; 0 for none.
double errorsPer100Tasks(std::span<const ParsedRecord> rounds);

} // namespace scores
