#include "scores/ScoreArchive.h"

#include "scores/LogNotices.h"
#include "scores/ScoreLog.h"

#include "ChildProcess.h"
#include "Ext4Image.h"
#include "NumberedRecords.h"
#include "Privileges.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the cut drops goes to the archive beside the log, all or nothing, and the history reads
// the archive, then the log, as one sequence, whatever step a copy was stopped at.
namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::Account;
using testing_support::endedBySignal;
using testing_support::isSuperuser;
using testing_support::logText;
using testing_support::needsTheSuperuser;
using testing_support::numberedRecords;
using testing_support::recordsIn;
using testing_support::runAs;
using testing_support::ScoreLogFiles;

std::vector<std::string> slice(const std::vector<std::string>& records, std::size_t from, std::size_t to)
{
    return { records.begin() + static_cast<std::ptrdiff_t>(from),
        records.begin() + static_cast<std::ptrdiff_t>(to) };
}

class ScoreArchiveFiles : public ScoreLogFiles {
protected:
    fs::path archivePath() const { return folder_ / "scorearchiv.txt"; }
    std::vector<std::string> history() const { return readScoreHistory(logPath()).records; }
};

// --- The cut with an archive -------------------------------------------------------------

struct ArchiveBefore {
    const char* name;
    std::optional<std::string> bytes; // none: no archive yet
    std::string separator; // what the cut puts between it and the dropped lines
};

class ScoreArchiveCut : public ScoreArchiveFiles, public ::testing::WithParamInterface<ArchiveBefore> { };

// The dropped lines, hand-edited and foreign ones among them, go to the archive byte for byte;
// the log keeps exactly what it kept without an archive.
TEST_P(ScoreArchiveCut, AppendsTheDroppedLinesByteForByteAndCutsTheLogAsBefore)
{
    const std::string foreignLines = "\"a\",\"b\",3,\"c\"\r\n"
                                     "\"x\" trailing text\r\n"
                                     "unquoted, with comma\n"
                                     "\"lone carriage return\"\r"
                                     "\r\n   \r\n"
                                     "\"K\xFCrzen \x80\"\r\n";
    const std::vector<std::string> records = numberedRecords(452);
    const std::string dropped = foreignLines + logText(slice(records, 0, 251));
    const std::string kept = logText(slice(records, 251, 452));
    writeBytes(logPath(), dropped + kept);
    if (GetParam().bytes)
        writeBytes(archivePath(), *GetParam().bytes);

    const LogReading reading = readAndCutScoreLog(logPath());

    EXPECT_FALSE(reading.failure);
    EXPECT_FALSE(reading.cutFailure);
    EXPECT_EQ(bytesOf(logPath()), kept);
    EXPECT_EQ(bytesOf(archivePath()), GetParam().bytes.value_or("") + GetParam().separator + dropped);
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "score.txt", "scorearchiv.txt" }));
}

INSTANTIATE_TEST_SUITE_P(ScoreArchive, ScoreArchiveCut,
    ::testing::Values(ArchiveBefore { "none", std::nullopt, "" }, ArchiveBefore { "empty", "", "" },
        ArchiveBefore { "endingInALineEnd", "\"alt\"\r\n", "" },
        ArchiveBefore { "cutShort", "\"alt\"", "\r\n" }),
    [](const ::testing::TestParamInfo<ArchiveBefore>& info) { return std::string(info.param.name); });

TEST_F(ScoreArchiveFiles, ALogNotLongEnoughToCutMakesNoArchive)
{
    testing_support::writeLogOf(logPath(), numberedRecords(451));

    readAndCutScoreLog(logPath());

    EXPECT_EQ(folderEntries(), std::vector<std::string> { "score.txt" });
}

// Two cuts: the archive holds every dropped round once, in order; the viewer reads the log alone.
TEST_F(ScoreArchiveFiles, TheHistoryReadsEveryRoundOnceAndTheViewerOnlyTheLog)
{
    const std::vector<std::string> records = numberedRecords(800);
    testing_support::writeLogOf(logPath(), slice(records, 0, 452));
    readAndCutScoreLog(logPath());
    ASSERT_TRUE(appendScoreRecords(logPath(), slice(records, 452, 800)));

    const std::vector<std::string> viewed = readAndCutScoreLog(logPath()).records;

    EXPECT_EQ(viewed, slice(records, 299, 800)) << "the newest 501 of the log before the second cut";
    EXPECT_EQ(bytesOf(archivePath()), logText(slice(records, 0, 599)));
    EXPECT_EQ(recordsIn(logPath()), slice(records, 599, 800));
    EXPECT_EQ(history(), records);
}

TEST_F(ScoreArchiveFiles, AnArchiveOpenedDirectlyIsReadWithTheLogBesideItAnyOtherFileAlone)
{
    writeBytes(archivePath(), logText({ "alt 1", "alt 2" }));
    testing_support::writeLogOf(logPath(), { "neu" });
    testing_support::writeLogOf(folder_ / "kopie.txt", { "kopiert" });

    EXPECT_EQ(
        readScoreHistory(archivePath()).records, (std::vector<std::string> { "alt 1", "alt 2", "neu" }));
    EXPECT_EQ(readScoreHistory(logPath()).records, (std::vector<std::string> { "alt 1", "alt 2", "neu" }));
    EXPECT_EQ(readScoreHistory(folder_ / "kopie.txt").records, std::vector<std::string> { "kopiert" });
    fs::remove(logPath());
    EXPECT_EQ(readScoreHistory(archivePath()).records, (std::vector<std::string> { "alt 1", "alt 2" }));
}

// --- A copy stopped at each step of a cut ---------------------------------------------------

enum class StopAt {
    JournalWritten,
    InTheMiddleOfTheAppend,
    ArchiveAppended,
    LogEmptied,
    InTheMiddleOfTheRewrite,
    LogRewritten
};

struct StopCase {
    const char* name;
    StopAt step;
};

CutStep stoppingStep = CutStep::JournalWritten;

void stopHere(CutStep step)
{
    if (step == stoppingStep)
        ::kill(::getpid(), SIGKILL);
}

void PrintTo(const StopCase& stop, std::ostream* out) { *out << stop.name; }

CutStep watchedStepOf(StopAt stop)
{
    switch (stop) {
    case StopAt::JournalWritten:
        return CutStep::JournalWritten;
    case StopAt::ArchiveAppended:
        return CutStep::ArchiveAppended;
    case StopAt::LogEmptied:
    case StopAt::InTheMiddleOfTheRewrite:
        return CutStep::LogEmptied;
    case StopAt::InTheMiddleOfTheAppend:
    case StopAt::LogRewritten:
        break;
    }
    return CutStep::LogRewritten;
}

class ScoreArchiveStoppedCut : public ScoreArchiveFiles, public ::testing::WithParamInterface<StopCase> {
protected:
    // Older rounds in the archive make it larger than the cut's journal, so that a file size
    // limit can stop the copy in the middle of its append alone.
    const std::vector<std::string> records = numberedRecords(1500);
    const std::string archived = logText(slice(records, 0, 1048));
    const std::string dropped = logText(slice(records, 1048, 1299));
    const std::string kept = logText(slice(records, 1299, 1500));

    // A copy cuts the log of 452 rounds and is killed at the step of the test. A copy killed
    // while it rewrote the log is stood for by one killed once the log was empty, and half the
    // kept lines written in after it.
    void stopACopyDuringItsCut()
    {
        writeBytes(archivePath(), archived);
        testing_support::writeLogOf(logPath(), slice(records, 1048, 1500));
        const StopAt step = GetParam().step;
        const int status = testing_support::runInChildProcess([&] {
            const rlimit noCore { 0, 0 };
            ::setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, SIG_DFL);
            if (step == StopAt::InTheMiddleOfTheAppend) {
                const rlim_t limit = archived.size() + 100;
                const rlimit smallFiles { limit, limit };
                ::setrlimit(RLIMIT_FSIZE, &smallFiles);
            } else {
                stoppingStep = watchedStepOf(step);
                watchCutSteps(stopHere);
            }
            readAndCutScoreLog(logPath());
            return 0;
        });
        ASSERT_EQ(status, endedBySignal);
        if (step == StopAt::InTheMiddleOfTheRewrite) {
            std::ofstream(logPath(), std::ios::binary | std::ios::app) << kept.substr(0, kept.size() / 2);
        }
    }

    std::string logAfterTheStop() const
    {
        switch (GetParam().step) {
        case StopAt::LogEmptied:
            return "";
        case StopAt::InTheMiddleOfTheRewrite:
            return kept.substr(0, kept.size() / 2);
        case StopAt::LogRewritten:
            return kept;
        default:
            return dropped + kept;
        }
    }

    std::string archiveAfterTheStop() const
    {
        switch (GetParam().step) {
        case StopAt::JournalWritten:
            return archived;
        case StopAt::InTheMiddleOfTheAppend:
            return archived + dropped.substr(0, 100);
        default:
            return archived + dropped;
        }
    }
};

// A copy killed at any step loses no round and counts none twice: the history reads every round
// once at once, and the next cut finishes the work as if nothing had happened.
TEST_P(ScoreArchiveStoppedCut, LosesNoRoundAndCountsNoneTwice)
{
    ASSERT_NO_FATAL_FAILURE(stopACopyDuringItsCut());
    ASSERT_EQ(bytesOf(archivePath()), archiveAfterTheStop());
    ASSERT_EQ(bytesOf(logPath()), logAfterTheStop());

    EXPECT_EQ(history(), records) << "read at once";
    const bool logWhole = logAfterTheStop() == dropped + kept;
    EXPECT_EQ(readScoreRecords(logPath(), 501).records, slice(records, logWhole ? 1048 : 1299, 1500))
        << "what the viewer of a copy that may not write the log shows";

    const LogReading next = readAndCutScoreLog(logPath());

    EXPECT_FALSE(next.cutFailure);
    EXPECT_EQ(bytesOf(archivePath()), archived + dropped);
    EXPECT_EQ(bytesOf(logPath()), kept);
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "score.txt", "scorearchiv.txt" }));
    EXPECT_EQ(history(), records) << "after the next cut";
}

// A round appended after the stop comes after every kept one: the copy that appends finishes a
// rewrite that was stopped first.
TEST_P(ScoreArchiveStoppedCut, ARoundAppendedAfterTheStopFollowsEveryKeptOne)
{
    ASSERT_NO_FATAL_FAILURE(stopACopyDuringItsCut());

    ASSERT_TRUE(appendScoreRecords(logPath(), { "neu" }));

    std::vector<std::string> all = records;
    all.push_back("neu");
    EXPECT_EQ(history(), all);
    readAndCutScoreLog(logPath());
    EXPECT_EQ(history(), all) << "after the next cut";
    EXPECT_EQ(recordsIn(logPath()).back(), "neu");
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "score.txt", "scorearchiv.txt" }));
}

INSTANTIATE_TEST_SUITE_P(ScoreArchive, ScoreArchiveStoppedCut,
    ::testing::Values(StopCase { "afterTheJournal", StopAt::JournalWritten },
        StopCase { "inTheMiddleOfTheAppend", StopAt::InTheMiddleOfTheAppend },
        StopCase { "afterTheAppend", StopAt::ArchiveAppended },
        StopCase { "afterTheLogWasEmptied", StopAt::LogEmptied },
        StopCase { "inTheMiddleOfTheRewrite", StopAt::InTheMiddleOfTheRewrite },
        StopCase { "afterTheLogWasRewritten", StopAt::LogRewritten }),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// A round that stands at the archive's end and again at the log's start by chance (two rounds
// alike) is no copy: without a journal of a stopped cut both are read.
TEST_F(ScoreArchiveFiles, TwoRoundsAlikeAcrossTheCutAreBothCounted)
{
    writeBytes(archivePath(), logText({ "gleich" }));
    testing_support::writeLogOf(logPath(), { "gleich" });

    EXPECT_EQ(history(), (std::vector<std::string> { "gleich", "gleich" }));
}

// --- An archive that cannot be written ------------------------------------------------------

// A file size limit lets the cut write the new log but not the archive: neither file changes.
TEST_F(ScoreArchiveFiles, AFileSizeLimitLeavesBothFilesAsTheyWereAndNoCutIsMade)
{
    const std::vector<std::string> records = numberedRecords(1500);
    const std::string archived = logText(slice(records, 0, 1048));
    writeBytes(archivePath(), archived);
    testing_support::writeLogOf(logPath(), slice(records, 1048, 1500));
    const std::string logBefore = bytesOf(logPath());

    const int status = testing_support::runInChildProcess([&] {
        ignoreFileSizeSignal();
        const rlim_t limit = archived.size() + 100;
        const rlimit smallFiles { limit, limit };
        ::setrlimit(RLIMIT_FSIZE, &smallFiles);
        const LogReading reading = readAndCutScoreLog(logPath());
        if (reading.records.size() != 452 || !reading.cutFailure)
            return 1;
        return reading.cutFailure->archiveNotWritten() && reading.cutFailure->problem() == LogProblem::NoRoom
            ? 0
            : 2;
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(bytesOf(archivePath()), archived);
    EXPECT_EQ(bytesOf(logPath()), logBefore);
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "score.txt", "scorearchiv.txt" }));
}

// A full disk: room for the cut's new log, none for the archive.
TEST_F(ScoreArchiveFiles, AFullDiskLeavesBothFilesAsTheyWereAndNoCutIsMade)
{
    if (!isSuperuser())
        GTEST_SKIP() << needsTheSuperuser;
    std::optional<testing_support::Ext4Image> disk = testing_support::Ext4Image::make(folder_ / "disk.img");
    if (!disk)
        GTEST_SKIP() << "no loop device or mkfs.ext4: " << testing_support::Ext4Image::lastProblem();
    const fs::path log = disk->mountPoint() / "score.txt";
    // The dropped rounds are long, the kept ones short.
    std::vector<std::string> records;
    for (int round = 0; round < 452; ++round)
        records.push_back(
            round < 251 ? std::string(400, 'a') + std::to_string(round) : "Runde " + std::to_string(round));
    testing_support::writeLogOf(log, records);
    const std::string logBefore = bytesOf(log);
    {
        std::ofstream filler(disk->mountPoint() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            filler.flush();
    }
    ::sync();
    fs::resize_file(disk->mountPoint() / "filler", fs::file_size(disk->mountPoint() / "filler") - 16 * 1024);
    ::sync();

    const LogReading reading = readAndCutScoreLog(log);

    ASSERT_TRUE(reading.cutFailure);
    EXPECT_TRUE(reading.cutFailure->archiveNotWritten());
    EXPECT_EQ(reading.cutFailure->problem(), LogProblem::NoRoom);
    EXPECT_EQ(bytesOf(log), logBefore);
    EXPECT_FALSE(fs::exists(disk->mountPoint() / "scorearchiv.txt"));
}

// The pupil is told in the viewer, once; the log stays whole.
TEST_F(ScoreArchiveFiles, AnArchiveThatMayNotBeWrittenIsToldOnceInGerman)
{
    testing_support::writeLogOf(logPath(), numberedRecords(452));
    writeBytes(archivePath(), logText({ "alt" }));
    fs::permissions(folder_, fs::perms(0777));
    fs::permissions(logPath(), fs::perms(0666));
    fs::permissions(archivePath(), fs::perms(0444));
    // The log's group is one the ordinary user may give the cut's new log.
    if (isSuperuser()) {
        ASSERT_EQ(::chown(logPath().c_str(), 0, testing_support::nobody.group), 0);
    }
    const std::string logBefore = bytesOf(logPath());
    // The path stands on a line of its own, shortened where long; the rest word for word.
    const std::string before
        = "Die Ergebnisdatei wurde nicht gekürzt, weil ihre älteren Ergebnisse nicht ins "
          "Archiv geschrieben werden können.\nArchivdatei: /";
    const std::string after
        = "\nDas Programm hat keine Berechtigung für sie oder ihren Ordner.\nEs geht nichts "
          "verloren. Das Programm versucht es beim nächsten Anzeigen der Leistungen noch einmal.";

    const int status = testing_support::runAsOrdinaryUser([&] {
        const fs::path log = logPath();
        ScoreKeeper keeper(log);
        const ViewerReading first = keeper.openForViewer();
        const ViewerReading second = keeper.openForViewer();
        if (first.records.size() != 452 || second.records.size() != 452)
            return 1;
        if (!first.notice.starts_with(before) || !first.notice.ends_with(after)
            || std::count(first.notice.begin(), first.notice.end(), '\n') != 3)
            return 2;
        return second.notice.empty() ? 0 : 3;
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(bytesOf(logPath()), logBefore);
    EXPECT_EQ(bytesOf(archivePath()), logText({ "alt" }));
}

// --- The archive of a shared log ---------------------------------------------------------

// The archive takes the log's group, mode and access list, so that every member who may cut the
// log may also append to the archive.
TEST_F(ScoreArchiveFiles, TakesTheLogsGroupModeAndAccessListAndEveryMemberAppends)
{
    if (!isSuperuser())
        GTEST_SKIP() << needsTheSuperuser;
    constexpr gid_t pupils = 100;
    const Account firstMember { 1001, 1001, { pupils } };
    const Account secondMember { 1002, 1002, { pupils } };
    const std::vector<std::string> records = numberedRecords(900);
    testing_support::writeLogOf(logPath(), slice(records, 0, 452));
    fs::permissions(folder_, fs::perms(0777));
    ASSERT_EQ(::chown(logPath().c_str(), 1000, pupils), 0);
    fs::permissions(logPath(), fs::perms(0660));
    // user 1003 may read the log through the access list: version 2, then owner, user, group,
    // mask and others, each tag, permissions and id.
    const std::uint32_t version = 2;
    const struct {
        std::uint16_t tag;
        std::uint16_t permissions;
        std::uint32_t id;
    } entries[] = { { 0x01, 6, 0xFFFFFFFF }, { 0x02, 4, 1003 }, { 0x04, 6, 0xFFFFFFFF },
        { 0x10, 6, 0xFFFFFFFF }, { 0x20, 0, 0xFFFFFFFF } };
    std::string list(reinterpret_cast<const char*>(&version), sizeof version);
    list.append(reinterpret_cast<const char*>(entries), sizeof entries);
    if (::setxattr(logPath().c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << folder_ << " keeps no access lists";

    EXPECT_EQ(runAs(firstMember, [&] { return readAndCutScoreLog(logPath()).cutFailure ? 1 : 0; }), 0);

    struct stat archive = {};
    ASSERT_EQ(::stat(archivePath().c_str(), &archive), 0);
    EXPECT_EQ(archive.st_gid, pupils);
    EXPECT_EQ(archive.st_mode & 07777, 0660u);
    std::string archiveList(256, '\0');
    archiveList.resize(static_cast<std::size_t>(std::max<ssize_t>(0,
        ::getxattr(
            archivePath().c_str(), "system.posix_acl_access", archiveList.data(), archiveList.size()))));
    EXPECT_EQ(archiveList, list);

    EXPECT_EQ(runAs(secondMember,
                  [&] {
                      if (!appendScoreRecords(logPath(), slice(records, 452, 900)))
                          return 1;
                      return readAndCutScoreLog(logPath()).cutFailure ? 2 : 0;
                  }),
        0);
    EXPECT_EQ(runAs(Account { 1003, 1003, {} },
                  [&] { return readScoreHistory(logPath()).records == records ? 0 : 1; }),
        0)
        << "the listed user reads the whole history";
}

} // namespace
} // namespace scores
