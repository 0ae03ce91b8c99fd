#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The pupil's own file of records that could not go to the log at once: one record a line in the
// log's format, synced, in the pupil's data folder, readable by the pupil alone. It outlives the
// program's end, a crash and a kill; whatever waits in it goes to the log the next time the log
// can be written, in its order, and once.
//
// A drain holds the spool's lock and the log's: it notes in a journal beside the spool which log
// file it appends to, where, how much, and how long the archive beside the log was; it appends
// the waiting lines to the log and syncs; it empties the spool and removes the journal. A copy
// killed after the append leaves the journal, and the next drain finds the lines where the
// journal says (or, once a cut has moved them, as far back as the archive grew, or in the
// archive), and drops them from the spool instead of appending them again.
namespace scores {

// The spool's name in the pupil's data folder.
inline constexpr char spoolFileName[] = "wartende-ergebnisse.txt";

class ScoreSpool {
public:
    explicit ScoreSpool(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    // Adds the records at the end, durably; the folder is made when missing. Throws a LogFailure.
    void add(const std::vector<std::string>& records) const;

    // The records that wait, oldest first; none when there is no spool or it cannot be read.
    std::vector<std::string> records() const;

    // Whether anything waits or a drain is to be checked.
    bool holdsAnything() const;

    // Moves the waiting records to the end of the log at `log` (the path followed as the log's
    // own operations follow it), each exactly once. Throws a LogFailure; what could not be moved
    // waits on.
    void drainInto(const std::filesystem::path& log, std::chrono::milliseconds patience) const;

private:
    std::filesystem::path file_;
};

// The steps of a drain, for tests that stop a copy at them.
enum class DrainStep { JournalWritten, AppendedToTheLog };
using DrainStepWatcher = void (*)(DrainStep);
void watchDrainSteps(DrainStepWatcher watcher);

} // namespace scores
