#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scores {

// An exercise's score label as its window writes it, ending in "(", with the blanks that follow
// the closing bracket in its records.
struct RecordLabel {
    std::string text; // UTF-8
    int gap = 0;
};

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDate&) const = default;
    bool operator<(const CalendarDate& other) const
    {
        if (year != other.year)
            return year < other.year;
        return month != other.month ? month < other.month : day < other.day;
    }
};

// The parts of one score record.
struct ParsedRecord {
    CalendarDate date;
    std::size_t exercise = 0; // index of its label in the parser's list
    int difficulty = 0; // the selection the window wrote: the difficulty, or the adding window's mode
    int level = 0; // 1..8
    int minutes = 0; // below 0 for a round across midnight in logs of older copies
    int seconds = 0; // 0..59
    int tasks = 0; // right answers, at least 1: rounds without one are never written
    int errors = 0;

    // Seconds the round took; below 0 where older copies wrote a round across midnight.
    int duration() const { return minutes * 60 + seconds; }
    bool operator==(const ParsedRecord&) const = default;
};

struct ParsedLog {
    std::vector<ParsedRecord> records; // in the log's order
    std::size_t unreadable = 0; // lines that are no record of a known exercise
};

// Takes score records apart. A line is read only when it is exactly what an exercise window
// writes: every blank of its columns in place, every number in the form the window gives it.
// Anything else (a hand edit, a line cut short, another program's text, an unknown label) is
// counted as unreadable and never guessed at; a line cut inside its last number, for one,
// still looks like a record but has one blank too many before it.
class ScoreRecordParser {
public:
    explicit ScoreRecordParser(std::vector<RecordLabel> labels);

    // One record as the log reader returns it: the text between the quotes, UTF-8.
    std::optional<ParsedRecord> parse(std::string_view record) const;
    ParsedLog parseAll(const std::vector<std::string>& records) const;

    const std::vector<RecordLabel>& labels() const { return labels_; }

private:
    std::vector<RecordLabel> labels_;
};

} // namespace scores
