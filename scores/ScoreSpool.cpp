#include "scores/ScoreSpool.h"

#include "scores/CodePage.h"
#include "scores/FileCalls.h"
#include "scores/LogFile.h"
#include "scores/ScoreArchive.h"
#include "scores/ScoreLog.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace scores {

namespace {

namespace fs = std::filesystem;

constexpr mode_t privateMode = 0600;

DrainStepWatcher drainStepWatcher = nullptr;

void reached(DrainStep step)
{
    if (drainStepWatcher)
        drainStepWatcher(step);
}

fs::path journalOf(const fs::path& spool)
{
    fs::path journal = spool;
    journal += ".journal";
    return journal;
}

// What a drain notes before it appends: how many of the spool's first bytes a drain before
// found in the log already, the log file, where the spool's next bytes go in it and how many they
// are, and how long the archive beside the log was.
struct DrainJournal {
    std::uint64_t alreadyIn = 0;
    FileIdentity log;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint64_t archiveLength = 0;
};

std::string journalLine(const DrainJournal& journal)
{
    return std::to_string(journal.alreadyIn) + ' ' + std::to_string(journal.log.device) + ' '
        + std::to_string(journal.log.inode) + ' ' + std::to_string(journal.offset) + ' '
        + std::to_string(journal.length) + ' ' + std::to_string(journal.archiveLength) + '\n';
}

// Nothing when there is none or it is not complete: the drain that wrote it had not appended yet.
std::optional<DrainJournal> readJournal(const fs::path& path)
{
    const FileDescriptor file = openDescriptor(path, O_RDONLY | neverBlock);
    if (!file.isOpen())
        return std::nullopt;
    char bytes[160];
    const ssize_t got = ::pread(file.get(), bytes, sizeof bytes, 0);
    if (got <= 0)
        return std::nullopt;
    std::string_view text(bytes, static_cast<std::size_t>(got));
    std::uint64_t numbers[6] = {};
    for (std::uint64_t& number : numbers) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc {} || end == text.data() + text.size() || (*end != ' ' && *end != '\n'))
            return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    }
    if (!text.empty())
        return std::nullopt;
    return DrainJournal { numbers[0], { numbers[1], numbers[2] }, numbers[3], numbers[4], numbers[5] };
}

void writeJournal(const fs::path& path, const DrainJournal& journal)
{
    const FileDescriptor file = openDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, privateMode);
    if (!file.isOpen())
        throwLogFailure("create the spool's journal");
    writeAll(file.get(), journalLine(journal));
    syncData(file.get());
    syncFolder(folderOf(path), file.get());
}

std::uint64_t sizeOf(const fs::path& file)
{
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    return missing ? 0 : static_cast<std::uint64_t>(size);
}

bool holdsAt(const PositionedBytes& file, std::uint64_t offset, std::string_view bytes)
{
    if (file.size() < offset + bytes.size())
        return false;
    std::string present(bytes.size(), '\0');
    file.readAt(offset, present);
    return present == bytes;
}

// Whether the lines a drain noted stand in the log or the archive: at the noted place, or, after
// cuts moved the log's first bytes to the archive, as far back as the archive grew (less the line
// end a cut puts before its first lines where the archive lacked one), or in the archive.
bool landed(const DrainJournal& journal, std::string_view lines, const LockedLog& log)
{
    const std::uint64_t archiveLength = sizeOf(archiveBeside(log.path()));
    const std::uint64_t grown
        = archiveLength > journal.archiveLength ? archiveLength - journal.archiveLength : 0;
    if (journal.log == log.identity()) {
        if (holdsAt(log, journal.offset, lines))
            return true;
        for (const std::uint64_t separator : { 0u, 2u }) {
            if (grown >= separator && journal.offset >= grown - separator
                && holdsAt(log, journal.offset - (grown - separator), lines))
                return true;
        }
    }
    const std::optional<OpenFile> archive = OpenFile::open(archiveBeside(log.path()), O_RDONLY);
    if (!archive)
        return false;
    for (const std::uint64_t separator : { 0u, 2u }) {
        if (holdsAt(*archive, journal.archiveLength + separator + journal.offset, lines))
            return true;
    }
    return false;
}

// The spool, opened and locked against another copy of the pupil's; made private when missing.
LockedLog lockSpool(const fs::path& spool, std::chrono::milliseconds patience)
{
    std::error_code error;
    fs::create_directories(folderOf(spool), error);
    const FileDescriptor made = openDescriptor(spool, O_WRONLY | O_CREAT | O_EXCL | neverBlock, privateMode);
    if (!made.isOpen() && errno != EEXIST)
        throwLogFailure("create the spool");
    std::optional<LockedLog> locked = LockedLog::open(spool, LockedLog::Use::ReadAndCut, patience);
    if (!locked || !locked->isWritable())
        throwLogFailure("open the spool", EACCES);
    return std::move(*locked);
}

// The spool's complete lines: a line cut short was never reported added.
std::string completeLines(const LockedLog& spool)
{
    std::string bytes(static_cast<std::size_t>(spool.size()), '\0');
    spool.readAt(0, bytes);
    const std::size_t lastLineEnd = bytes.rfind('\n');
    bytes.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 1);
    return bytes;
}

std::vector<std::string> recordsIn(std::string_view lines)
{
    std::vector<std::string> records;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = line.substr(1, line.size() - 2);
        if (!line.empty())
            records.push_back(westernToUtf8(line));
    }
    return records;
}

} // namespace

ScoreSpool::ScoreSpool(fs::path file)
    : file_(std::move(file))
{
}

void ScoreSpool::add(const std::vector<std::string>& records) const
{
    LockedLog spool = lockSpool(file_, lockPatience);
    const std::string separator = spool.endsWithLineEnd() ? "" : "\r\n";
    spool.appendDurably(separator + logLinesOf(records));
}

std::vector<std::string> ScoreSpool::records() const
{
    try {
        const std::optional<LockedLog> spool = LockedLog::open(file_, LockedLog::Use::Read, lockPatience);
        return spool ? recordsIn(completeLines(*spool)) : std::vector<std::string>();
    } catch (const LogFailure&) {
        return {};
    }
}

bool ScoreSpool::holdsAnything() const
{
    std::error_code error;
    return sizeOf(file_) > 0 || fs::exists(journalOf(file_), error);
}

void ScoreSpool::drainInto(const fs::path& path, std::chrono::milliseconds patience) const
{
    if (!holdsAnything())
        return;
    LockedLog spool = lockSpool(file_, patience);
    const fs::path logFile = followLinks(path);
    std::error_code error;
    if (!logFile.parent_path().empty())
        fs::create_directories(logFile.parent_path(), error);
    std::optional<LockedLog> log = LockedLog::open(logFile, LockedLog::Use::Append, patience);
    finishStoppedRewrite(*log);
    const fs::path journalPath = journalOf(file_);
    const std::string lines = completeLines(spool);
    // The lines a drain killed after its append put into the log are not appended again.
    std::uint64_t alreadyIn = 0;
    if (const std::optional<DrainJournal> journal = readJournal(journalPath)) {
        alreadyIn = std::min<std::uint64_t>(journal->alreadyIn, lines.size());
        const std::uint64_t end = journal->alreadyIn + journal->length;
        if (end <= lines.size()
            && landed(*journal,
                std::string_view(lines).substr(
                    static_cast<std::size_t>(journal->alreadyIn), static_cast<std::size_t>(journal->length)),
                *log))
            alreadyIn = end;
    }
    const std::string_view waiting = std::string_view(lines).substr(static_cast<std::size_t>(alreadyIn));
    if (!waiting.empty()) {
        const std::string separator = log->endsWithLineEnd() ? "" : "\r\n";
        writeJournal(journalPath,
            { alreadyIn, log->identity(), log->size() + separator.size(), waiting.size(),
                sizeOf(archiveBeside(log->path())) });
        reached(DrainStep::JournalWritten);
        log->appendDurably(separator + std::string(waiting));
        reached(DrainStep::AppendedToTheLog);
    }
    // Every complete line is in the log now; a line cut short was never reported added.
    spool.empty();
    removeIfPresent(journalPath, "remove the spool's journal");
}

void watchDrainSteps(DrainStepWatcher watcher) { drainStepWatcher = watcher; }

} // namespace scores
