/*
 * Turns a class folder into figures per pupil and topic. readClassOverview lists the logs through
 * pupilLogsIn, then passes each to overviewOf. overviewOf parses the history, groups the records
 * by topic in date order, and keeps only each topic's comparison and days since its last round,
 * plus the span of round dates. A folder that cannot be listed becomes the overview's failure.
 */
#include "scores/ClassOverview.h"

#include "scores/ScoreArchive.h"
#include "scores/ScoreLog.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

namespace scores {

namespace {

namespace fs = std::filesystem;

// Whether anything is at the path, of whatever kind; a path that may not be looked at counts, so
// that the reading reports why.
bool somethingAt(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error)
        return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
    return fs::exists(status);
}

bool holdsALog(const fs::path& folder)
{
    return somethingAt(folder / logFileName) || somethingAt(folder / archiveFileName);
}

// The folder's own name, also for "." or a path ending in a slash.
std::string nameOfFolder(const fs::path& folder)
{
    std::error_code error;
    // Normalising turns a trailing "." or slash into an empty filename: with the working folder
    // /home/class, "." becomes /home/class/, so the parent's name, class, is taken.
    fs::path whole = fs::absolute(folder, error).lexically_normal();
    if (whole.has_filename())
        return whole.filename().string();
    return whole.parent_path().filename().string();
}

[[noreturn]] void throwNotListed(const std::error_code& error)
{
    throwLogFailure("cannot list the folder", error.value());
}

// Each of the pupil's rounds by topic, each topic's in order by date.
std::vector<std::vector<ParsedRecord>> roundsByTopic(
    std::vector<ParsedRecord> records, const TopicMap& topics)
{
    const auto topicOf = [&](const ParsedRecord& record) {
        // An exercise beyond the map and a map entry too large both give an out-of-range topic,
        // and both are dropped below.
        return record.exercise < topics.topicOfExercise.size() ? topics.topicOfExercise[record.exercise]
                                                               : topics.topicCount;
    };
    // Counting first lets each topic's list be reserved at its exact size.
    std::vector<std::size_t> counts(topics.topicCount, 0);
    for (const ParsedRecord& record : records) {
        if (const std::size_t topic = topicOf(record); topic < topics.topicCount)
            ++counts[topic];
    }
    std::vector<std::vector<ParsedRecord>> byTopic(topics.topicCount);
    for (std::size_t topic = 0; topic < topics.topicCount; ++topic)
        byTopic[topic].reserve(counts[topic]);
    for (const ParsedRecord& record : records) {
        if (const std::size_t topic = topicOf(record); topic < topics.topicCount)
            byTopic[topic].push_back(record);
    }
    // Emptied before sorting, so the input records are not held beside their copies.
    records = {};
    const auto byDate
        = [](const ParsedRecord& left, const ParsedRecord& right) { return left.date < right.date; };
    for (std::vector<ParsedRecord>& rounds : byTopic) {
        // A log copied together from two computers may not be in order by date; one written on
        // one computer is.
        if (!std::is_sorted(rounds.begin(), rounds.end(), byDate))
            std::stable_sort(rounds.begin(), rounds.end(), byDate);
    }
    return byTopic;
}

std::optional<int> daysSince(const std::vector<ParsedRecord>& rounds, const CalendarDate& today)
{
    if (rounds.empty())
        return std::nullopt;
    // back() is the latest round. Example: with today at day 100, a last round on day 95 gives 5,
    // and one on day 102 gives 0.
    return std::max(0, dayNumber(today) - dayNumber(rounds.back().date));
}

PupilOverview overviewOf(PupilLog pupil, const ScoreRecordParser& parser, const TopicMap& topics,
    const Period& period, const CalendarDate& today)
{
    // Reads through pupil.log before pupil is moved below.
    ParsedHistory history = readParsedHistory(pupil.log, parser);
    PupilOverview overview { .pupil = std::move(pupil),
        .topics = {},
        .failure = std::move(history.failure),
        .unreadableLines = history.log.unreadable,
        .roundDays = {} };
    const std::vector<std::vector<ParsedRecord>> byTopic
        = roundsByTopic(std::move(history.log.records), topics);
    overview.topics.reserve(byTopic.size());
    for (const std::vector<ParsedRecord>& rounds : byTopic) {
        overview.topics.push_back({ compare(rounds, period), daysSince(rounds, today) });
        if (!rounds.empty())
            overview.roundDays = spanning(overview.roundDays, { rounds.front().date, rounds.back().date });
    }
    return overview;
}

} // namespace

std::vector<PupilLog> pupilLogsIn(const fs::path& classFolder)
{
    std::vector<PupilLog> pupils;
    std::error_code error;
    fs::directory_iterator entry(classFolder, error);
    if (error)
        throwNotListed(error);
    // Errors come back in error rather than being thrown; a failing increment may end the loop, so
    // error is checked again after it.
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        if (error)
            throwNotListed(error);
        std::error_code notAFolder;
        // An entry whose type cannot be read counts as no folder. The row always points at
        // logFileName, even when only the archive is there.
        if (entry->is_directory(notAFolder) && holdsALog(entry->path()))
            pupils.push_back({ entry->path().filename().string(), entry->path() / logFileName });
    }
    if (error)
        throwNotListed(error);
    if (holdsALog(classFolder))
        pupils.push_back({ nameOfFolder(classFolder), classFolder / logFileName });
    // Byte order: in ASCII, upper case sorts before lower case.
    std::sort(pupils.begin(), pupils.end(),
        [](const PupilLog& left, const PupilLog& right) { return left.name < right.name; });
    return pupils;
}

bool PupilOverview::errorsRising() const
{
    return std::any_of(topics.begin(), topics.end(),
        [](const TopicFigures& topic) { return errorChange(topic.comparison) == Change::Worse; });
}

bool PupilOverview::idle() const
{
    const std::optional<int> days = daysSinceLastPlayed();
    // Example: 13 days is not idle, 14 is; no round at all is idle too.
    return !days || *days >= daysIdleMarked;
}

std::optional<int> PupilOverview::daysSinceLastPlayed() const
{
    std::optional<int> fewest;
    for (const TopicFigures& topic : topics) {
        if (topic.daysSinceLastPlayed)
            fewest = std::min(*topic.daysSinceLastPlayed, fewest.value_or(*topic.daysSinceLastPlayed));
    }
    return fewest;
}

std::optional<Period> ClassOverview::roundDays() const
{
    std::optional<Period> days;
    for (const PupilOverview& pupil : pupils) {
        if (pupil.roundDays)
            days = spanning(days, *pupil.roundDays);
    }
    return days;
}

ClassOverview readClassOverview(const fs::path& classFolder, const ScoreRecordParser& parser,
    const TopicMap& topics, const Period& period, const CalendarDate& today)
{
    ClassOverview overview;
    std::vector<PupilLog> pupils;
    try {
        pupils = pupilLogsIn(classFolder);
    } catch (const LogFailure& failure) {
        overview.failure = failure;
        return overview;
    }
    overview.pupils.reserve(pupils.size());
    // One pupil's rounds at a time: only the figures stay.
    for (PupilLog& pupil : pupils)
        overview.pupils.push_back(overviewOf(std::move(pupil), parser, topics, period, today));
    return overview;
}

} // namespace scores
