#pragma once

#include "scores/ScoreRecordParser.h"

#include <vector>

namespace testing_support {

// The eight windows' score labels and the blanks after their ")", in the order of the main
// window's menu "Auswahl", written down as the log holds them.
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
