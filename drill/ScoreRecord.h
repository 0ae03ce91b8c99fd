#pragma once

#include "record/RecordColumns.h"

#include <string>
#include <string_view>

namespace drill {

// The level a round reaches by completing its last page, the highest a record can carry.
using record::finalLevel;

// What the score log and the summary labels say about one finished round.
struct RoundResult {
    std::string date; // "dd.MM.yyyy"
    std::string_view label; // the window's score label, ending in "(", e.g. "Addieren ("
    int labelGap = 0; // blanks after the closing ")"
    int selection = 0; // mode or difficulty
    int level = 1;
    double duration = 0; // seconds from round start to round end
    int correctCount = 0;
    int errorCount = 0;
};

struct RoundSummary {
    std::string selectionText; // TextSchluss
    std::string levelTimeText; // Textschluss2
    std::string countsText; // Textschluss3
};

// One line of the score log, without its quotes (UTF-8).
std::string composeScoreRecord(const RoundResult& result);
RoundSummary composeSummary(const RoundResult& result);

} // namespace drill
