#include "scores/ScoreSpool.h"

#include "scores/LogNotices.h"
#include "scores/ScoreLog.h"

#include "ChildProcess.h"
#include "NumberedRecords.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A record that cannot go to the log at once waits in the pupil's spool, on the disk, and reaches
// the log once: after a kill, at a new start, and when a copy was killed in the middle of a drain.
namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::endedBySignal;
using testing_support::logText;
using testing_support::numberedRecords;
using testing_support::recordsIn;
using testing_support::ScoreLogFiles;

constexpr std::chrono::milliseconds shortPatience { 50 };

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class ScoreSpoolFiles : public ScoreLogFiles {
protected:
    fs::path spoolPath() const { return folder_ / "daten" / "wartende-ergebnisse.txt"; }

    // Another copy of the program holding the log's lock.
    std::optional<LockedLog> holdTheLog() const
    {
        return LockedLog::open(logPath(), LockedLog::Use::Append, lockPatience);
    }
};

TEST_F(ScoreSpoolFiles, ARecordTheBusyLogCannotTakeWaitsInThePupilsSpoolOnTheDisk)
{
    writeBytes(logPath(), "\"alt\"\r\n");
    const fs::path log = logPath();
    ScoreKeeper keeper(log, spoolPath(), shortPatience);
    std::optional<LockedLog> otherCopy = holdTheLog();

    keeper.append("Runde 1");

    EXPECT_EQ(bytesOf(spoolPath()), "\"Runde 1\"\r\n") << "in the log's format";
    EXPECT_EQ(fs::status(spoolPath()).permissions(), fs::perms(0600)) << "the pupil's alone";
    EXPECT_EQ(bytesOf(logPath()), "\"alt\"\r\n");
    EXPECT_EQ(keeper.waiting(), std::vector<std::string> { "Runde 1" });
    const std::string notice = keeper.waitingNotice();
    EXPECT_EQ(notice, spooledNotice(1, LogFailure(LogProblem::Busy, "flock"), logPath(), spoolPath()));

    otherCopy.reset();
    keeper.append("Runde 2");

    EXPECT_EQ(recordsIn(logPath()), (std::vector<std::string> { "alt", "Runde 1", "Runde 2" }))
        << "the spool first, in order";
    EXPECT_EQ(bytesOf(spoolPath()), "");
    EXPECT_TRUE(keeper.waiting().empty());
    EXPECT_EQ(keeper.waitingNotice(), "");
}

// The viewer drains the spool before it reads, so that it shows the rounds that waited.
TEST_F(ScoreSpoolFiles, TheViewerDrainsTheSpoolBeforeItReads)
{
    const fs::path log = logPath();
    ScoreKeeper keeper(log, spoolPath(), shortPatience);
    {
        const std::optional<LockedLog> otherCopy = holdTheLog();
        keeper.append("Runde 1");
    }

    const ViewerReading shown = keeper.openForViewer();

    EXPECT_EQ(shown.records, std::vector<std::string> { "Runde 1" });
    EXPECT_EQ(shown.notice, "");
    EXPECT_EQ(bytesOf(spoolPath()), "");
}

// A record in the spool outlives a program ended by SIGTERM (or killed): the next start writes
// it, once, however often it tries.
TEST_F(ScoreSpoolFiles, ARecordOfAProgramEndedBySigtermReachesTheLogOnceAtTheNextStart)
{
    writeBytes(logPath(), "\"alt\"\r\n");
    std::optional<LockedLog> otherCopy = holdTheLog();
    int spooled[2];
    ASSERT_EQ(::pipe(spooled), 0);
    const pid_t program = testing_support::startChildProcess([&] {
        const fs::path log = logPath();
        ScoreKeeper keeper(log, spoolPath(), shortPatience);
        keeper.append("Runde 1");
        if (::write(spooled[1], "x", 1) != 1)
            return 1;
        for (;;)
            ::pause();
    });
    ASSERT_TRUE(testing_support::childSaidReady(spooled));
    ::kill(program, SIGTERM);
    ASSERT_EQ(testing_support::exitStatusOf(program), endedBySignal);
    otherCopy.reset();

    const fs::path log = logPath();
    ScoreKeeper nextStart(log, spoolPath(), shortPatience);
    EXPECT_TRUE(nextStart.retry());
    EXPECT_TRUE(nextStart.retry());
    ScoreKeeper anotherStart(log, spoolPath(), shortPatience);
    EXPECT_TRUE(anotherStart.retry());

    EXPECT_EQ(recordsIn(logPath()), (std::vector<std::string> { "alt", "Runde 1" }));
}

// --- A copy killed in the middle of a drain ----------------------------------------------

struct StoppedDrain {
    const char* name;
    DrainStep step;
    int linesBefore; // in the log before the drain
    int roundsBetween; // other copies' rounds between the kill and the next start, then a cut
};

void PrintTo(const StoppedDrain& stop, std::ostream* out) { *out << stop.name; }

DrainStep stoppingStep = DrainStep::JournalWritten;

void stopHere(DrainStep step)
{
    if (step == stoppingStep)
        ::kill(::getpid(), SIGKILL);
}

class ScoreSpoolStoppedDrain : public ScoreSpoolFiles, public ::testing::WithParamInterface<StoppedDrain> { };

// Killed before its append, the drain appends at the next start; killed after it, the next start
// finds the lines in the log, where a cut may have moved them, or in the archive, and does not
// append them again.
TEST_P(ScoreSpoolStoppedDrain, WritesEveryWaitingRecordOnce)
{
    const StoppedDrain& stop = GetParam();
    const std::vector<std::string> before = numberedRecords(stop.linesBefore);
    std::vector<std::string> between;
    for (int round = 0; round < stop.roundsBetween; ++round)
        between.push_back("Zwischenrunde " + std::to_string(round));
    const std::vector<std::string> waiting = { "Runde A", "Runde B" };
    testing_support::writeLogOf(logPath(), before);
    ScoreSpool(spoolPath()).add(waiting);

    const int status = testing_support::runInChildProcess([&] {
        const rlimit noCore { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &noCore);
        stoppingStep = stop.step;
        watchDrainSteps(stopHere);
        ScoreSpool(spoolPath()).drainInto(logPath(), lockPatience);
        return 0;
    });
    ASSERT_EQ(status, endedBySignal);
    if (!between.empty()) {
        ASSERT_TRUE(appendScoreRecords(logPath(), between));
        ASSERT_FALSE(readAndCutScoreLog(logPath()).cutFailure);
        ASSERT_TRUE(fs::exists(folder_ / "scorearchiv.txt")) << "cut";
    }

    const fs::path log = logPath();
    ScoreKeeper nextStart(log, spoolPath(), shortPatience);
    EXPECT_TRUE(nextStart.retry());
    EXPECT_TRUE(nextStart.retry());

    const bool appended = stop.step == DrainStep::AppendedToTheLog;
    const std::vector<std::string> expected
        = appended ? joined(joined(before, waiting), between) : joined(joined(before, between), waiting);
    EXPECT_EQ(readScoreHistory(logPath()).records, expected);
    EXPECT_EQ(bytesOf(spoolPath()), "");
    EXPECT_FALSE(fs::exists(folder_ / "daten" / "wartende-ergebnisse.txt.journal"));
}

INSTANTIATE_TEST_SUITE_P(ScoreSpool, ScoreSpoolStoppedDrain,
    ::testing::Values(StoppedDrain { "beforeTheAppend", DrainStep::JournalWritten, 1, 0 },
        StoppedDrain { "afterTheAppend", DrainStep::AppendedToTheLog, 1, 0 },
        StoppedDrain { "beforeTheAppendThenACut", DrainStep::JournalWritten, 1, 460 },
        StoppedDrain { "afterTheAppendThenACutMovedThemToTheArchive", DrainStep::AppendedToTheLog, 1, 460 },
        StoppedDrain { "afterTheAppendThenACutMovedThemUp", DrainStep::AppendedToTheLog, 300, 160 }),
    [](const ::testing::TestParamInfo<StoppedDrain>& info) { return std::string(info.param.name); });

// --- What the pupil is told ------------------------------------------------------------

TEST(SpoolNotices, SayWhereTheRecordsWaitAndWhenTheyAreWritten)
{
    const LogFailure busy(LogProblem::Busy, "flock: held by another copy");

    EXPECT_EQ(spooledNotice(1, busy, "/srv/klasse/score.txt", "/home/anna/.local/share/mathezorpel/x.txt"),
        "Ein Ergebnis ist noch nicht in der Ergebnisdatei und wird nachgetragen, sobald es geht.\n"
        "Ergebnisdatei: /srv/klasse/score.txt\n"
        "Sie ist gerade von einem anderen Programm gesperrt.\n"
        "Bis dahin gesichert in: /home/anna/.local/share/mathezorpel/x.txt");
    const std::string twoWaiting
        = "2 Ergebnisse sind noch nicht in der Ergebnisdatei und werden nachgetragen, sobald es geht.\n";
    EXPECT_TRUE(spooledNotice(2, busy, "score.txt", "x.txt").starts_with(twoWaiting));
    EXPECT_EQ(spooledAtTheEndNotice(3, "/srv/klasse/score.txt", "/home/anna/x.txt"),
        "3 Ergebnisse sind noch nicht in der Ergebnisdatei.\n"
        "Ergebnisdatei: /srv/klasse/score.txt\n"
        "Zwischenspeicher: /home/anna/x.txt\n"
        "Sie sind dort gesichert und werden beim nächsten Start nachgetragen.");
}

} // namespace
} // namespace scores
