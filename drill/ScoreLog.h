#pragma once

#include "drill/Session.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

// The score log on disk: one quoted record per line, CR LF, in the 8-bit Western code page
// (Windows-1252). Records are UTF-8 in memory.

std::string utf8ToWestern(std::string_view utf8);
std::string westernToUtf8(std::string_view western);

// Where a finished round's record goes; tests replace it.
class ScoreSink {
public:
    virtual ~ScoreSink() = default;
    virtual void append(const std::string& record) = 0;
};

// Creates the log (and its folder) when missing, leaves an existing one untouched.
// Returns false, with one line on standard error, when that fails.
bool ensureScoreLog(const std::filesystem::path& path);

// Opens, appends one quoted line, closes. A log that cannot be written drops the record
// with one line on standard error and returns false.
bool appendScoreRecord(const std::filesystem::path& path, std::string_view record);

// Every record of the log in order: the text between a line's quotes, or the whole line
// when it has none; blank lines are skipped. A missing log reads as empty.
std::vector<std::string> readScoreRecords(const std::filesystem::path& path);

// Replaces the log by the given records atomically (temporary file in the same folder,
// renamed over the old one). On failure the old log stays and one line goes to standard error.
bool rewriteScoreLog(const std::filesystem::path& path, const std::vector<std::string>& records);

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
