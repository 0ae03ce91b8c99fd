#pragma once

#include "scores/LogFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

// The archive keeps what the cut drops from the log: the dropped lines, byte for byte, appended
// to `scorearchiv.txt` beside the log, in the log's format. Nothing ever cuts it.
//
// A cut is all or nothing, under the log's exclusive lock:
//  1. the replacement of the log (its kept lines) is written and synced under a name of its own;
//  2. a journal beside the archive notes the archive's length and which file the log is;
//  3. the dropped lines are appended to the archive and synced;
//  4. the replacement is renamed over the log;
//  5. the journal is removed.
// Until step 4 the log still holds every line, so the archive's bytes past the length the
// journal notes are a copy of the log's first lines, while the journal names the log file that
// is still in place. Readers then take the archive only up to that length, and the next cut
// first cuts the archive back to it. After step 4 the log is another file and the journal says
// nothing any more. So a copy killed at any step loses no round and counts none twice.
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
// Where the archive cannot be written, or the log not replaced, both are left as they were (the
// archive perhaps with a journal and a copy of lines the next cut takes back). Needs the
// exclusive lock. Throws the CutFailure.
void cutIntoArchive(LockedLog& log, std::uint64_t offset);

// Undoes what a copy killed during a cut left in the archive, and removes its journal. Needs the
// exclusive lock; cutIntoArchive does it first.
void settleStoppedCut(const LockedLog& log);

// How much of the archive holds rounds that are not in the log: all of it, or less while a cut
// that was stopped before it replaced the log has left a copy of the log's first lines at the
// archive's end. `log` is the log beside it, locked; none when there is no log.
std::uint64_t archivedLength(
    const std::filesystem::path& archive, const PositionedBytes& bytes, const LockedLog* log);

// The steps of a cut, for tests that stop a copy at each of them.
enum class CutStep { JournalWritten, ArchiveAppended, LogReplaced };
using CutStepWatcher = void (*)(CutStep);
// Called at each step of every cut this process makes from now on; nothing by default.
void watchCutSteps(CutStepWatcher watcher);

} // namespace scores
