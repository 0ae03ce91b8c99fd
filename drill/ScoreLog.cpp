#include "drill/ScoreLog.h"

#include "drill/LogFile.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <iostream>
#include <span>
#include <system_error>

namespace drill {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t longestUncutLog = 451;
constexpr std::size_t recordsKeptByTheCut = 201;
constexpr std::string_view lineEnd = "\r\n";

// One short line: a path read from the settings file can be megabytes long and hold any byte.
void reportFailure(std::string_view what, const fs::path& path, std::string_view reason)
{
    constexpr std::size_t longestShownPath = 200;
    std::cerr << "score log: " << what << ' ' << printableText(path.string(), longestShownPath) << ": "
              << reason << '\n';
}

// Runs one operation on the log, turning every failure into one line on standard error.
template <typename Result, typename Operation>
Result reportingFailures(std::string_view what, const fs::path& path, Result onFailure, Operation operation)
{
    try {
        return operation();
    } catch (const NotARegularFile& skipped) {
        reportFailure("skipped", path, skipped.what());
    } catch (const std::exception& failure) {
        reportFailure(what, path, failure.what());
    }
    return onFailure;
}

void appendLogLine(std::string& out, std::string_view record)
{
    out += '"';
    out += utf8ToWestern(record);
    out += '"';
    out += lineEnd;
}

std::string logContent(const std::vector<std::string>& records)
{
    std::string content;
    content.reserve(records.size() * 96);
    for (const std::string& record : records) {
        appendLogLine(content, record);
    }
    return content;
}

// Throws without the path in the message: reportFailure shows the path, made printable.
void createParentFolders(const fs::path& path)
{
    const fs::path parent = path.parent_path();
    std::error_code error;
    if (!parent.empty()) {
        fs::create_directories(parent, error);
    }
    if (error) {
        throw std::system_error(error, "cannot create its folder");
    }
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// The record of one log line: the text between the first quote and the next one. A quote
// left open ends with its line, so one damaged line cannot swallow the records after it.
std::string_view recordOfLine(std::string_view line)
{
    const std::size_t open = line.find('"');
    if (open == std::string_view::npos) {
        return line;
    }
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) {
        return line.substr(open + 1);
    }
    return line.substr(open + 1, close - open - 1);
}

// Where the line starting at `start` ends: at its CR or LF, or at the end of the content.
// (find_first_of compares every byte with each line end in turn, slow on a log of megabytes.)
std::size_t lineEndFrom(std::string_view content, std::size_t start)
{
    const auto end = std::find_if(content.begin() + static_cast<std::ptrdiff_t>(start), content.end(),
        [](char c) { return c == '\r' || c == '\n'; });
    return static_cast<std::size_t>(end - content.begin());
}

// A CR LF pair leaves an empty line between its two ends, which is skipped as blank.
std::vector<std::string> parseLog(std::string_view content)
{
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = lineEndFrom(content, start);
        const std::string_view line = content.substr(start, end - start);
        if (!isBlankLine(line)) {
            records.push_back(westernToUtf8(recordOfLine(line)));
        }
        start = end + 1;
    }
    return records;
}

// The caller holds the folder's lock, when it could be had.
std::vector<std::string> readRecords(const fs::path& path, const fs::path& file)
{
    return reportingFailures("cannot read", path, std::vector<std::string> {}, [&] {
        const std::optional<LogFile> log = LogFile::openForReading(file);
        return log ? parseLog(log->readAll()) : std::vector<std::string> {};
    });
}

bool replaceRecords(const fs::path& path, const fs::path& file, const std::vector<std::string>& records)
{
    return reportingFailures("cannot replace (log left as it was)", path, false, [&] {
        replaceFile(file, logContent(records));
        return true;
    });
}

} // namespace

bool ensureScoreLog(const fs::path& path)
{
    return reportingFailures("cannot create", path, false, [&] {
        createParentFolders(path);
        LogFile::openForAppending(path);
        return true;
    });
}

bool appendScoreRecord(const fs::path& path, std::string_view record)
{
    return reportingFailures("cannot append a record to", path, false, [&] {
        const fs::path file = followLinks(path);
        createParentFolders(file);
        const FolderLock lock(folderOf(file), FolderLock::Mode::Exclusive);
        if (!lock.held()) {
            // A record is worth more than the guard against a concurrent cut.
            reportFailure("cannot lock the folder of", path, "appending without the lock");
        }
        LogFile log = LogFile::openForAppending(file);
        std::string bytes = log.endsWithLineEnd() ? "" : std::string(lineEnd);
        appendLogLine(bytes, record);
        log.appendWhole(bytes);
        return true;
    });
}

std::vector<std::string> readScoreRecords(const fs::path& path)
{
    const fs::path file = followLinks(path);
    const FolderLock lock(folderOf(file), FolderLock::Mode::Shared);
    return readRecords(path, file);
}

bool rewriteScoreLog(const fs::path& path, const std::vector<std::string>& records)
{
    const fs::path file = followLinks(path);
    const FolderLock lock(folderOf(file), FolderLock::Mode::Exclusive);
    if (!lock.held()) {
        reportFailure("cannot lock the folder of", path, "log left as it was");
        return false;
    }
    return replaceRecords(path, file, records);
}

std::optional<std::vector<std::string>> recordsKeptByCut(const std::vector<std::string>& records)
{
    if (records.size() <= longestUncutLog) {
        return std::nullopt;
    }
    const std::span<const std::string> kept = std::span<const std::string>(records).last(recordsKeptByTheCut);
    return std::vector<std::string>(kept.begin(), kept.end());
}

std::vector<std::string> readAndCutScoreLog(const fs::path& path)
{
    const fs::path file = followLinks(path);
    const FolderLock lock(folderOf(file), FolderLock::Mode::Exclusive);
    std::vector<std::string> records = readRecords(path, file);
    const std::optional<std::vector<std::string>> kept = recordsKeptByCut(records);
    if (kept && !lock.held()) {
        reportFailure("cannot lock the folder of", path, "log left uncut");
    } else if (kept) {
        replaceRecords(path, file, *kept);
    }
    return records;
}

FileScoreSink::FileScoreSink(const Session& session)
    : session_(session)
{
}

void FileScoreSink::append(const std::string& record) { appendScoreRecord(session_.scoreFilePath, record); }

} // namespace drill
