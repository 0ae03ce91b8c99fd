#pragma once

#include "scores/LogFile.h"
#include "scores/ScoreFigures.h"
#include "scores/ScoreRecordParser.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A class folder as the teacher sees it: one row per pupil, one group of figures per topic.
// Reading a class writes nothing, cuts nothing and holds each log's lock for one read only.
namespace scores {

// A pupil's log in a class folder.
struct PupilLog {
    std::string name; // the subfolder's name, UTF-8
    std::filesystem::path log;
};

// Every subfolder that holds a score log (score.txt) or its archive is one pupil, named by the
// subfolder; the folder's own log, where there is one, is a row named after the folder. In order
// by name, byte for byte. Anything at a log's name counts, a FIFO or a folder too, and so does a
// subfolder that may not be looked into: such a log is then listed as one that cannot be read,
// rather than the pupil going missing. Throws a LogFailure when the class folder cannot be listed.
std::vector<PupilLog> pupilLogsIn(const std::filesystem::path& classFolder);

// What one pupil did in one topic.
struct TopicFigures {
    Comparison comparison; // the period and the one before it
    // Up to today, over the whole history; 0 for a round dated after today (a computer's clock
    // set wrong), which counts as played today.
    std::optional<int> daysSinceLastPlayed;
};

// Nothing practised for this many days marks a pupil for a look.
inline constexpr int daysIdleMarked = 14;

struct PupilOverview {
    PupilLog pupil;
    std::vector<TopicFigures> topics; // in the order of the topics
    std::optional<LogFailure> failure; // the log could not be read (wholly or in part)
    std::size_t unreadableLines = 0;

    // More errors per 100 tasks than in the period before, in some topic.
    bool errorsRising() const;
    // No round for daysIdleMarked days or more, or none at all.
    bool idle() const;
};

struct ClassOverview {
    std::vector<PupilOverview> pupils; // in the order of pupilLogsIn
    std::optional<LogFailure> failure; // the class folder itself could not be listed
};

// What the topics are: the topic of each exercise, by the exercise's index in the parser's
// labels, and how many topics there are. The rounds of an exercise beyond the list, or of a topic
// beyond the count, are in no topic and left out.
struct TopicMap {
    std::vector<std::size_t> topicOfExercise;
    std::size_t topicCount = 0;
};

ClassOverview readClassOverview(const std::filesystem::path& classFolder, const ScoreRecordParser& parser,
    const TopicMap& topics, const Period& period, const CalendarDate& today);

} // namespace scores
