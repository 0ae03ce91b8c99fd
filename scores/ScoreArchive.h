#pragma once

#include "scores/LogFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <utility>

// The archive keeps what the cut drops from the log: the dropped lines, byte for byte, appended
// to `scorearchiv.txt` beside the log, in the log's format. Nothing ever cuts it.
//
// A cut is all or nothing, under the log's exclusive lock, and the log stays the same file (its
// owner, group, mode, access lists, extended attributes and hard links):
//  1. a journal beside the archive notes the archive's length, which file the log is and its
//     size, and holds the lines the cut keeps; it is synced;
//  2. the dropped lines are appended to the archive and synced;
//  3. the log is emptied, the kept lines are written into it from the journal, and it is synced;
//  4. the journal is removed.
// Until step 3 the log is as long as before, and the archive's bytes past the length the journal
// notes are a copy of the log's first lines: readers take the archive only up to that length, and
// the next cut first cuts the archive back to it. Once the log is shorter, the archive is
// complete and the kept lines stand in the journal: readers take them from there, and the next
// copy that writes the log writes them into it first. So a copy killed at any step loses no
// round and counts none twice.
namespace scores {

inline constexpr char archiveFileName[] = "scorearchiv.txt";
// The name the log has where the program keeps it; an archive is found beside a file of this name.
inline constexpr char logFileName[] = "score.txt";

std::filesystem::path archiveBeside(const std::filesystem::path& logFile);

// The journal of a cut in progress, beside the archive.
std::filesystem::path cutJournalOf(const std::filesystem::path& archive);

// Why a cut was not made, and of which file.
class CutFailure : public LogFailure {
public:
    CutFailure(const LogFailure& failure, bool archiveNotWritten, std::filesystem::path file)
        : LogFailure(failure)
        , archiveNotWritten_(archiveNotWritten)
        , file_(std::move(file))
    {
    }
    // The archive could not take the dropped lines (otherwise the log could not be replaced).
    bool archiveNotWritten() const { return archiveNotWritten_; }
    const std::filesystem::path& file() const { return file_; } // the archive, or the log

private:
    bool archiveNotWritten_;
    std::filesystem::path file_;
};

// Cuts the log to its bytes from `offset` on, after the bytes before it have gone to the archive
// beside it; the archive is made, with the log's group, mode and access lists, when missing.
// Where the archive cannot be written, or the log not emptied, both are left as they were (the
// archive perhaps with a journal and a copy of lines the next cut takes back); a log emptied but
// not written again keeps its journal, which the next copy finishes. Needs the exclusive lock
// and a log open for reading and writing. Throws the CutFailure.
void cutIntoArchive(LockedLog& log, std::uint64_t offset);

// Undoes or finishes what a copy killed during a cut left, and removes its journal. Needs the
// exclusive lock and a log open for reading and writing; cutIntoArchive does it first.
void settleStoppedCut(LockedLog& log);

// Writes the kept lines of a cut that was stopped while it rewrote the log into the log, so that
// a record appended now follows them. Does nothing in any other case. Needs the exclusive lock;
// throws a LogFailure when the log cannot be read and written.
void finishStoppedRewrite(LockedLog& log);

// The log as the cut leaves it, for a copy that reads it: the log itself, or, after a copy was
// stopped while it rewrote the log, the kept lines from the journal.
class LogAsCut final : public PositionedBytes {
public:
    explicit LogAsCut(const LockedLog& log);
    LogAsCut(const LogAsCut&) = delete;
    LogAsCut& operator=(const LogAsCut&) = delete;
    std::uint64_t size() const override;
    void readAt(std::uint64_t offset, std::span<char> into) const override;

private:
    const LockedLog& log_;
    std::optional<OpenFile> journal_;
    std::uint64_t keptStart_ = 0;
    std::uint64_t keptLength_ = 0;
};

// How much of the archive holds rounds that are not in the log: all of it, or less while a cut
// that was stopped before it rewrote the log has left a copy of the log's first lines at the
// archive's end. `log` is the log beside it, locked; none when there is no log.
std::uint64_t archivedLength(
    const std::filesystem::path& archive, const PositionedBytes& bytes, const LockedLog* log);

// The steps of a cut, for tests that stop a copy at each of them.
enum class CutStep { JournalWritten, ArchiveAppended, LogEmptied, LogRewritten };
using CutStepWatcher = void (*)(CutStep);
// Called at each step of every cut this process makes from now on; nothing by default.
void watchCutSteps(CutStepWatcher watcher);

} // namespace scores
