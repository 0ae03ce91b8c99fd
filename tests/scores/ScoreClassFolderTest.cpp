#include "scores/ScoreLog.h"

#include "ChildProcess.h"
#include "NumberedRecords.h"
#include "Privileges.h"
#include "ScoreLogFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A class folder as a school sets it up: a common group, a setgid folder the group may write,
// pupils whose umask keeps their files to themselves. Whoever starts the log or its archive
// there, the class may write them.
namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::isSuperuser;
using testing_support::numberedRecords;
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

} // namespace
} // namespace scores
