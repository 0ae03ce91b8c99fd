#include "scores/ScoreLog.h"

#include "AccessList.h"
#include "ChildProcess.h"
#include "Ext4Image.h"
#include "NumberedRecords.h"
#include "Privileges.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

// The score log under faults: a log cut short, a file size limit, copies of the program on one
// machine or several, shared folders, power cuts, stopped copies and odd files at the log's path.
// Whatever happens, no record is lost or changed but by the cut's own rule.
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
using testing_support::writeLogOf;

std::string printed(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += "[" + record + "] ";
    return text;
}

std::vector<std::string> newest(const std::vector<std::string>& records, std::size_t count)
{
    return { records.end() - static_cast<std::ptrdiff_t>(count), records.end() };
}

// --- A log that does not end in a line end ---------------------------------------------

struct UnendedCase {
    const char* name;
    std::string before;
    std::vector<std::string> recordsBefore;
    std::string after;
};

void PrintTo(const UnendedCase& c, std::ostream* out) { *out << c.name; }

class ScoreLogUnendedLog : public ScoreLogFiles, public ::testing::WithParamInterface<UnendedCase> { };

TEST_P(ScoreLogUnendedLog, AppendStartsTheRecordOnALineOfItsOwn)
{
    const UnendedCase& param = GetParam();
    writeBytes(logPath(), param.before);

    ASSERT_TRUE(appendScoreRecords(logPath(), { "neu" }));

    std::vector<std::string> expected = param.recordsBefore;
    expected.push_back("neu");
    EXPECT_EQ(recordsIn(logPath()), expected);
    EXPECT_EQ(bytesOf(logPath()), param.after);
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogUnendedLog,
    ::testing::Values(
        UnendedCase { "quotedRecordCutBeforeItsLineEnd", "\"a\"", { "a" }, "\"a\"\r\n\"neu\"\r\n" },
        UnendedCase { "recordCutInsideItsQuotes", "\"a", { "a" }, "\"a\r\n\"neu\"\r\n" },
        UnendedCase { "loneCarriageReturns", "\"a\"\r\"c\"\r", { "a", "c" }, "\"a\"\r\"c\"\r\"neu\"\r\n" },
        UnendedCase { "cutBetweenCrAndLf", "\"a\"\r\n\"b\"\r", { "a", "b" }, "\"a\"\r\n\"b\"\r\"neu\"\r\n" },
        UnendedCase { "lineFeedOnly", "\"a\"\n", { "a" }, "\"a\"\n\"neu\"\r\n" },
        UnendedCase { "wholeLine", "\"a\"\r\n", { "a" }, "\"a\"\r\n\"neu\"\r\n" },
        UnendedCase { "empty", "", {}, "\"neu\"\r\n" }),
    [](const ::testing::TestParamInfo<UnendedCase>& info) { return std::string(info.param.name); });

// --- A file size limit -----------------------------------------------------------------

class ScoreLogFileSizeLimit : public ScoreLogFiles, public ::testing::WithParamInterface<std::string> { };

// An account policy may limit the size of files (prlimit --fsize). A record that crosses the
// limit raises SIGXFSZ, which would end the program with a torn line in the log; the program's
// start-up ignores it, so the write fails and the append cuts the log back.
TEST_P(ScoreLogFileSizeLimit, FailedAppendLeavesTheLogAsItWasAndSaysWhy)
{
    const std::string before = GetParam();
    writeBytes(logPath(), before);
    constexpr rlim_t roomLeft = 10;
    constexpr int claimedSuccess = 0;
    constexpr int failedForLackOfRoom = 1;
    constexpr int failedOtherwise = 2;
    constexpr int noLimit = 3;

    const int status = testing_support::runInChildProcess([&] {
        ignoreFileSizeSignal();
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = before.size() + roomLeft;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return noLimit;
        const LogOutcome outcome = appendScoreRecords(logPath(), { std::string(4096, 'x') });
        if (!outcome.failure)
            return claimedSuccess;
        return outcome.failure->problem() == LogProblem::NoRoom ? failedForLackOfRoom : failedOtherwise;
    });

    EXPECT_NE(status, endedBySignal) << "killed by SIGXFSZ";
    EXPECT_EQ(status, failedForLackOfRoom);
    EXPECT_EQ(bytesOf(logPath()), before);
    ASSERT_TRUE(appendScoreRecords(logPath(), { "neu" }));
    EXPECT_EQ(recordsIn(logPath()), (std::vector<std::string> { "a", "neu" }));
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogFileSizeLimit, ::testing::Values("\"a\"\r\n", "\"a\""),
    [](const ::testing::TestParamInfo<std::string>& info) {
        return std::string(info.index == 0 ? "logEndingInALineEnd" : "logCutShort");
    });

// --- Several copies of the program at once ---------------------------------------------

// The records one copy wrote, as their numbers in the order the log holds them.
std::vector<int> numbersWrittenBy(const std::vector<std::string>& records, const std::string& copy)
{
    std::vector<int> numbers;
    for (const std::string& record : records) {
        if (record.starts_with(copy + " "))
            numbers.push_back(std::stoi(record.substr(copy.size() + 1)));
    }
    return numbers;
}

// Each copy's records in the log follow each other without a gap: a cut keeps the newest
// records, so only one that lost a record appended meanwhile leaves a hole.
bool isUnbroken(const std::vector<int>& numbers)
{
    return std::adjacent_find(numbers.begin(), numbers.end(), [](int earlier, int later) {
        return later != earlier + 1;
    }) == numbers.end();
}

// Two copies append while two others cut, the appending ones and the cutting ones each
// reaching the log through a path of their own and, perhaps, as another user. The log lies in
// memory where the system offers it: a thousand synced appends on a disk would take seconds,
// and the copies' turns are what is tested here.
class ScoreLogCopies : public ScoreLogFiles {
protected:
    static constexpr int recordsPerCopy = 1000;
    static constexpr int sawAHole = 255;
    static constexpr int appendFailed = 254;
    // The test is about turns, not about patience: a busy machine may hold a copy up.
    static constexpr std::chrono::milliseconds generousPatience { 30'000 };
    static inline const std::vector<std::string> writers = { "A", "B" };

    fs::path baseFolder() const override
    {
        std::error_code error;
        return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    }

    static bool unbroken(const std::vector<std::string>& records)
    {
        return std::all_of(writers.begin(), writers.end(),
            [&](const std::string& copy) { return isUnbroken(numbersWrittenBy(records, copy)); });
    }

    // Cuts made so far, one byte each in a file beside the folder, as child processes count them.
    fs::path cutCount() const { return folder_.string() + "-cuts"; }
    std::uintmax_t cutsSoFar() const
    {
        std::error_code missing;
        const std::uintmax_t cuts = fs::file_size(cutCount(), missing);
        return missing ? 0 : cuts;
    }
    // Waits for the cutters, so that cuts happen while records are appended however busy the
    // machine is. The limit only guards against a hang.
    void waitForCuts(std::uintmax_t cuts) const
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (cutsSoFar() < cuts && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Runs the copies and returns 0, or what went wrong; the child processes run any test
    // code only through their exit status, so this also works inside a child of its own. Each
    // writer waits for a first cut halfway, and the copies stop only after a second one.
    int runCopies(
        const fs::path& writersLog, const fs::path& cuttersLog, std::optional<Account> writerAccount) const
    {
        const fs::path stop = folder_.string() + "-stop";
        auto write = [&](const std::string& copy) {
            return [&, copy] {
                for (int number = 0; number < recordsPerCopy; ++number) {
                    if (number == recordsPerCopy / 2)
                        waitForCuts(1);
                    if (!appendScoreRecords(
                            writersLog, { copy + " " + std::to_string(number) }, generousPatience))
                        return appendFailed;
                }
                return 0;
            };
        };
        auto startWriter = [&](const std::string& copy) {
            return writerAccount ? testing_support::startChildAs(*writerAccount, write(copy))
                                 : testing_support::startChildProcess(write(copy));
        };
        // Each cutter checks every log it reads, so a lost record is caught at the next cut
        // and not only when it is still among the newest at the end.
        auto startCutter = [&] {
            return testing_support::startChildProcess([&] {
                while (!fs::exists(stop)) {
                    const std::vector<std::string> records
                        = readAndCutScoreLog(cuttersLog, generousPatience).records;
                    if (!unbroken(records))
                        return sawAHole;
                    if (firstRecordKeptByCut(records.size()))
                        std::ofstream(cutCount(), std::ios::app) << '.';
                }
                return 0;
            });
        };

        fs::remove(cutCount());
        const std::vector<pid_t> writing = { startWriter(writers[0]), startWriter(writers[1]) };
        const std::vector<pid_t> cutting = { startCutter(), startCutter() };
        int outcome = 0;
        for (const pid_t writer : writing) {
            if (const int status = testing_support::exitStatusOf(writer); status != 0)
                outcome = status;
        }
        waitForCuts(2);
        writeBytes(stop, "");
        for (const pid_t cutter : cutting) {
            const int status = testing_support::exitStatusOf(cutter);
            if (status != 0)
                outcome = sawAHole;
        }
        fs::remove(stop);
        constexpr int tooFewCuts = 253;
        const bool cutTwice = cutsSoFar() >= 2;
        fs::remove(cutCount());
        return outcome != 0 ? outcome : (cutTwice ? 0 : tooFewCuts);
    }

    void expectEveryRecordTheCutKeeps() const
    {
        const std::vector<std::string> records = recordsIn(logPath());
        EXPECT_GE(records.size(), 201u);
        std::size_t recognised = 0;
        for (const std::string& copy : writers) {
            const std::vector<int> numbers = numbersWrittenBy(records, copy);
            recognised += numbers.size();
            EXPECT_TRUE(isUnbroken(numbers)) << copy << ": " << printed(records);
            EXPECT_TRUE(numbers.empty() || numbers.back() == recordsPerCopy - 1)
                << copy << ": " << printed(records);
        }
        EXPECT_EQ(recognised, records.size()) << "no damaged line: " << printed(records);
        EXPECT_EQ(folderEntries(), (std::vector<std::string> { "score.txt", "scorearchiv.txt" }))
            << "no replacement left behind";
        // What the cuts dropped is in the archive: every record once, in each copy's order.
        const std::vector<std::string> history = readScoreHistory(logPath()).records;
        EXPECT_EQ(history.size(), writers.size() * recordsPerCopy);
        for (const std::string& copy : writers) {
            const std::vector<int> numbers = numbersWrittenBy(history, copy);
            EXPECT_TRUE(isUnbroken(numbers) && numbers.size() == recordsPerCopy && numbers.front() == 0)
                << copy << ": " << printed(numbers.size() < 20 ? history : newest(history, 20));
        }
    }

    static std::string explained(int status)
    {
        switch (status) {
        case 0:
            return "no record lost";
        case sawAHole:
            return "a cut found a record missing";
        case appendFailed:
            return "an append failed";
        case 124:
            return "a copy could not become another user";
        default:
            return "too few cuts while the copies appended (or status " + std::to_string(status) + ")";
        }
    }
};

TEST_F(ScoreLogCopies, TwoAppendingWhileTwoCutLoseNoRecordTheCutKeeps)
{
    writeBytes(logPath(), "");

    const int status = runCopies(logPath(), logPath(), std::nullopt);

    EXPECT_EQ(status, 0) << explained(status);
    expectEveryRecordTheCutKeeps();
}

// A copy that may write into the log's folder but not list it (mode 0733) cannot open the
// folder; it must still take its turn, or a cut drops the records it appends meanwhile.
TEST_F(ScoreLogCopies, ACopyThatCannotReadTheFolderStillTakesItsTurn)
{
    writeBytes(logPath(), "");
    fs::permissions(logPath(), fs::perms(0666));
    // The superuser reads every folder; it writes as nobody. Anyone else cannot read a
    // folder of its own at mode 0333, whichever copy it is.
    const std::optional<Account> writer
        = isSuperuser() ? std::optional(testing_support::nobody) : std::nullopt;
    fs::permissions(folder_, fs::perms(isSuperuser() ? 0733 : 0333));

    const int status = runCopies(logPath(), logPath(), writer);

    fs::permissions(folder_, fs::perms(0755));
    EXPECT_EQ(status, 0) << explained(status);
    expectEveryRecordTheCutKeeps();
}

// Copies on two machines reach one log through two mounts of the server's folder. Here two
// paths lead to one file: a second mount of the folder (bind mount) where the superuser may
// make one in a mount namespace of the test's own, a symbolically linked folder otherwise.
TEST_F(ScoreLogCopies, CopiesReachingTheLogThroughTwoPathsTakeTurns)
{
    writeBytes(logPath(), "");
    const fs::path second = folder_.string() + "-second";
    fs::create_directory(second);
    bool bindMounted = false;
    const int status = testing_support::runInChildProcess([&] {
        const bool mounted = ::unshare(CLONE_NEWNS) == 0
            && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && ::mount(folder_.c_str(), second.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (!mounted) {
            fs::remove(second);
            fs::create_directory_symlink(folder_, second);
        }
        const int outcome = runCopies(logPath(), second / "score.txt", std::nullopt);
        return outcome == 0 && mounted ? 1 : outcome;
    });
    bindMounted = status == 1;
    std::error_code ignored;
    fs::remove(second, ignored);

    std::cout << "two paths: " << (bindMounted ? "bind mount" : "symbolically linked folder") << '\n';
    EXPECT_TRUE(status == 0 || status == 1) << explained(status);
    expectEveryRecordTheCutKeeps();
}

// --- The lock never holds up the window -------------------------------------------------

// Another copy holds the lock: one that was stopped (SIGSTOP, a suspended session) or one
// that simply keeps it. The round's record waits and goes in with the next one, in its place.
struct LockHolderCase {
    const char* name;
    bool stopped;
};

void PrintTo(const LockHolderCase& c, std::ostream* out) { *out << c.name; }

class ScoreLogHeldLock : public ScoreLogFiles, public ::testing::WithParamInterface<LockHolderCase> { };

TEST_P(ScoreLogHeldLock, HoldsUpAnAppendNoLongerThanThePatienceAndLosesNothing)
{
    writeBytes(logPath(), "\"alt\"\r\n");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = testing_support::startChildProcess([&] {
        const std::optional<LockedLog> held
            = LockedLog::open(logPath(), LockedLog::Use::Append, lockPatience);
        if (::write(ready[1], "x", 1) != 1)
            return 1;
        if (GetParam().stopped)
            ::raise(SIGSTOP);
        for (;;)
            ::pause();
    });
    ASSERT_TRUE(testing_support::childSaidReady(ready));
    enum Outcome { fine, heldUp, lost, notTold, writtenWhileLocked, notWrittenLater, wrongOrder };

    // In a child of its own, so that the test ends should an append wait for ever.
    const pid_t copy = testing_support::startChildProcess([&] {
        std::filesystem::path log = logPath();
        ScoreKeeper keeper(log); // with the program's patience
        keeper.append("Runde 1");
        if (keeper.waiting() != std::vector<std::string> { "Runde 1" })
            return lost;
        if (keeper.waitingNotice().find("gesperrt") == std::string::npos)
            return notTold;
        if (bytesOf(logPath()) != "\"alt\"\r\n")
            return writtenWhileLocked;
        ::kill(holder, SIGKILL);
        keeper.append("Runde 2");
        if (!keeper.waiting().empty())
            return notWrittenLater;
        return bytesOf(logPath()) == "\"alt\"\r\n\"Runde 1\"\r\n\"Runde 2\"\r\n" ? fine : wrongOrder;
    });
    const int status = testing_support::exitStatusWithin(copy, std::chrono::seconds(10));
    ::kill(holder, SIGKILL);
    testing_support::exitStatusOf(holder);

    EXPECT_NE(status, testing_support::stillRunning) << "held up";
    EXPECT_EQ(status, fine) << "see Outcome: " << status;
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogHeldLock,
    ::testing::Values(LockHolderCase { "stoppedCopy", true }, LockHolderCase { "runningCopy", false }),
    [](const ::testing::TestParamInfo<LockHolderCase>& info) { return std::string(info.param.name); });

// Anyone who may read the folder can lock it (flock -x DIR): that must not hold up the log.
// A copy that waits for the lock waits in the kernel's queue for it, not in pauses between
// tries in which another copy could take it again: while it waits, its thread sits in flock.
TEST_F(ScoreLogFiles, ACopyWaitingForTheLockWaitsInTheKernelsQueue)
{
    writeBytes(logPath(), "");
    const int holder = ::open(logPath().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const pid_t waiter = testing_support::startChildProcess(
        [&] { return appendScoreRecords(logPath(), { "wartet" }, std::chrono::seconds(30)) ? 0 : 1; });

    // What the waiter's thread is in, as the system shows it: the number of its system call.
    long call = -1;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (call != SYS_flock && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream("/proc/" + std::to_string(waiter) + "/syscall") >> call;
    }
    ::flock(holder, LOCK_UN);
    ::close(holder);

    EXPECT_EQ(call, SYS_flock);
    EXPECT_EQ(testing_support::exitStatusWithin(waiter, std::chrono::seconds(30)), 0);
    EXPECT_EQ(recordsIn(logPath()), std::vector<std::string> { "wartet" });
}

TEST_F(ScoreLogFiles, ALockOnTheFolderHoldsNothingUp)
{
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);

    EXPECT_TRUE(appendScoreRecords(logPath(), { "neu" }, std::chrono::milliseconds(0)));
    EXPECT_FALSE(readAndCutScoreLog(logPath(), std::chrono::milliseconds(0)).failure);

    ::close(folder);
    EXPECT_EQ(recordsIn(logPath()), std::vector<std::string> { "neu" });
}

// --- What the cut keeps of the file ----------------------------------------------------

class ScoreLogCutKeepsTheMode : public ScoreLogFiles, public ::testing::WithParamInterface<fs::perms> { };

TEST_P(ScoreLogCutKeepsTheMode, OfTheLogItReplaces)
{
    const std::vector<std::string> records = numberedRecords(452);
    writeLogOf(logPath(), records);
    fs::permissions(logPath(), GetParam());

    readAndCutScoreLog(logPath());

    EXPECT_EQ(fs::status(logPath()).permissions(), GetParam());
    EXPECT_EQ(recordsIn(logPath()), newest(records, 201));
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogCutKeepsTheMode,
    ::testing::Values(fs::perms(0444), fs::perms(0600), fs::perms(0640), fs::perms(0664)),
    [](const ::testing::TestParamInfo<fs::perms>& info) {
        return "mode" + std::to_string(static_cast<int>(info.param));
    });

// Lines the program did not write (edited by hand, from another tool) are kept as they are.
TEST_F(ScoreLogFiles, TheCutCopiesTheLinesItKeepsByteForByte)
{
    const std::string foreignLines = "\"a\",\"b\",3,\"c\"\r\n"
                                     "\"x\" trailing text\r\n"
                                     "\"f2 \"inner\" quotes\"\r\n"
                                     "  \"indented\"\r\n"
                                     "unquoted, with comma\r\n"
                                     "\"line feed only\"\n"
                                     "\"lone carriage return\"\r"
                                     "\r\n   \r\n"
                                     "\"K\xFCrzen \x80\"\r\n";
    constexpr int foreignRecords = 8;
    const std::vector<std::string> older = numberedRecords(300);
    const std::vector<std::string> newer = newest(numberedRecords(1000), 201 - foreignRecords - 1);
    const std::string unended = "\"last, without a line end\"";
    writeBytes(logPath(), logText(older) + foreignLines + logText(newer) + unended);

    ASSERT_EQ(readAndCutScoreLog(logPath()).records.size(), 300u + 201u);

    EXPECT_EQ(bytesOf(logPath()), foreignLines + logText(newer) + unended);
}

// A log shared by a group of accounts (owner 1000, group 100, mode 0664), and through an access
// list, stays shared after a cut by a member who does not own it.
class ScoreLogSharedLog : public ScoreLogFiles {
protected:
    static constexpr uid_t owner = 1000;
    static constexpr gid_t pupils = 100;
    static inline const Account cuttingMember { 1001, 1001, { pupils } };
    static inline const Account otherMember { 1002, 1002, { pupils } };
    static inline const Account listedUser { 1003, 1003, {} };
    static constexpr char accessList[] = "system.posix_acl_access";
    static constexpr char purpose[] = "user.zweck";

    static std::string attribute(const fs::path& file, const char* name)
    {
        return testing_support::extendedAttribute(file, name);
    }

    // Why the test cannot run here (the file system keeps no access lists or no extended
    // attributes of users); empty when the log is shared.
    std::string shareTheLog(const std::vector<std::string>& records)
    {
        writeLogOf(logPath(), records);
        fs::permissions(folder_, fs::perms(0777)); // any member may make the cut's journal
        EXPECT_EQ(::chown(logPath().c_str(), owner, pupils), 0);
        fs::permissions(logPath(), fs::perms(0664));
        const std::string list = testing_support::accessListGranting(listedUser.user);
        if (::setxattr(logPath().c_str(), accessList, list.data(), list.size(), 0) != 0)
            return "the file system of " + folder_.string() + " keeps no access lists";
        if (::setxattr(logPath().c_str(), purpose, "Punkte", 6, 0) != 0)
            return "the file system of " + folder_.string() + " keeps no extended attributes of users";
        return {};
    }

    static int append(const fs::path& log, const std::string& record)
    {
        return appendScoreRecords(log, { record }) ? 0 : 1;
    }
};

// The cut keeps the log the file it was: its owner (a member cuts the log another member owns),
// group, mode, access list and other attributes, and every account that wrote it before writes
// it after.
TEST_F(ScoreLogSharedLog, ACutByAMemberKeepsTheFileItsOwnerGroupModeAndAccessList)
{
    if (!isSuperuser())
        GTEST_SKIP() << needsTheSuperuser;
    const std::vector<std::string> records = numberedRecords(452);
    if (const std::string unsupported = shareTheLog(records); !unsupported.empty())
        GTEST_SKIP() << unsupported;
    const std::string listBefore = attribute(logPath(), accessList);
    struct stat before = {};
    ASSERT_EQ(::stat(logPath().c_str(), &before), 0);

    EXPECT_EQ(runAs(cuttingMember, [&] { return readAndCutScoreLog(logPath()).failure ? 1 : 0; }), 0);

    struct stat cut = {};
    ASSERT_EQ(::stat(logPath().c_str(), &cut), 0);
    EXPECT_EQ(recordsIn(logPath()), newest(records, 201)) << "cut";
    EXPECT_EQ(cut.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(cut.st_uid, owner);
    EXPECT_EQ(cut.st_gid, pupils);
    EXPECT_EQ(cut.st_mode & 07777, 0664u);
    EXPECT_EQ(attribute(logPath(), accessList), listBefore);
    EXPECT_EQ(attribute(logPath(), purpose), "Punkte");
    EXPECT_EQ(runAs(otherMember, [&] { return append(logPath(), "von 1002"); }), 0) << "a member writes it";
    EXPECT_EQ(runAs(listedUser, [&] { return append(logPath(), "von 1003"); }), 0) << "the listed user too";
    EXPECT_EQ(recordsIn(logPath()).back(), "von 1003");
}

// The user of the access list may write the log but, outside the group, cannot give the cut's
// journal or the archive the log's group: they would lock the group out, so no cut is made.
TEST_F(ScoreLogSharedLog, ACutThatWouldLoseTheGroupIsNotMade)
{
    if (!isSuperuser())
        GTEST_SKIP() << needsTheSuperuser;
    if (const std::string unsupported = shareTheLog(numberedRecords(452)); !unsupported.empty())
        GTEST_SKIP() << unsupported;
    const std::string before = bytesOf(logPath());

    EXPECT_EQ(
        runAs(listedUser, [&] { return readAndCutScoreLog(logPath()).records.size() == 452 ? 0 : 1; }), 0)
        << "read all the same";

    EXPECT_EQ(bytesOf(logPath()), before);
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "score.txt" });
}

// --- A copy killed during a cut --------------------------------------------------------

// The cut's journal holds the kept lines and carries the log's access before it holds any; a
// copy killed while writing it leaves it behind, with the log whole, and the next cut clears it
// away. A new log an older copy was writing when it was killed goes first.
TEST_F(ScoreLogFiles, ACopyKilledDuringACutExposesNothingAndItsLeftoverIsCleared)
{
    const std::vector<std::string> records = numberedRecords(452);
    writeLogOf(logPath(), records);
    fs::permissions(logPath(), fs::perms(0640));
    const std::string before = bytesOf(logPath());
    writeBytes(folder_ / "score.txt.bak", "kept");
    writeBytes(folder_ / "score.txt.12-x.tmp", "kept");
    writeBytes(folder_ / "score.txt.4711-3.tmp", "left by an older copy");

    // A file size limit below the journal's size kills the copy in the middle of writing it:
    // without the program's start-up, SIGXFSZ ends the process.
    const int status = testing_support::runInChildProcess([&] {
        const rlimit noCore { 0, 0 };
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit smallFiles { 100, 100 };
        ::setrlimit(RLIMIT_FSIZE, &smallFiles);
        readAndCutScoreLog(logPath());
        return 0;
    });
    ASSERT_EQ(status, endedBySignal);
    EXPECT_EQ(folderEntries(),
        (std::vector<std::string> { "score.txt", "score.txt.12-x.tmp", "score.txt.bak", "scorearchiv.txt",
            "scorearchiv.txt.journal" }))
        << "what an older copy left is cleared before the cut";
    EXPECT_EQ(fs::status(folder_ / "scorearchiv.txt.journal").permissions(), fs::perms(0640));
    EXPECT_EQ(bytesOf(logPath()), before);
    EXPECT_EQ(readScoreHistory(logPath()).records, records);

    readAndCutScoreLog(logPath());

    EXPECT_EQ(folderEntries(),
        (std::vector<std::string> { "score.txt", "score.txt.12-x.tmp", "score.txt.bak", "scorearchiv.txt" }));
    EXPECT_EQ(recordsIn(logPath()), newest(records, 201));
    EXPECT_EQ(readScoreHistory(logPath()).records, records);
}

// --- A power cut -----------------------------------------------------------------------

// A cut and three appends, and the disk is copied at once, as a power cut leaves it: the copy
// must hold the cut log and the three records. The log lies on an ext4 file system in an
// image file mounted through a loop device; the image file holds what reached the "disk".
TEST_F(ScoreLogFiles, WhatWasReportedWrittenSurvivesAPowerCut)
{
    if (!isSuperuser())
        GTEST_SKIP() << needsTheSuperuser;
    std::optional<testing_support::Ext4Image> disk = testing_support::Ext4Image::make(folder_ / "disk.img");
    if (!disk)
        GTEST_SKIP() << "no loop device or mkfs.ext4: " << testing_support::Ext4Image::lastProblem();
    const fs::path log = disk->mountPoint() / "score.txt";
    const std::vector<std::string> records = numberedRecords(452);
    writeLogOf(log, records);

    ASSERT_FALSE(readAndCutScoreLog(log).failure);
    const std::vector<std::string> appended = { "neu 1", "neu 2", "neu 3" };
    for (const std::string& record : appended)
        ASSERT_TRUE(appendScoreRecords(log, { record }));
    const fs::path copy = folder_ / "after-the-power-cut.img";
    fs::copy_file(disk->image(), copy);
    const std::optional<testing_support::Ext4Image> restarted = testing_support::Ext4Image::mount(copy);
    ASSERT_TRUE(restarted) << testing_support::Ext4Image::lastProblem();

    std::vector<std::string> expected = newest(records, 201);
    expected.insert(expected.end(), appended.begin(), appended.end());
    const fs::path logAfter = restarted->mountPoint() / "score.txt";
    const std::vector<std::string> recordsAfter = recordsIn(logAfter);
    EXPECT_TRUE(bytesOf(logAfter) == logText(expected))
        << recordsAfter.size() << " records, the last four: "
        << printed(newest(recordsAfter, std::min<std::size_t>(4, recordsAfter.size())));
}

// --- A sync and its undo that both fail --------------------------------------------------

// The disk reports an error on the sync (EIO), and the log cannot be cut back either: the record
// stands in the log, and must not go in a second time. The system calls fail through a seccomp
// filter in a child process, as a failing disk makes them fail.
TEST_F(ScoreLogFiles, ARecordIsNotWrittenTwiceWhenItsUndoFails)
{
    const int status = testing_support::runInChildProcess([&] {
        sock_filter instructions[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fdatasync, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ftruncate, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog filter { static_cast<unsigned short>(std::size(instructions)), instructions };
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
            || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
            return 77;
        const fs::path log = logPath();
        ScoreKeeper keeper(log);
        keeper.append("Runde 1");
        keeper.append("Runde 2");
        return keeper.waiting().empty() ? 0 : 1;
    });
    if (status == 77)
        GTEST_SKIP() << "no seccomp filter";

    EXPECT_EQ(status, 0);
    EXPECT_EQ(recordsIn(logPath()), (std::vector<std::string> { "Runde 1", "Runde 2" }));
}

// --- A read-only mount ---------------------------------------------------------------------

// A class folder shared read-only (a server's share mounted so, or a bind mount): the viewer
// shows the log, says nothing is wrong, and cuts nothing.
TEST_F(ScoreLogFiles, ALogOnAReadOnlyMountIsShownAndNotCut)
{
    if (!isSuperuser())
        GTEST_SKIP() << needsTheSuperuser;
    const std::vector<std::string> records = numberedRecords(452);
    writeLogOf(logPath(), records);
    const fs::path readOnly = folder_.string() + "-readonly";
    fs::create_directory(readOnly);
    constexpr int noMount = 77;

    const int status = testing_support::runInChildProcess([&] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount(folder_.c_str(), readOnly.c_str(), nullptr, MS_BIND, nullptr) != 0
            || ::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return noMount;
        const fs::path log = readOnly / "score.txt";
        ScoreKeeper keeper(log);
        const ViewerReading reading = keeper.openForViewer();
        if (reading.records != records)
            return 1;
        return reading.notice.empty() ? 0 : 2;
    });
    std::error_code ignored;
    fs::remove(readOnly, ignored);

    if (status == noMount)
        GTEST_SKIP() << "no mount namespace of the test's own";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bytesOf(logPath()), logText(records)) << "not cut";
}

// --- Odd files at the log's path -------------------------------------------------------

struct OddFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> isStillThere;
};

struct LogOperation {
    const char* name;
    // Whether the operation claims to have done its work (or read any record).
    std::function<bool(const fs::path&)> run;
};

const OddFile oddFiles[] = {
    { "fifo", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
        [](const fs::path& path) { return fs::is_fifo(path); } },
    { "linkToDevice", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
        [](const fs::path& path) { return fs::is_character_file(path); } },
    { "folder",
        [](const fs::path& path) {
            fs::create_directory(path);
            std::ofstream(path / "inside") << "kept";
        },
        [](const fs::path& path) { return fs::is_directory(path) && fs::exists(path / "inside"); } },
};

const LogOperation logOperations[] = {
    { "ensure", [](const fs::path& path) { return ensureScoreLog(path); } },
    { "append", [](const fs::path& path) { return static_cast<bool>(appendScoreRecords(path, { "neu" })); } },
    { "read", [](const fs::path& path) { return !readScoreRecords(path, recordsTheViewerReads).failure; } },
    { "readAndCut", [](const fs::path& path) { return !readAndCutScoreLog(path).failure; } },
};

using OddFileCase = std::tuple<OddFile, LogOperation>;

class ScoreLogOddFile : public ScoreLogFiles, public ::testing::WithParamInterface<OddFileCase> { };

TEST_P(ScoreLogOddFile, IsSkippedWithOneLineAndNeverWaitedOn)
{
    const auto& [oddFile, operation] = GetParam();
    oddFile.make(logPath());
    ASSERT_TRUE(oddFile.isStillThere(logPath()));

    ::testing::internal::CaptureStderr();
    const pid_t child = testing_support::startChildProcess([&] { return operation.run(logPath()) ? 1 : 0; });
    const int status = testing_support::exitStatusWithin(child, std::chrono::seconds(10));
    const std::string reported = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(status, testing_support::stillRunning) << "blocked";
    EXPECT_EQ(status, 0) << "claimed success";
    EXPECT_EQ(reported, "score log: skipped " + logPath().string() + ": not a regular file\n");
    EXPECT_TRUE(oddFile.isStillThere(logPath()));
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "score.txt" });
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogOddFile,
    ::testing::Combine(::testing::ValuesIn(oddFiles), ::testing::ValuesIn(logOperations)),
    [](const ::testing::TestParamInfo<OddFileCase>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_F(ScoreLogFiles, ALinkedLogIsCutWhereTheLinkPointsAndStaysLinked)
{
    const fs::path target = folder_ / "elsewhere" / "punkte.txt";
    const std::vector<std::string> records = numberedRecords(452);
    writeLogOf(target, records);
    fs::create_symlink(fs::path("elsewhere") / "punkte.txt", logPath());

    EXPECT_EQ(readAndCutScoreLog(logPath()).records, records);
    ASSERT_TRUE(appendScoreRecords(logPath(), { "neu" }));

    EXPECT_TRUE(fs::is_symlink(logPath()));
    std::vector<std::string> expected = newest(records, 201);
    expected.push_back("neu");
    EXPECT_EQ(recordsIn(target), expected);
    EXPECT_EQ(fs::read_symlink(logPath()), fs::path("elsewhere") / "punkte.txt");
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "elsewhere", "score.txt" }));
}

// A log with a second name (a hard link beside it) stays one file: the cut through either name is
// seen through both, and rounds appended through one are read through the other.
TEST_F(ScoreLogFiles, AHardLinkedLogStaysOneFileThroughTheCut)
{
    const fs::path secondName = folder_ / "klasse6a.txt";
    const std::vector<std::string> records = numberedRecords(904);
    writeLogOf(logPath(), { records.begin(), records.begin() + 452 });
    fs::create_hard_link(logPath(), secondName);

    readAndCutScoreLog(logPath());
    ASSERT_TRUE(appendScoreRecords(secondName, { records.begin() + 452, records.end() }));
    readAndCutScoreLog(secondName);
    ASSERT_TRUE(appendScoreRecords(logPath(), { "neu" }));

    EXPECT_EQ(fs::hard_link_count(logPath()), 2u);
    EXPECT_TRUE(fs::equivalent(logPath(), secondName));
    std::vector<std::string> expected = newest(records, 201);
    expected.push_back("neu");
    EXPECT_EQ(recordsIn(logPath()), expected);
    EXPECT_EQ(recordsIn(secondName), expected);
    std::vector<std::string> all = records;
    all.push_back("neu");
    EXPECT_EQ(readScoreHistory(logPath()).records, all) << "the archive beside the first name";
}

// --- Messages --------------------------------------------------------------------------

TEST_F(ScoreLogFiles, ControlBytesInThePathAreEscapedInTheMessage)
{
    writeBytes(folder_ / "plain", "x");
    const fs::path path = folder_ / "plain" / "\x1B]0;Titel\x07\n\xC2\x9B" / "score.txt";

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(appendScoreRecords(path, { "neu" }));
    const std::string reported = ::testing::internal::GetCapturedStderr();

    const std::string shownPath
        = (folder_ / "plain").string() + "/\\x1B]0;Titel\\x07\\x0A\\xC2\\x9B/score.txt";
    EXPECT_NE(reported.find(shownPath), std::string::npos) << reported;
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_FALSE(reported.find('\x1B') != std::string::npos || reported.find('\x07') != std::string::npos)
        << reported;
}

} // namespace
} // namespace scores
