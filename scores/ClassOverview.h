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

// Every subfolder that holds a score log (score.txt) is one pupil, named by the subfolder; the
// folder's own log, where there is one, is a row named after the folder. In order by name.
std::vector<PupilLog> pupilLogsIn(const std::filesystem::path& classFolder);

// What one pupil did in one topic.
struct TopicFigures {
    Comparison comparison; // the period and the one before it
    std::optional<int> daysSinceLastPlayed; // up to today, over the whole history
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
};

// What the topics are: the topic of each exercise, by the exercise's index in the parser's
// labels, and how many topics there are.
struct TopicMap {
    std::vector<std::size_t> topicOfExercise;
    std::size_t topicCount = 0;
};

ClassOverview readClassOverview(const std::filesystem::path& classFolder, const ScoreRecordParser& parser,
    const TopicMap& topics, const Period& period, const CalendarDate& today);

} // namespace scores
