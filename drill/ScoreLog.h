#pragma once

#include "drill/CodePage.h"
#include "drill/Session.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

// The score log on disk: one quoted record per line, CR LF, in the 8-bit Western code page
// (Windows-1252). Records are UTF-8 in memory.
//
// Several copies of the program may share one log. Appending, reading and replacing it take a
// lock on the log's folder, so no copy ever loses a record another one wrote. Anything at the
// log's path that is no regular file (a FIFO, a device, a folder) is skipped with one line on
// standard error and never waited on. A log reached through a symbolic link is used, and
// replaced, where the link points.

// Where a finished round's record goes; tests replace it.
class ScoreSink {
public:
    virtual ~ScoreSink() = default;
    virtual void append(const std::string& record) = 0;
};

// Creates the log (and its folder) when missing, leaves an existing one untouched.
// Returns false, with one line on standard error, when that fails.
bool ensureScoreLog(const std::filesystem::path& path);

// Appends one quoted line in one piece, on a line of its own even when the log does not end in a
// line end (a write cut short elsewhere). A record that cannot be written is dropped with one
// line on standard error, the log is left as it was before, and the result is false.
bool appendScoreRecord(const std::filesystem::path& path, std::string_view record);

// Every record of the log in order: the text between a line's quotes, or the whole line
// when it has none; blank lines are skipped. CR LF, LF and a lone CR each end a line.
// A missing log reads as empty.
std::vector<std::string> readScoreRecords(const std::filesystem::path& path);

// Replaces the log by the given records atomically (a file of a unique name in the same folder,
// with the old log's mode, renamed over it). On failure the old log stays and one line goes to
// standard error.
bool rewriteScoreLog(const std::filesystem::path& path, const std::vector<std::string>& records);

// Once the log holds more than 451 records it is cut to its newest 201; a shorter log is kept whole.
std::optional<std::vector<std::string>> recordsKeptByCut(const std::vector<std::string>& records);

// Reads every record and, without letting another copy append in between, cuts a long log as
// recordsKeptByCut says. Returns every record read: the viewer shows what was there, the cut
// only shortens the file for next time. A failed cut leaves the log as it was.
std::vector<std::string> readAndCutScoreLog(const std::filesystem::path& path);

// Appends each record to the log the session names at that moment; the main window may
// move the log between rounds. A record that cannot be written is dropped (see
// appendScoreRecord), so the round still ends normally.
class FileScoreSink final : public ScoreSink {
public:
    explicit FileScoreSink(const Session& session);
    void append(const std::string& record) override;

private:
    const Session& session_;
};

} // namespace drill
