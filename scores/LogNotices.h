#pragma once

#include "scores/LogFile.h"
#include "scores/ScoreArchive.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// What the pupil (or the teacher looking over the pupil's shoulder) is told, in German, when the
// score log cannot be written or read. Each notice is a few lines: what happened, which file,
// and why in plain words.
namespace scores {

// "Ein Ergebnis ist noch nicht gespeichert." and the like.
std::string waitingCountText(std::size_t count);

// Records wait in memory and will be tried again.
std::string waitingNotice(std::size_t count, const LogFailure& failure, const std::filesystem::path& log);

// Records wait in the pupil's spool, on the disk, and will be tried again.
std::string spooledNotice(std::size_t count, const LogFailure& failure, const std::filesystem::path& log,
    const std::filesystem::path& spool);

// Records still wait in the spool when the program ends: the next start writes them.
std::string spooledAtTheEndNotice(
    std::size_t count, const std::filesystem::path& log, const std::filesystem::path& spool);

// Records that could still not be written when the program ends, each shown so that it can be
// copied by hand.
std::string lostNotice(
    const std::vector<std::string>& records, const LogFailure& failure, const std::filesystem::path& log);

// A cut that was due was not made; the log stays whole and the next viewer tries again.
std::string cutFailedNotice(const CutFailure& failure);

// The viewer could not read the log.
std::string unreadableNotice(const LogFailure& failure, const std::filesystem::path& log);

} // namespace scores
