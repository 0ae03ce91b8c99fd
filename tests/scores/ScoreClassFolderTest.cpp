#include "scores/ScoreLog.h"

#include "AccessList.h"
#include "ChildProcess.h"
#include "NumberedRecords.h"
#include "Privileges.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <sys/xattr.h>

#include <filesystem>
#include <string>
#include <vector>

// A class folder as a school sets it up: a common group, a setgid folder the group may write,
// pupils whose umask keeps their files to themselves. Whoever starts the log or its archive
// there, the class may write them.
namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::Account;
using testing_support::isSuperuser;
using testing_support::numberedRecords;
using testing_support::recordsIn;
using testing_support::ScoreLogFiles;

mode_t modeOf(const fs::path& file)
{
    struct stat status = {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

struct NewLogCase {
    const char* name;
    mode_t folderMode;
    mode_t umask;
    bool folderOfAnotherGroup; // the folder's group is not the one new files get
    mode_t expected;
};

class ScoreLogNewInAFolder : public ScoreLogFiles, public ::testing::WithParamInterface<NewLogCase> { };

// The log a pupil's first round creates, and the archive its first cut creates, are the group's
// to write where the group may write the folder; elsewhere they keep what the umask leaves.
TEST_P(ScoreLogNewInAFolder, IsWritableForTheFoldersGroupWhateverTheUmask)
{
    const NewLogCase& given = GetParam();
    if (given.folderOfAnotherGroup) {
        if (!isSuperuser())
            GTEST_SKIP() << testing_support::needsTheSuperuser;
        ASSERT_EQ(::chown(folder_.c_str(), static_cast<uid_t>(-1), 100), 0);
    }
    ASSERT_EQ(::chmod(folder_.c_str(), given.folderMode), 0);

    const int status = testing_support::runInChildProcess([&] {
        ::umask(given.umask);
        if (!appendScoreRecords(logPath(), numberedRecords(452)))
            return 1;
        return readAndCutScoreLog(logPath()).cutFailure ? 2 : 0;
    });

    ASSERT_EQ(status, 0);
    EXPECT_EQ(modeOf(logPath()), given.expected) << "the log";
    EXPECT_EQ(modeOf(folder_ / "scorearchiv.txt"), given.expected) << "the archive";
}

// Where no round was played yet, the program's start makes the log: the same rule.
TEST_F(ScoreLogFiles, ALogMadeAtTheStartInAClassFolderIsTheGroupsToWrite)
{
    ASSERT_EQ(::chmod(folder_.c_str(), 02770), 0);

    const int status = testing_support::runInChildProcess([&] {
        ::umask(022);
        return ensureScoreLog(logPath()) ? 0 : 1;
    });

    ASSERT_EQ(status, 0);
    EXPECT_EQ(modeOf(logPath()), 0664u);
}

INSTANTIATE_TEST_SUITE_P(ScoreClassFolder, ScoreLogNewInAFolder,
    ::testing::Values(NewLogCase { "setgidClassFolder", 02775, 022, false, 0664 },
        NewLogCase { "groupWritableFolder", 0775, 022, false, 0664 },
        NewLogCase { "strictUmask", 02770, 077, false, 0660 },
        NewLogCase { "privateFolder", 0755, 022, false, 0644 },
        NewLogCase { "privateFolderStrictUmask", 0700, 077, false, 0600 },
        NewLogCase { "folderOfAnotherGroupWithoutSetgid", 0775, 022, true, 0644 }),
    [](const ::testing::TestParamInfo<NewLogCase>& info) { return std::string(info.param.name); });

// Two pupils' accounts in the class's group (each with a group of its own besides), the class
// folder set up as the README says (setgid, the group may write it), each pupil with the umask
// 022. Once with the group alone, once with a named access list entry for the second pupil
// besides: the log keeps its owner and every round lands, before and after a cut by either.
class ScoreLogTwoPupils : public ScoreLogFiles, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr gid_t schoolClass = 2300;
    static inline const Account first { 2301, 2301, { schoolClass } };
    static inline const Account second { 2302, 2302, { schoolClass } };

    enum class Does { PlaysRounds, ShowsTheScores };
    struct Step {
        const Account& pupil;
        Does what;
        std::size_t rounds; // played
        std::size_t linesAfter; // in the log
    };

    // The rounds played so far, numbered.
    std::vector<std::string> played;

    int play(const Account& pupil, std::size_t rounds)
    {
        std::vector<std::string> records;
        for (std::size_t round = 0; round < rounds; ++round)
            records.push_back(
                "Runde " + std::to_string(played.size() + round) + " von " + std::to_string(pupil.user));
        const int status = testing_support::runAs(pupil, [&] {
            ::umask(022);
            return appendScoreRecords(logPath(), records) ? 0 : 1;
        });
        if (status == 0)
            played.insert(played.end(), records.begin(), records.end());
        return status;
    }

    int showTheScores(const Account& pupil)
    {
        return testing_support::runAs(pupil, [&] {
            ::umask(022);
            const LogReading reading = readAndCutScoreLog(logPath());
            return reading.failure || reading.cutFailure ? 1 : 0;
        });
    }
};

TEST_P(ScoreLogTwoPupils, EveryRoundLandsAndTheLogKeepsItsOwner)
{
    if (!isSuperuser())
        GTEST_SKIP() << testing_support::needsTheSuperuser;
    ASSERT_EQ(::chown(folder_.c_str(), 0, schoolClass), 0);
    ASSERT_EQ(::chmod(folder_.c_str(), 02770), 0);
    const bool namedEntry = GetParam();
    const std::vector<Step> steps = { { first, Does::PlaysRounds, 1, 1 }, { second, Does::PlaysRounds, 1, 2 },
        { first, Does::PlaysRounds, 460, 462 }, { second, Does::ShowsTheScores, 0, 201 },
        { first, Does::PlaysRounds, 1, 202 }, { second, Does::PlaysRounds, 1, 203 },
        { second, Does::PlaysRounds, 260, 463 }, { first, Does::ShowsTheScores, 0, 201 },
        { second, Does::PlaysRounds, 1, 202 }, { first, Does::PlaysRounds, 1, 203 } };

    std::string listBefore;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const int status
            = step.what == Does::PlaysRounds ? play(step.pupil, step.rounds) : showTheScores(step.pupil);
        ASSERT_EQ(status, 0) << "step " << index;
        ASSERT_EQ(recordsIn(logPath()).size(), step.linesAfter) << "step " << index;
        if (index == 0 && namedEntry) {
            // The teacher grants the second pupil the log by name as well.
            const std::string list = testing_support::accessListGranting(second.user);
            if (::setxattr(
                    logPath().c_str(), testing_support::accessListAttribute, list.data(), list.size(), 0)
                != 0)
                GTEST_SKIP() << "the file system of " << folder_ << " keeps no access lists";
            listBefore = list;
        }
        struct stat log = {};
        ASSERT_EQ(::stat(logPath().c_str(), &log), 0);
        EXPECT_EQ(log.st_uid, first.user) << "step " << index;
        EXPECT_EQ(log.st_gid, schoolClass) << "step " << index;
        EXPECT_EQ(log.st_mode & 07777, 0664u) << "step " << index;
        EXPECT_EQ(
            testing_support::extendedAttribute(logPath(), testing_support::accessListAttribute), listBefore)
            << "step " << index;
    }
    EXPECT_EQ(readScoreHistory(logPath()).records, played);
    EXPECT_EQ(modeOf(folder_ / "scorearchiv.txt"), 0664u);
}

INSTANTIATE_TEST_SUITE_P(ScoreClassFolder, ScoreLogTwoPupils, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& info) {
        return std::string(info.param ? "withANamedEntry" : "throughTheGroup");
    });

} // namespace
} // namespace scores
