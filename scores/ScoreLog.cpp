/*
 * Carries out the log's operations: appending, reading the newest records, reading the whole
 * history through the archive, and the viewer's read-and-cut under one lock. Every public
 * operation runs its work inside reportingFailure, so a std::exception becomes an optional
 * LogFailure plus one line on standard error. ScoreKeeper keeps the records it could not write, in
 * a spool or in memory, and retries them spool first, so their order holds. The viewer's path
 * writes the waiting records, reads the newest lines as the cut leaves the log, and then cuts, all
 * under one LockedLog.
 */
#include "scores/ScoreLog.h"

#include "scores/LogLines.h"
#include "scores/LogNotices.h"

#include <fcntl.h>

#include <iostream>
#include <limits>
#include <string_view>
#include <system_error>

namespace scores {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view lineEnd = "\r\n";
// Added to a record that was read cut short.
constexpr std::string_view shortenedMark = "…";

// One short line: a path read from the settings file can be megabytes long and hold any byte.
void reportFailure(std::string_view what, const fs::path& path, const LogFailure& failure)
{
    constexpr std::size_t longestShownPath = 200;
    // A path that is no regular file is reported as skipped rather than as a failure of the named
    // operation.
    const bool skipped = failure.problem() == LogProblem::NotARegularFile;
    std::cerr << "score log: " << (skipped ? "skipped" : what) << ' '
              << printableText(path.string(), longestShownPath) << ": " << failure.what() << '\n';
}

// Runs one operation on the log, turning a failure into one line on standard error.
template <typename Operation>
std::optional<LogFailure> reportingFailure(std::string_view what, const fs::path& path, Operation operation)
{
    // Any other std::exception becomes LogProblem::Failed, so callers deal with one failure type.
    // An exception not derived from std::exception is not caught here.
    try {
        operation();
        return std::nullopt;
    } catch (const LogFailure& failure) {
        reportFailure(what, path, failure);
        return failure;
    } catch (const std::exception& failure) {
        const LogFailure unexpected(LogProblem::Failed, failure.what());
        reportFailure(what, path, unexpected);
        return unexpected;
    }
}

void createParentFolders(const fs::path& file)
{
    const fs::path parent = file.parent_path();
    std::error_code error;
    // An empty parent (a bare file name) means the current folder, which needs no creating. A
    // folder that already exists is not an error.
    if (!parent.empty())
        fs::create_directories(parent, error);
    if (error)
        throwLogFailure("cannot create its folder", error.value());
}

void appendTo(LockedLog& log, const std::vector<std::string>& records)
{
    if (records.empty())
        return;
    // When the log's last line lacks its CR LF, one goes first, so the new records start on a line
    // of their own instead of joining a partial one.
    const std::string separator = log.endsWithLineEnd() ? "" : std::string(lineEnd);
    // One appendDurably call carries all the records together.
    log.appendDurably(separator + logLinesOf(records));
}

// Reads are buffered in 64 KiB pieces rather than one read per record.
constexpr std::size_t readAheadWindow = 64 * 1024;

std::string recordText(const PositionedBytes& bytes, const RecordLine& line)
{
    const RecordBytes record = recordOf(bytes, line, longestRecordRead);
    // The record is taken at most longestRecordRead bytes long and converted to UTF-8. The mark is
    // added after conversion, so the mark itself stays UTF-8.
    std::string text = westernToUtf8(record.bytes);
    if (record.shortened)
        text += shortenedMark;
    return text;
}

std::vector<std::string> recordsOf(const PositionedBytes& log, const std::vector<RecordLine>& lines)
{
    const ReadAhead bytes(log, readAheadWindow);
    std::vector<std::string> records;
    records.reserve(lines.size());
    for (const RecordLine& line : lines)
        records.push_back(recordText(bytes, line));
    return records;
}

using RecordTaker = std::function<void(std::string&&)>;

// Every record, oldest first, one at a time.
void forEachRecordOf(const PositionedBytes& bytes, const RecordTaker& take)
{
    const ReadAhead ahead(bytes, readAheadWindow);
    // Each record is handed over as it is found, so the whole history never has to be held as
    // text.
    forEachRecordLine(bytes, [&](const RecordLine& line) { take(recordText(ahead, line)); });
}

// The files a history is read from (see readScoreHistory).
struct HistoryFiles {
    std::optional<fs::path> archive;
    fs::path log;
    bool logMayBeMissing = false;

    // An archive name selects the log beside it, which may be missing. A log name selects the
    // archive beside the file a link points to. Any other name is read alone, with no archive.
    explicit HistoryFiles(const fs::path& file)
    {
        const std::string name = file.filename().string();
        logMayBeMissing = name == archiveFileName;
        log = logMayBeMissing ? folderOf(file) / logFileName : file;
        if (logMayBeMissing)
            archive = file;
        else if (name == logFileName)
            archive = archiveBeside(followLinks(file));
    }

    // Bytes at most, for a guess at the rounds ahead.
    std::uint64_t size() const
    {
        std::error_code missing;
        const std::uintmax_t logged = fs::file_size(log, missing);
        const std::uintmax_t archived = archive ? fs::file_size(*archive, missing) : 0;
        // file_size returns (uintmax_t)-1 on error; that is counted as 0, so a missing file adds
        // nothing to the guess.
        return (logged == static_cast<std::uintmax_t>(-1) ? 0 : logged)
            + (archived == static_cast<std::uintmax_t>(-1) ? 0 : archived);
    }
};

// The archive's records, then the log's (see readScoreHistory), under a shared lock on the log.
std::optional<LogFailure> readHistory(
    const fs::path& file, std::chrono::milliseconds patience, const RecordTaker& take)
{
    const HistoryFiles files(file);
    const std::optional<fs::path>& archive = files.archive;
    const fs::path& logFile = files.log;
    return reportingFailure("cannot read", file, [&] {
        // When the file given is the archive, a missing log only means there is no log part. In
        // every other case the log is opened, and it stays open while the archive is read.
        const std::optional<LockedLog> log = files.logMayBeMissing && !fs::exists(logFile)
            ? std::nullopt
            : LockedLog::open(followLinks(logFile), LockedLog::Use::Read, patience);
        if (archive) {
            if (const std::optional<OpenFile> archived = OpenFile::open(*archive, O_RDONLY)) {
                // Reads only the leading archivedLength bytes of the archive, a length worked out
                // with the log where the log is open.
                const LeadingBytes kept(
                    *archived, archivedLength(*archive, *archived, log ? &*log : nullptr));
                forEachRecordOf(kept, take);
            }
        }
        if (log)
            forEachRecordOf(LogAsCut(*log), take);
    });
}

// The cut is reported on its own: what was read stands whether or not it succeeds. What a copy
// killed during a cut left is cleared away first, even when no cut is due.
std::optional<CutFailure> cutIfLong(LockedLog& log, const std::vector<RecordLine>& newestLines)
{
    const std::optional<std::size_t> firstKept = firstRecordKeptByCut(newestLines.size());
    try {
        settleStoppedCut(log);
        if (!firstKept)
            return std::nullopt;
        cutIntoArchive(log, newestLines[*firstKept].start);
        return std::nullopt;
    } catch (const CutFailure& failure) {
        reportFailure(failure.archiveNotWritten() ? "cannot archive what a cut drops (log left as it was)"
                                                  : "cannot cut (log left as it was)",
            failure.file(), failure);
        return failure;
    } catch (const std::exception& unexpected) {
        // Any other exception is wrapped as a CutFailure whose archive flag is false, and it is
        // reported against the log.
        const CutFailure failure(LogFailure(LogProblem::Failed, unexpected.what()), false, log.path());
        reportFailure("cannot cut (log left as it was)", log.path(), failure);
        return failure;
    }
}

// Records that waited go in before the viewer reads, so that it shows them in their place.
std::optional<LogFailure> writeWaiting(
    LockedLog& log, const fs::path& path, std::vector<std::string>& waiting)
{
    if (waiting.empty())
        return std::nullopt;
    return reportingFailure("cannot append the waiting records to", path, [&] {
        // A log opened without write access fails with EACCES instead of attempting the write.
        if (!log.isWritable())
            throwLogFailure("open for writing", EACCES);
        appendTo(log, waiting);
        // Cleared only once appendTo has returned, so a thrown failure leaves the records waiting.
        waiting.clear();
    });
}

// The viewer's work under one lock; the waiting records are cleared once written.
struct ViewerWork {
    LogReading reading;
    std::optional<LogFailure> writing;
};

ViewerWork readAndCut(
    const fs::path& path, std::vector<std::string>& waiting, std::chrono::milliseconds patience)
{
    ViewerWork work;
    work.reading.failure = reportingFailure("cannot read", path, [&] {
        // Links are followed first, so that locking and any replacement act on the real file.
        const fs::path file = followLinks(path);
        createParentFolders(file);
        std::optional<LockedLog> log = LockedLog::open(file, LockedLog::Use::ReadAndCut, patience);
        // When no log was opened, nothing is read and no failure is set.
        if (!log)
            return;
        // A copy that may not write the log never cuts it, nor finishes a cut: it shows the log
        // as the cut leaves it.
        const bool mayCut = log->isExclusive() && log->isWritable();
        // Finishing a stopped rewrite runs only where this copy may cut. If it fails, unfinished
        // blocks both the writing and the cut below.
        std::optional<LogFailure> unfinished;
        if (mayCut)
            unfinished
                = reportingFailure("cannot finish the cut of", path, [&] { finishStoppedRewrite(*log); });
        // Records that wait would come before kept ones: they wait on.
        if (!unfinished)
            work.writing = writeWaiting(*log, path, waiting);
        else if (!waiting.empty())
            work.writing = unfinished;
        // The reading shows the log as the cut leaves it and comes after the waiting records were
        // appended, so those appear among the newest.
        const LogAsCut shown(*log);
        // recordsTheViewerReads (501) is more than longestUncutLog (451), so lines.size() is
        // enough to tell whether a cut is due.
        const std::vector<RecordLine> lines = newestRecordLines(shown, recordsTheViewerReads);
        work.reading.records = recordsOf(shown, lines);
        if (mayCut && !unfinished) {
            log->removeLeftoverReplacements(archiveFileName);
            work.reading.cutFailure = cutIfLong(*log, lines);
        }
    });
    // If the whole reading failed, the waiting records were not written either, so the reading's
    // failure also stands for the writing.
    if (work.reading.failure && !waiting.empty())
        work.writing = work.reading.failure;
    return work;
}

} // namespace

std::string logLinesOf(const std::vector<std::string>& records)
{
    std::string lines;
    for (const std::string& record : records) {
        // Each record becomes a quote, its text in the western code page, a quote and CR LF.
        lines += '"';
        lines += utf8ToWestern(record);
        lines += '"';
        lines += lineEnd;
    }
    return lines;
}

std::optional<std::size_t> firstRecordKeptByCut(std::size_t recordCount)
{
    // 451 records or fewer stay whole. 452 records give index 452 - 201 = 251, which keeps the
    // last 201.
    if (recordCount <= longestUncutLog)
        return std::nullopt;
    return recordCount - recordsKeptByTheCut;
}

bool ensureScoreLog(const fs::path& path)
{
    // True when the log was created or already existed.
    return !reportingFailure("cannot create", path, [&] {
        const fs::path file = followLinks(path);
        createParentFolders(file);
        createFileIfMissing(file);
    });
}

LogOutcome appendScoreRecords(
    const fs::path& path, const std::vector<std::string>& records, std::chrono::milliseconds patience)
{
    return { reportingFailure("cannot append a record to", path, [&] {
        const fs::path file = followLinks(path);
        createParentFolders(file);
        // Opened for Append. The lock is held across finishing a stopped rewrite and the append.
        std::optional<LockedLog> log = LockedLog::open(file, LockedLog::Use::Append, patience);
        // A record appended to a log a stopped cut left half written would come before kept ones.
        finishStoppedRewrite(*log);
        appendTo(*log, records);
    }) };
}

LogReading readScoreRecords(const fs::path& path, std::size_t newest, std::chrono::milliseconds patience)
{
    LogReading reading;
    reading.failure = reportingFailure("cannot read", path, [&] {
        const std::optional<LockedLog> log
            = LockedLog::open(followLinks(path), LockedLog::Use::Read, patience);
        if (log) {
            const LogAsCut shown(*log);
            // newest limits how many of the latest lines are turned into text.
            reading.records = recordsOf(shown, newestRecordLines(shown, newest));
        }
    });
    return reading;
}

LogReading readScoreHistory(const fs::path& file, std::chrono::milliseconds patience)
{
    LogReading reading;
    reading.failure = readHistory(
        file, patience, [&](std::string&& record) { reading.records.push_back(std::move(record)); });
    return reading;
}

ParsedHistory readParsedHistory(
    const fs::path& file, const ScoreRecordParser& parser, std::chrono::milliseconds patience)
{
    ParsedHistory history;
    // A record line of the program is about 90 bytes: one allocation for years of rounds.
    constexpr std::uint64_t shortestLikelyLine = 80;
    // The combined size of archive and log divided by 80 estimates the number of records:
    // 8,000,000 bytes reserve 100,000 slots.
    history.log.records.reserve(static_cast<std::size_t>(HistoryFiles(file).size() / shortestLikelyLine));
    history.failure = readHistory(file, patience, [&](std::string&& record) {
        // A record that cannot be parsed is counted, not kept, so memory grows only with parsed
        // rounds.
        if (const std::optional<ParsedRecord> parsed = parser.parse(record))
            history.log.records.push_back(*parsed);
        else
            ++history.log.unreadable;
    });
    return history;
}

LogReading readAndCutScoreLog(const fs::path& path, std::chrono::milliseconds patience)
{
    std::vector<std::string> nothingWaiting;
    // Nothing waits here, so nothing is written before the reading.
    return readAndCut(path, nothingWaiting, patience).reading;
}

// log_ refers to the caller's path and rereads it at every use, so the path must outlive the
// keeper. The deleted rvalue overloads stop a temporary path from binding.
ScoreKeeper::ScoreKeeper(const std::filesystem::path& log, std::chrono::milliseconds patience)
    : log_(log)
    , patience_(patience)
{
}

ScoreKeeper::ScoreKeeper(
    const std::filesystem::path& log, std::filesystem::path spoolFile, std::chrono::milliseconds patience)
    : log_(log)
    , patience_(patience)
    , spool_(std::in_place, std::move(spoolFile))
{
}

void ScoreKeeper::append(const std::string& record)
{
    waiting_.push_back(record);
    // The new record waits until retry writes it, so a failure keeps it instead of dropping it.
    retry();
}

bool ScoreKeeper::retry()
{
    // What waits in the spool goes first, so that the records keep their order.
    if (spool_) {
        std::optional<LogFailure> failure = reportingFailure(
            "cannot append the waiting records to", log_, [&] { spool_->drainInto(log_, patience_); });
        // When the spool cannot be drained, the records in memory are not appended either. They go
        // behind what already waits in the spool, so they never land ahead of older records.
        if (failure) {
            lastFailure_ = std::move(failure);
            spoolWaiting();
            return false;
        }
    }
    if (!waiting_.empty()) {
        LogOutcome outcome = appendScoreRecords(log_, waiting_, patience_);
        // The append is all or nothing, so waiting_ is cleared only on success. A success also
        // resets lastFailure_ to nothing.
        if (outcome)
            waiting_.clear();
        lastFailure_ = std::move(outcome.failure);
        spoolWaiting();
    }
    // True only when memory and the spool are both empty.
    return waiting_.empty() && !(spool_ && spool_->holdsAnything());
}

void ScoreKeeper::spoolWaiting()
{
    if (!spool_ || waiting_.empty())
        return;
    if (!reportingFailure(
            "cannot keep the waiting records in", spool_->file(), [&] { spool_->add(waiting_); }))
        waiting_.clear();
}

std::vector<std::string> ScoreKeeper::waiting() const
{
    // Spool records come first because they are older than the records in memory.
    std::vector<std::string> records = spool_ ? spool_->records() : std::vector<std::string>();
    records.insert(records.end(), waiting_.begin(), waiting_.end());
    return records;
}

bool ScoreKeeper::anyWaiting() const { return !waiting_.empty() || (spool_ && spool_->holdsAnything()); }

ViewerReading ScoreKeeper::openForViewer()
{
    // Draining the spool first keeps its records ahead of waiting_, which readAndCut writes.
    if (spool_)
        retry();
    ViewerWork work = readAndCut(log_, waiting_, patience_);
    if (work.writing) {
        lastFailure_ = std::move(work.writing);
        spoolWaiting();
    }
    ViewerReading shown { std::move(work.reading.records), {} };
    if (work.reading.failure) {
        shown.notice = unreadableNotice(*work.reading.failure, log_);
        // When the reading failed, the pupil is also told how many records still wait.
        if (const std::size_t count = waiting().size(); count > 0)
            shown.notice += "\n" + waitingCountText(count);
    } else {
        shown.notice = waitingNotice();
    }
    const std::string cutNotice = work.reading.cutFailure ? cutFailedNotice(*work.reading.cutFailure) : "";
    // A cut failure is shown only when its text differs from the last one shown. A cut that
    // succeeds, or is not due, resets cutNoticeShown_ to empty, so a later failure is shown again.
    if (!cutNotice.empty() && cutNotice != cutNoticeShown_)
        shown.notice += (shown.notice.empty() ? "" : "\n") + cutNotice;
    cutNoticeShown_ = cutNotice;
    return shown;
}

std::string ScoreKeeper::waitingNotice() const
{
    const std::size_t count = waiting().size();
    if (count == 0 || !lastFailure_)
        return {};
    // Some records wait but none are in memory, so they all wait in the spool.
    if (waiting_.empty())
        return spooledNotice(count, *lastFailure_, log_, spool_->file());
    return scores::waitingNotice(count, *lastFailure_, log_);
}

std::string ScoreKeeper::lostNotice() const
{
    // Records in memory are lost at the end. Records held only in the spool are written at the
    // next start.
    if (!waiting_.empty() && lastFailure_)
        return scores::lostNotice(waiting_, *lastFailure_, log_);
    const std::size_t spooled = spool_ ? spool_->records().size() : 0;
    if (spooled > 0 && waiting_.empty())
        return spooledAtTheEndNotice(spooled, log_, spool_->file());
    return {};
}

} // namespace scores
