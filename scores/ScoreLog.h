#pragma once

#include "scores/CodePage.h"
#include "scores/LogFile.h"
#include "scores/ScoreArchive.h"
#include "scores/ScoreRecordParser.h"
#include "scores/ScoreSpool.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scores {

// The score log on disk: one quoted record per line, CR LF, in the 8-bit Western code page
// (Windows-1252). Records are UTF-8 in memory.
//
// Several copies of the program, on one machine or several, may share one log. Appending,
// reading and cutting it take a lock on the log file itself (see LockedLog), so no copy ever
// loses a record another one wrote. No operation waits for another copy longer than its
// patience. Anything at the log's path that is no regular file (a FIFO, a device, a folder)
// is skipped and never waited on. A log reached through a symbolic link is used, and replaced,
// where the link points. Every failure goes to standard error as one line.

// How long an operation waits for the copy holding the lock: a window may pause this long.
inline constexpr std::chrono::milliseconds lockPatience { 1000 };

// The cut's rule: once the log holds more than 451 records it keeps only its newest 201.
inline constexpr std::size_t longestUncutLog = 451;
inline constexpr std::size_t recordsKeptByTheCut = 201;
// The index of the first record the cut keeps of a log of recordCount records; nothing when the
// log is kept whole.
std::optional<std::size_t> firstRecordKeptByCut(std::size_t recordCount);

// The viewer reads the newest 501 records: enough to tell whether the log is to be cut.
inline constexpr std::size_t recordsTheViewerReads = 501;
// A longer record is read cut short, ending in "…": a line of the log can be megabytes long.
inline constexpr std::size_t longestRecordRead = 200;

// What became of an operation on the log: true, or the failure.
struct LogOutcome {
    std::optional<LogFailure> failure;
    explicit operator bool() const { return !failure; }
};

struct LogReading {
    std::vector<std::string> records; // oldest first
    std::optional<LogFailure> failure;
    std::optional<CutFailure> cutFailure; // a cut that was due and not made
};

// The records as the log holds them: each quoted, in the log's code page, ended by CR LF.
std::string logLinesOf(const std::vector<std::string>& records);

// Creates the log (and its folder) when missing, leaves an existing one untouched.
bool ensureScoreLog(const std::filesystem::path& path);

// Appends the records, one quoted line each, in one piece and durably, on a line of their own
// even when the log does not end in a line end (a write cut short elsewhere). On failure the log
// is left as it was before.
LogOutcome appendScoreRecords(const std::filesystem::path& path, const std::vector<std::string>& records,
    std::chrono::milliseconds patience = lockPatience);

// The newest records of the log, oldest first: of each record line the text between its first
// quote and the next one, or the whole line when it has none; blank lines are skipped. CR LF,
// LF and a lone CR each end a line. A missing log reads as empty.
LogReading readScoreRecords(
    const std::filesystem::path& path, std::size_t newest, std::chrono::milliseconds patience = lockPatience);

// What the viewer does under one lock: reads the newest records (recordsTheViewerReads), then
// cuts a long log, copying the lines it keeps byte for byte, after the lines it drops have gone
// to the archive beside it (see ScoreArchive.h), and clears away what killed copies left of
// their cuts. Returns what it read: the viewer shows what was there, the cut only shortens the
// file for next time. A failed cut leaves the log and the archive as they were. The viewer
// never reads the archive.
LogReading readAndCutScoreLog(
    const std::filesystem::path& path, std::chrono::milliseconds patience = lockPatience);

// Every round kept, oldest first, read as readScoreRecords reads them: the archive, then the log,
// as one sequence. A file named as the log (score.txt) is read after the archive beside it, an
// archive (scorearchiv.txt) before the log beside it; a file of any other name alone.
LogReading readScoreHistory(
    const std::filesystem::path& file, std::chrono::milliseconds patience = lockPatience);

// The history taken apart as it is read, record by record: years of rounds in memory that grows
// with the rounds, not with their text. Reads what readScoreHistory reads.
struct ParsedHistory {
    ParsedLog log;
    std::optional<LogFailure> failure;
};
ParsedHistory readParsedHistory(const std::filesystem::path& file, const ScoreRecordParser& parser,
    std::chrono::milliseconds patience = lockPatience);

// What the viewer shows: the records and, when something is wrong, what the pupil is told.
struct ViewerReading {
    std::vector<std::string> records;
    std::string notice; // German; empty when all is well
};

// The program's way to the log: appends each finished round's record to the log the session
// names at that moment (the main window may move the log between rounds). A record that
// cannot be written is not dropped. Given a spool, it goes there, on the disk, and the spool is
// drained into the log, in order, with the next record, when the viewer opens, whenever the
// program retries, and at the next start; without one (or when the spool cannot be written
// either) it waits in memory and goes in with the next record, when the viewer opens or when
// the program ends.
class ScoreKeeper final {
public:
    // `log` is the session's path, read anew at every use.
    explicit ScoreKeeper(const std::filesystem::path& log, std::chrono::milliseconds patience = lockPatience);
    ScoreKeeper(std::filesystem::path&&, std::chrono::milliseconds = lockPatience) = delete;
    ScoreKeeper(const std::filesystem::path& log, std::filesystem::path spoolFile,
        std::chrono::milliseconds patience = lockPatience);
    ScoreKeeper(std::filesystem::path&&, std::filesystem::path, std::chrono::milliseconds = lockPatience)
        = delete;

    void append(const std::string& record);
    // Drains the spool and tries the records waiting in memory once more; true when none is left.
    bool retry();
    // Writes the waiting records, then reads and cuts as readAndCutScoreLog does.
    ViewerReading openForViewer();

    // The records that wait, in the spool and in memory, oldest first.
    std::vector<std::string> waiting() const;
    // Whether any record waits, without reading the spool: cheap enough for a timer.
    bool anyWaiting() const;
    // German, for the pupil: how many records wait, why, and where (empty when none).
    std::string waitingNotice() const;
    // German, for the program's end: the records that go lost and why, or, where they wait in the
    // spool, that the next start writes them (empty when none).
    std::string lostNotice() const;

private:
    // Moves the records waiting in memory to the spool, where there is one and it can be written.
    void spoolWaiting();

    const std::filesystem::path& log_;
    std::chrono::milliseconds patience_;
    std::optional<ScoreSpool> spool_;
    std::vector<std::string> waiting_; // in memory
    std::optional<LogFailure> lastFailure_;
    std::string cutNoticeShown_; // a failed cut is told once, until a cut is made or due no more
};

} // namespace scores
