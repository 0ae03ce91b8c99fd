/*
 * Tests the score log's file functions under faults. The cases cover appends to a log with no
 * final line end, and appends that a file size limit cuts off in a child process. They also cover
 * two writer and two cutter child processes on one log at once, a FIFO or a link to a device at
 * the log's path, and cuts of a log with a set mode or reached through a symbolic link. Each case
 * builds its files in the folder ScoreLogFiles provides, then checks the bytes or records left on
 * disk and, where it matters, the single line written to standard error.
 */
#include "drill/ScoreLog.h"

#include "ChildProcess.h"
#include "NumberedRecords.h"
#include "ScoreLogFiles.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The score log under faults: a log cut short, a full disk, several copies of the program at
// once, odd files at the log's path. Whatever happens, no record that was reported written is
// lost, except to the cut's own rule.
namespace drill {
namespace {

namespace fs = std::filesystem;

using testing_support::ScoreLogFiles;

// Joins records into one text for failure messages, each in brackets followed by a blank: { "a",
// "b" } gives "[a] [b] ".
std::string printed(const std::vector<std::string>& records)
{
    std::string text;
    for (const std::string& record : records)
        text += "[" + record + "] ";
    return text;
}

// --- A log that does not end in a line end ---------------------------------------------

struct UnendedCase {
    const char* name;
    // Raw bytes put in the log before the append.
    std::string before;
    // What readScoreRecords must find in those bytes alongside the appended "neu".
    std::vector<std::string> recordsBefore;
    // Exact bytes the log must hold after "neu" is appended.
    std::string after;
};

// Makes gtest print only the case's name, not its control bytes, when a case fails.
void PrintTo(const UnendedCase& c, std::ostream* out) { *out << c.name; }

class ScoreLogUnendedLog : public ScoreLogFiles, public ::testing::WithParamInterface<UnendedCase> { };

// The cases together show the rule: the new record ends in "\r\n", and a "\r\n" goes before it
// only when the log's last byte is neither "\r" nor "\n". A lone "\r" or "\n" already counts as a
// line end, and an empty log gets the record alone.
TEST_P(ScoreLogUnendedLog, AppendStartsTheRecordOnALineOfItsOwn)
{
    const UnendedCase& param = GetParam();
    writeBytes(logPath(), param.before);

    ASSERT_TRUE(appendScoreRecord(logPath(), "neu"));

    std::vector<std::string> expected = param.recordsBefore;
    expected.push_back("neu");
    EXPECT_EQ(readScoreRecords(logPath()), expected);
    EXPECT_EQ(bytesOf(logPath()), param.after);
}

// In recordCutInsideItsQuotes, "\"a" still reads as record a, and the added line end lands right
// after the a, so "neu" starts on its own line.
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

// --- A full disk -----------------------------------------------------------------------

class ScoreLogFullDisk : public ScoreLogFiles, public ::testing::WithParamInterface<std::string> { };

// A file size limit a few bytes above the log's size stands for a disk that fills up in the
// middle of the record: the system takes part of it and then refuses the rest.
TEST_P(ScoreLogFullDisk, FailedAppendLeavesTheLogAsItWasAndSaysSo)
{
    const std::string before = GetParam();
    writeBytes(logPath(), before);
    constexpr rlim_t roomLeft = 10;

    // The limit is set in a child process so it does not hold for the test process. Ignoring
    // SIGXFSZ makes a write past the limit fail with an error instead of ending the child. Exit 2
    // means the system refused the limit. With before = "\"a\"\r\n" (5 bytes) the limit is 15, so
    // a 4096-byte record can only be partly written.
    const int status = testing_support::runInChildProcess([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = before.size() + roomLeft;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return appendScoreRecord(logPath(), std::string(4096, 'x')) ? 0 : 1;
    });

    EXPECT_EQ(status, 1) << "0: the append claimed success; 2: no file size limit";
    // Besides being unchanged byte for byte, the log must still take a later append, which in the
    // cut-short case also closes the "\"a\"" line before "neu".
    EXPECT_EQ(bytesOf(logPath()), before);
    ASSERT_TRUE(appendScoreRecord(logPath(), "neu"));
    EXPECT_EQ(readScoreRecords(logPath()), (std::vector<std::string> { "a", "neu" }));
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogFullDisk, ::testing::Values("\"a\"\r\n", "\"a\""),
    [](const ::testing::TestParamInfo<std::string>& info) {
        // Index 0 is the log ending in "\r\n", index 1 the one cut short.
        return std::string(info.index == 0 ? "logEndingInALineEnd" : "logCutShort");
    });

// --- Several copies of the program at once ---------------------------------------------

// The records one copy wrote, as their numbers in the order the log holds them.
std::vector<int> numbersWrittenBy(const std::vector<std::string>& records, const std::string& copy)
{
    // Takes records that start with the copy name and a blank: for copy "A", "A 12" gives 12,
    // while "AB 3" and "B 7" are skipped.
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
    // Empty and one-element lists count as unbroken; {3, 4, 6} does not, since 6 is not 4 + 1.
    return std::adjacent_find(numbers.begin(), numbers.end(), [](int earlier, int later) {
        return later != earlier + 1;
    }) == numbers.end();
}

TEST_F(ScoreLogFiles, TwoCopiesAppendingWhileTwoCutLoseNoRecordTheCutKeeps)
{
    constexpr int recordsPerCopy = 1000;
    // Exit status a cutter uses when it finds a hole; cut counts stop at mostCountedCuts, so they
    // never reach it.
    constexpr int sawAHole = 255;
    const fs::path stop = folder_ / "stop";
    const std::vector<std::string> writers = { "A", "B" };
    // True when the numbers of both writers in records are unbroken.
    auto unbroken = [&](const std::vector<std::string>& records) {
        return std::all_of(writers.begin(), writers.end(),
            [&](const std::string& copy) { return isUnbroken(numbersWrittenBy(records, copy)); });
    };
    auto startWriter = [&](const std::string& copy) {
        // Each writer appends its 1000 numbered records in order and exits 1 at the first append
        // that reports failure.
        return testing_support::startChildProcess([&, copy] {
            for (int number = 0; number < recordsPerCopy; ++number) {
                if (!appendScoreRecord(logPath(), copy + " " + std::to_string(number)))
                    return 1;
            }
            return 0;
        });
    };
    // Each cutter checks every log it reads, so a lost record is caught at the next cut
    // and not only when it is still among the newest at the end.
    auto startCutter = [&] {
        return testing_support::startChildProcess([&] {
            // Keeps the count small enough for an exit status, which holds only 0 to 255, and
            // below sawAHole.
            constexpr int mostCountedCuts = 100;
            int cuts = 0;
            while (!fs::exists(stop)) {
                const std::vector<std::string> records = readAndCutScoreLog(logPath());
                if (!unbroken(records))
                    return sawAHole;
                // A read counts as a cut only when recordsKeptByCut gives a value for it.
                if (recordsKeptByCut(records))
                    cuts = std::min(cuts + 1, mostCountedCuts);
            }
            return cuts;
        });
    };

    const std::vector<pid_t> writing = { startWriter(writers[0]), startWriter(writers[1]) };
    // The cutters loop until the stop file exists, and that file is written only after both
    // writers have exited.
    const std::vector<pid_t> cutting = { startCutter(), startCutter() };
    for (const pid_t writer : writing)
        EXPECT_EQ(testing_support::exitStatusOf(writer), 0) << "every append reports success";
    writeBytes(stop, "");
    int cuts = 0;
    for (const pid_t cutter : cutting) {
        const int status = testing_support::exitStatusOf(cutter);
        EXPECT_NE(status, sawAHole) << "a cut found a record missing";
        // Negative statuses add nothing to the count.
        cuts += std::max(status, 0);
    }

    EXPECT_GE(cuts, 2) << "the log was cut while the copies appended";
    const std::vector<std::string> records = readScoreRecords(logPath());
    // The log must still hold at least 201 records. Each writer's numbers must be unbroken and end
    // at 999 unless none are left, and every line must belong to A or B.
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
    // stop is removed first so the folder check sees only the log; a file left over from a cut's
    // replacement would show up there.
    fs::remove(stop);
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "score.txt" }) << "no replacement left behind";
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

// Opening a FIFO normally waits for the other end, and reading /dev/zero never reaches an end, so
// either can hang an operation that treats the path as a log. fs::is_character_file follows the
// link to the device.
const OddFile oddFiles[] = {
    { "fifo", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); },
        [](const fs::path& path) { return fs::is_fifo(path); } },
    { "linkToDevice", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); },
        [](const fs::path& path) { return fs::is_character_file(path); } },
};

// run returns true when the operation claims success; for read and readAndCut that means any
// record came back.
const LogOperation logOperations[] = {
    { "ensure", [](const fs::path& path) { return ensureScoreLog(path); } },
    { "append", [](const fs::path& path) { return appendScoreRecord(path, "neu"); } },
    { "read", [](const fs::path& path) { return !readScoreRecords(path).empty(); } },
    { "readAndCut", [](const fs::path& path) { return !readAndCutScoreLog(path).empty(); } },
    { "rewrite", [](const fs::path& path) { return rewriteScoreLog(path, { "neu" }); } },
};

using OddFileCase = std::tuple<OddFile, LogOperation>;

class ScoreLogOddFile : public ScoreLogFiles, public ::testing::WithParamInterface<OddFileCase> { };

TEST_P(ScoreLogOddFile, IsSkippedWithOneLineAndNeverWaitedOn)
{
    const auto& [oddFile, operation] = GetParam();
    oddFile.make(logPath());
    ASSERT_TRUE(oddFile.isStillThere(logPath()));

    ::testing::internal::CaptureStderr();
    // The operation runs in a child process so a hang is stopped after ten seconds; exit 1 means
    // it claimed success.
    const pid_t child = testing_support::startChildProcess([&] { return operation.run(logPath()) ? 1 : 0; });
    const int status = testing_support::exitStatusWithin(child, std::chrono::seconds(10));
    const std::string reported = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(status, testing_support::stillRunning) << "blocked";
    EXPECT_EQ(status, 0) << "claimed success";
    // Exactly one message line naming the path. Afterwards the odd file must still be there and
    // nothing else may have been created.
    EXPECT_EQ(reported, "score log: skipped " + logPath().string() + ": not a regular file\n");
    EXPECT_TRUE(oddFile.isStillThere(logPath()));
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "score.txt" });
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogOddFile,
    ::testing::Combine(::testing::ValuesIn(oddFiles), ::testing::ValuesIn(logOperations)),
    [](const ::testing::TestParamInfo<OddFileCase>& info) {
        // For example "fifo_append".
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// --- What the cut keeps of the file ----------------------------------------------------

class ScoreLogCutKeepsTheMode : public ScoreLogFiles, public ::testing::WithParamInterface<fs::perms> { };

TEST_P(ScoreLogCutKeepsTheMode, OfTheLogItReplaces)
{
    // 452 records, enough that recordsKeptByCut gives a value, which the last check dereferences.
    const std::vector<std::string> records = testing_support::numberedRecords(452);
    ASSERT_TRUE(rewriteScoreLog(logPath(), records));
    fs::permissions(logPath(), GetParam());

    // The cut replaces the log, and the new file must carry the old permission bits, even 0444,
    // where the log itself is read-only.
    readAndCutScoreLog(logPath());

    EXPECT_EQ(fs::status(logPath()).permissions(), GetParam());
    EXPECT_EQ(readScoreRecords(logPath()), *recordsKeptByCut(records));
}

INSTANTIATE_TEST_SUITE_P(ScoreFaults, ScoreLogCutKeepsTheMode,
    ::testing::Values(fs::perms(0444), fs::perms(0600), fs::perms(0640), fs::perms(0664)),
    [](const ::testing::TestParamInfo<fs::perms>& info) {
        // The cast gives the mode in decimal, so fs::perms(0640) is named "mode416".
        return "mode" + std::to_string(static_cast<int>(info.param));
    });

TEST_F(ScoreLogFiles, ALinkedLogIsCutWhereTheLinkPointsAndStaysLinked)
{
    const fs::path target = folder_ / "elsewhere" / "punkte.txt";
    fs::create_directories(target.parent_path());
    const std::vector<std::string> records = testing_support::numberedRecords(452);
    ASSERT_TRUE(rewriteScoreLog(target, records));
    // The link is relative, from the log's folder to elsewhere/punkte.txt.
    fs::create_symlink(fs::path("elsewhere") / "punkte.txt", logPath());

    // readAndCutScoreLog returns all 452 records it read before cutting.
    EXPECT_EQ(readAndCutScoreLog(logPath()), records);
    ASSERT_TRUE(appendScoreRecord(logPath(), "neu"));

    // Both the cut and the append reached the target. The link is neither replaced by a regular
    // file nor changed in its text, and nothing is left beside it.
    EXPECT_TRUE(fs::is_symlink(logPath()));
    std::vector<std::string> expected = *recordsKeptByCut(records);
    expected.push_back("neu");
    EXPECT_EQ(readScoreRecords(target), expected);
    EXPECT_EQ(fs::read_symlink(logPath()), fs::path("elsewhere") / "punkte.txt");
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "elsewhere", "score.txt" }));
}

// --- Messages --------------------------------------------------------------------------

TEST_F(ScoreLogFiles, ControlBytesInThePathAreEscapedInTheMessage)
{
    // "plain" is a regular file, so the path through it cannot exist and the append must fail with
    // a message.
    writeBytes(folder_ / "plain", "x");
    const fs::path path = folder_ / "plain" / "\x1B]0;Titel\x07\n\xC2\x9B" / "score.txt";

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(appendScoreRecord(path, "neu"));
    const std::string reported = ::testing::internal::GetCapturedStderr();

    // Each control byte must appear as a backslash, x and two upper-case hex digits. The newline
    // becomes \x0A, so the message stays one line and carries none of the raw bytes.
    const std::string shownPath
        = (folder_ / "plain").string() + "/\\x1B]0;Titel\\x07\\x0A\\xC2\\x9B/score.txt";
    EXPECT_NE(reported.find(shownPath), std::string::npos) << reported;
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_FALSE(reported.find('\x1B') != std::string::npos || reported.find('\x07') != std::string::npos)
        << reported;
}

} // namespace
} // namespace drill
