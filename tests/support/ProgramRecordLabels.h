#pragma once

#include "scores/ScoreRecordParser.h"

#include <vector>

namespace testing_support {

// The windows' score labels and the blanks after their ")", written down as the log holds them:
// the first eight by topic as exercises/ groups them (operands, fractions, shares, quantities),
// then any newer one. The log's tests number the exercises by their place here, so a new
// exercise appends its label at the end. The program's windows must carry exactly these
// (ScoredExercises' test).
inline std::vector<scores::RecordLabel> programRecordLabels()
{
    return {
        { "Addieren (", 22 },
        { "Multiplizieren (", 15 },
        { "Kürzen (", 26 },
        { "Gemischte Zahlen (", 10 },
        { "Brüche in Prozent (", 10 },
        { "Anteil in Prozent (", 11 },
        { "Anteil als Bruch (", 12 },
        { "Größen (", 24 },
    };
}

} // namespace testing_support
