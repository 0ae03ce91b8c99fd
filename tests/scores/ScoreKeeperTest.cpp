/*
 * Tests ScoreKeeper, which appends records to the log at a path it reads through each time, and
 * the functions that build the German notices. A test moves or spoils the log by assigning the
 * fixture's `log`, and the keeper follows on its next call. A record that cannot be written stays
 * in waiting() until an append, openForViewer or retry gets it in. Tests that need file
 * permissions to bind run their checks in a child process as an ordinary user and report through
 * its exit status.
 */
#include "scores/LogNotices.h"
#include "scores/ScoreLog.h"

#include "ChildProcess.h"
#include "NumberedRecords.h"
#include "Privileges.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The program's way to the log: a record that cannot be written is never dropped. It waits,
// goes in with the next record, when the viewer opens or at the end, and the pupil is told why,
// in German.
namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::recordsIn;
using testing_support::ScoreLogFiles;

// The keeper is built with `log` still empty. SetUp points `log` at the real file only after the
// base class has made the folder.
class ScoreKeeperTest : public ScoreLogFiles {
protected:
    void SetUp() override
    {
        ScoreLogFiles::SetUp();
        log = logPath();
    }

    // Must stay declared before `keeper`, which is initialised from it.
    std::filesystem::path log;
    ScoreKeeper keeper { log };
};

// --- Records that cannot be written wait ------------------------------------------------

struct UnwritableCase {
    const char* name;
    // Makes the log unwritable; returns the path the settings would name.
    std::function<fs::path(const fs::path& folder)> spoil;
    // Mends it again, where a test can; returns the path to write to then.
    std::function<fs::path(const fs::path& folder)> mend;
    const char* reason;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

// The first case leaves the path under /proc and mends it by moving the log. The other two remove
// whatever blocks the same path.
const UnwritableCase unwritableLogs[] = {
    { "folderUnderProc", [](const fs::path&) { return fs::path("/proc/mz/score.txt"); },
        [](const fs::path& folder) { return folder / "score.txt"; },
        "Ihr Ordner fehlt und lässt sich nicht anlegen." },
    { "folderBelowAFile",
        [](const fs::path& folder) {
            std::ofstream(folder / "datei") << "x";
            return folder / "datei" / "score.txt";
        },
        [](const fs::path& folder) {
            fs::remove(folder / "datei");
            return folder / "datei" / "score.txt";
        },
        "Ihr Ordner fehlt und lässt sich nicht anlegen." },
    { "fifo",
        [](const fs::path& folder) {
            ::mkfifo((folder / "score.txt").c_str(), 0600);
            return folder / "score.txt";
        },
        [](const fs::path& folder) {
            fs::remove(folder / "score.txt");
            return folder / "score.txt";
        },
        "An ihrer Stelle steht keine gewöhnliche Datei." },
};

class ScoreKeeperUnwritable : public ScoreKeeperTest,
                              public ::testing::WithParamInterface<UnwritableCase> { };

// After mending, one append writes both waiting records before the new one, in the order they were
// made.
TEST_P(ScoreKeeperUnwritable, RecordsWaitTheNoticeSaysWhyAndTheyGoInOnceItIsMended)
{
    log = GetParam().spoil(folder_);

    keeper.append("Runde 1");
    keeper.append("Runde 2");

    EXPECT_EQ(keeper.waiting(), (std::vector<std::string> { "Runde 1", "Runde 2" }));
    const std::string notice = keeper.waitingNotice();
    EXPECT_TRUE(notice.starts_with("2 Ergebnisse sind noch nicht gespeichert.\n")) << notice;
    EXPECT_NE(notice.find(GetParam().reason), std::string::npos) << notice;

    log = GetParam().mend(folder_);
    keeper.append("Runde 3");

    EXPECT_TRUE(keeper.waiting().empty());
    EXPECT_EQ(keeper.waitingNotice(), "");
    EXPECT_EQ(recordsIn(log), (std::vector<std::string> { "Runde 1", "Runde 2", "Runde 3" }));
}

// Each test takes its case's name, so the three cases can be told apart in the output.
INSTANTIATE_TEST_SUITE_P(ScoreKeeper, ScoreKeeperUnwritable, ::testing::ValuesIn(unwritableLogs),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.name); });

// With the file at 0444, the child returns 0 only if the record waits and the notice names the
// missing permission. The log's bytes must stay as they were.
TEST_F(ScoreKeeperTest, ALogItMayNotWriteIsSaidSo)
{
    writeBytes(logPath(), "\"alt\"\r\n");
    fs::permissions(logPath(), fs::perms(0444));

    // Permissions bind the superuser only once it has dropped to an ordinary user.
    const int status = testing_support::runAsOrdinaryUser([&] {
        keeper.append("Runde 1");
        const bool told
            = keeper.waitingNotice().find("Das Programm hat keine Berechtigung für sie oder ihren Ordner.")
            != std::string::npos;
        return keeper.waiting().size() == 1 && told ? 0 : 1;
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(bytesOf(logPath()), "\"alt\"\r\n");
}

// The file "datei" blocks the folder, so the append waits. Once it is removed, openForViewer
// writes the waiting record before it reads, so the record comes back among those read and no
// notice is left.
TEST_F(ScoreKeeperTest, OpeningTheViewerWritesTheWaitingRecordsFirst)
{
    log = folder_ / "datei" / "score.txt";
    std::ofstream(folder_ / "datei") << "x";
    keeper.append("Runde 1");
    fs::remove(folder_ / "datei");

    const ViewerReading reading = keeper.openForViewer();

    EXPECT_EQ(reading.records, std::vector<std::string> { "Runde 1" });
    EXPECT_EQ(reading.notice, "");
    EXPECT_TRUE(keeper.waiting().empty());
}

TEST_F(ScoreKeeperTest, AViewerThatCannotReadSaysSoAndCountsTheWaitingRecords)
{
    log = "/proc/mz/score.txt";
    keeper.append("Runde 1");

    const ViewerReading reading = keeper.openForViewer();

    EXPECT_TRUE(reading.records.empty());
    // The notice joins four lines: what failed, the path, the reason, and how many records still
    // wait. The waiting record is kept.
    EXPECT_EQ(reading.notice,
        "Die Leistungen können nicht gelesen werden.\n"
        "Ergebnisdatei: /proc/mz/score.txt\n"
        "Ihr Ordner fehlt und lässt sich nicht anlegen.\n"
        "Ein Ergebnis ist noch nicht gespeichert.");
    EXPECT_EQ(keeper.waiting(), std::vector<std::string> { "Runde 1" });
}

TEST_F(ScoreKeeperTest, ARetryAtTheEndWritesWhatWaits)
{
    log = "/proc/mz/score.txt";
    keeper.append("Runde 1");
    // While the path is unwritable, retry returns false and lostNotice is set. Both clear once a
    // retry succeeds.
    EXPECT_FALSE(keeper.retry());
    EXPECT_NE(keeper.lostNotice(), "");

    log = logPath();

    EXPECT_TRUE(keeper.retry());
    EXPECT_EQ(keeper.lostNotice(), "");
    EXPECT_EQ(recordsIn(logPath()), std::vector<std::string> { "Runde 1" });
}

// A cut that fails for another reason (here a folder at 0555, where the cut's journal cannot be
// made beside an archive that may be written) is told once too, and the log stays whole.
TEST_F(ScoreKeeperTest, ACutThatFailsIsToldOnceInGerman)
{
    // 452 records make the viewer try a cut. The log and the archive stay writable, so only the
    // folder at 0555 stops the cut.
    const std::vector<std::string> records = testing_support::numberedRecords(452);
    testing_support::writeLogOf(logPath(), records);
    testing_support::writeLogOf(folder_ / "scorearchiv.txt", { "alt" });
    fs::permissions(logPath(), fs::perms(0666));
    fs::permissions(folder_ / "scorearchiv.txt", fs::perms(0666));
    fs::permissions(folder_, fs::perms(0555));
    // The path between the two expected parts depends on the temporary folder, so only its leading
    // slash is matched.
    const std::string before = "Die Ergebnisdatei konnte nicht gekürzt werden.\nErgebnisdatei: /";
    const std::string after
        = "\nDas Programm hat keine Berechtigung für sie oder ihren Ordner.\nEs geht nichts "
          "verloren. Das Programm versucht es beim nächsten Anzeigen der Leistungen noch einmal.";

    const int status = testing_support::runAsOrdinaryUser([&] {
        const std::string first = keeper.openForViewer().notice;
        const std::string second = keeper.openForViewer().notice;
        if (!first.starts_with(before) || !first.ends_with(after))
            return 1;
        // The child returns 1 if the first notice is wrong and 2 if the second opening repeats it.
        return second.empty() ? 0 : 2;
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(recordsIn(logPath()), records);
    EXPECT_EQ(recordsIn(folder_ / "scorearchiv.txt"), std::vector<std::string> { "alt" });
}

// --- What the pupil is told ------------------------------------------------------------

TEST(LogNotices, WaitingRecordsAreCountedAndTriedAgain)
{
    // The detail text does not appear in the notice; the notice shows only what the problem kind
    // says.
    const LogFailure busy(LogProblem::Busy, "flock: held by another copy");

    EXPECT_EQ(waitingNotice(1, busy, "/srv/punkte/score.txt"),
        "Ein Ergebnis ist noch nicht gespeichert.\n"
        "Ergebnisdatei: /srv/punkte/score.txt\n"
        "Sie ist gerade von einem anderen Programm gesperrt.\n"
        "Das Programm versucht es nach der nächsten Runde, beim Anzeigen der Leistungen und beim Beenden "
        "noch einmal.");
    // From two records on, the count is written as a number and the plural form is used.
    EXPECT_TRUE(
        waitingNotice(3, busy, "score.txt").starts_with("3 Ergebnisse sind noch nicht gespeichert.\n"));
}

TEST(LogNotices, LostRecordsAreShownSoThatTheyCanBeCopiedByHand)
{
    const LogFailure full(LogProblem::NoRoom, "write: No space left on device");

    // Each lost record is printed in full on a line of its own.
    EXPECT_EQ(lostNotice({ "12.12.2026        Addieren (1)  8" }, full, "score.txt"),
        "Ein Ergebnis konnte nicht gespeichert werden und geht beim Beenden verloren:\n"
        "12.12.2026        Addieren (1)  8\n"
        "Ergebnisdatei: score.txt\n"
        "Der Speicherplatz ist voll, oder sie hat die erlaubte Größe erreicht.");

    const std::string many = lostNotice(testing_support::numberedRecords(12), full, "score.txt");
    EXPECT_TRUE(many.starts_with("12 Ergebnisse konnten nicht gespeichert werden und gehen beim Beenden "
                                 "verloren:\nRunde 2\n"))
        << many;
    // Of 12 records, the list names "Runde 2" through "Runde 11" and ends with a count of the 2 it
    // leaves out.
    EXPECT_NE(many.find("Runde 11\n(und 2 ältere)\n"), std::string::npos) << many;
}

TEST(LogNotices, AFailedCutSaysWhichFileAndThatNothingIsLost)
{
    const LogFailure full(LogProblem::NoRoom, "write: No space left on device");

    // With true, the notice blames the archive and names it as Archivdatei. With false, it names
    // the log.
    EXPECT_EQ(cutFailedNotice(CutFailure(full, true, "klasse/scorearchiv.txt")),
        "Die Ergebnisdatei wurde nicht gekürzt, weil ihre älteren Ergebnisse nicht ins Archiv geschrieben "
        "werden können.\n"
        "Archivdatei: klasse/scorearchiv.txt\n"
        "Der Speicherplatz ist voll, oder sie hat die erlaubte Größe erreicht.\n"
        "Es geht nichts verloren. Das Programm versucht es beim nächsten Anzeigen der Leistungen noch "
        "einmal.");
    EXPECT_EQ(cutFailedNotice(CutFailure(full, false, "klasse/score.txt")),
        "Die Ergebnisdatei konnte nicht gekürzt werden.\n"
        "Ergebnisdatei: klasse/score.txt\n"
        "Der Speicherplatz ist voll, oder sie hat die erlaubte Größe erreicht.\n"
        "Es geht nichts verloren. Das Programm versucht es beim nächsten Anzeigen der Leistungen noch "
        "einmal.");
}

// The escape byte must not reach the notice. It appears spelled out, and the 200-letter path is
// cut short, ending in "...", before the reason.
TEST(LogNotices, AnOddPathIsShownPrintableAndShort)
{
    const LogFailure failed(LogProblem::Failed, "read: Input/output error");
    const std::string notice
        = unreadableNotice(failed, "/srv/\x1B[2J" + std::string(200, 'a') + "/score.txt");

    EXPECT_EQ(notice.find('\x1B'), std::string::npos) << notice;
    EXPECT_NE(notice.find("Ergebnisdatei: /srv/\\x1B[2Jaaa"), std::string::npos) << notice;
    EXPECT_NE(notice.find("...\nDas System meldet einen Fehler."), std::string::npos) << notice;
}

} // namespace
} // namespace scores
