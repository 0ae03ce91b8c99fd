/*
 * Tests how pupilLogsIn and readClassOverview read a class folder. They check which entries become
 * pupils and under what names, and how unreadable logs are reported beside the readable ones. They
 * check how each pupil's records are summed per topic for the last four weeks against the four
 * before, and which pupils are marked. The ClassFolder fixture builds one class of mixed pupils
 * under folder_, and read() reads it with the parser, topic map, period and date fixed here. The
 * last test compares the folder's state before and after reading, and MarkCase tests the marks
 * alone on figures built by hand.
 */
#include "scores/ClassOverview.h"

#include "drill/ScoreRecord.h"

#include "FileTreeState.h"
#include "Privileges.h"
#include "ProgramRecordLabels.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// A class folder read as the teacher's overview reads it: its pupils, their figures by topic and
// the marks, the logs that cannot be read listed among the others, and nothing on the disk changed.
namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::dateBack;
using testing_support::FileState;
using testing_support::ScoreLogFiles;
using testing_support::stateOf;
using testing_support::writeLogOf;

// Both the parser and record() index these labels, so the exercise indexes below must stay in
// their range.
const std::vector<RecordLabel> labels = testing_support::programRecordLabels();

// Indexes into labels of the exercises whose records the tests write, with 6 and 7 the last two of
// the map below.
constexpr std::size_t addieren = 0;
constexpr std::size_t multiplizieren = 1;
constexpr std::size_t kuerzen = 2;
constexpr std::size_t anteilAlsBruch = 6;
constexpr std::size_t groessen = 7;

// Indexes of the four topics, as the topics of a PupilOverview are ordered.
constexpr std::size_t operands = 0;
constexpr std::size_t fractions = 1;
constexpr std::size_t shares = 2;
constexpr std::size_t quantities = 3;

// The exercises in the order of their labels: two of operands, two of fractions, three of
// shares, one of quantities.
const TopicMap topics { { operands, operands, fractions, fractions, shares, shares, shares, quantities }, 4 };

// All days-since figures below count back from this date, so 2 November is 41 days before it and
// 29 November 14.
const CalendarDate today { 2026, 12, 13 };
// 16 November to 13 December, and 19 October to 15 November before it.
const Period fourWeeks = lastFourWeeks(today);

// A record as the exercise windows compose it.
std::string record(std::size_t exercise, const std::string& date, int level, int tasks, int errors)
{
    // The remaining fields are the same in every record, so only exercise, date, level, tasks and
    // errors vary between the tests.
    return drill::composeScoreRecord(
        { date, labels[exercise].text, labels[exercise].gap, 1, level, 185.0, tasks, errors });
}

std::vector<std::string> repeated(const std::string& text, int count)
{
    // Used for Jörg's long log and archive, where the count of rounds matters and the lines are
    // all alike.
    return std::vector<std::string>(static_cast<std::size_t>(count), text);
}

// Builds a class under folder_ of ScoreLogFiles and reads it with the fixed parser, map, period
// and date, so each test differs only in what is on the disk.
class ClassFolder : public ScoreLogFiles {
protected:
    fs::path classFolder() const { return folder_ / "Klasse 5b"; }
    fs::path pupilFolder(const std::string& name) const { return classFolder() / name; }

    // Pupils of every kind, a folder and a file that are none, and two logs that cannot be read.
    void makeClass() const
    {
        // Anna: Addieren twice in each period, Kürzen before both periods, one line that is no
        // record, and Größen dated after today.
        writeLogOf(pupilFolder("Anna") / "score.txt",
            {
                record(addieren, "20.10.2026", 4, 20, 2), record(addieren, "10.11.2026", 5, 20, 4),
                record(addieren, "01.12.2026", 6, 20, 6), "Notiz: Elternabend",
                record(addieren, "10.12.2026", 6, 20, 8), record(kuerzen, "01.10.2026", 3, 10, 1),
                record(groessen, "15.12.2026", 5, 20, 0), // the computer's clock ahead
            });
        // Ben has only an archive, so he is a pupil whose score.txt does not exist.
        fs::create_directories(pupilFolder("Ben"));
        writeBytes(pupilFolder("Ben") / "scorearchiv.txt",
            testing_support::logText({ record(multiplizieren, "02.11.2026", 7, 20, 0) }));
        fs::create_directories(pupilFolder("Carla"));
        // Carla's score.txt is a fifo, and Dana's below is a folder, the two kinds of log that are
        // no regular file.
        EXPECT_EQ(::mkfifo((pupilFolder("Carla") / "score.txt").c_str(), 0644), 0);
        fs::create_directories(pupilFolder("Dana") / "score.txt");
        // Long enough that the viewer would cut it, with an archive of an earlier cut.
        writeLogOf(
            pupilFolder("Jörg") / "score.txt", repeated(record(addieren, "05.12.2026", 8, 20, 1), 500));
        writeBytes(pupilFolder("Jörg") / "scorearchiv.txt",
            testing_support::logText(repeated(record(addieren, "01.12.2026", 7, 20, 1), 10)));
        // The class folder's own log, which becomes a row named after the folder.
        writeLogOf(classFolder() / "score.txt", { record(anteilAlsBruch, "29.11.2026", 2, 10, 1) });
        // Material holds a file but no log or archive, and liste.txt is a plain file, so neither
        // becomes a pupil.
        fs::create_directories(pupilFolder("Material"));
        writeBytes(pupilFolder("Material") / "notizen.txt", "keine Runden\n");
        writeBytes(classFolder() / "liste.txt", "Anna\nBen\n");
    }

    // Reads the class as the teacher's overview does.
    ClassOverview read() const { return readClassOverview(classFolder(), parser_, topics, fourWeeks, today); }

    // Returns a reference into the given overview, so that overview must outlive the result.
    const PupilOverview& pupilNamed(const ClassOverview& overview, const std::string& name) const
    {
        for (const PupilOverview& pupil : overview.pupils) {
            if (pupil.pupil.name == name)
                return pupil;
        }
        // Throws rather than return nothing, so a missing pupil fails the test.
        throw std::runtime_error("no pupil " + name);
    }

    // Declared after the labels it is built from, which are initialised before any fixture exists.
    const ScoreRecordParser parser_ { labels };
};

std::vector<std::string> namesOf(const std::vector<PupilLog>& pupils)
{
    std::vector<std::string> names;
    for (const PupilLog& pupil : pupils)
        names.push_back(pupil.name);
    return names;
}

// --- The pupils of a folder ------------------------------------------------------------------

TEST_F(ClassFolder, EverySubfolderWithALogOrAnArchiveIsAPupilAndTheFoldersOwnLogARow)
{
    makeClass();

    // Carla's fifo and Dana's folder still count, so a pupil needs only an entry named score.txt
    // or scorearchiv.txt, of whatever kind.
    const std::vector<PupilLog> pupils = pupilLogsIn(classFolder());

    EXPECT_EQ(
        namesOf(pupils), (std::vector<std::string> { "Anna", "Ben", "Carla", "Dana", "Jörg", "Klasse 5b" }))
        << "in byte order; Material holds no log, liste.txt is no folder";
    std::vector<fs::path> logs;
    for (const PupilLog& pupil : pupils)
        logs.push_back(pupil.log);
    EXPECT_EQ(logs,
        (std::vector<fs::path> { pupilFolder("Anna") / "score.txt", pupilFolder("Ben") / "score.txt",
            pupilFolder("Carla") / "score.txt", pupilFolder("Dana") / "score.txt",
            pupilFolder("Jörg") / "score.txt", classFolder() / "score.txt" }))
        << "the log's path also where only its archive is there";
}

TEST_F(ClassFolder, TheFoldersOwnRowIsNamedAfterItAlsoGivenWithASlash)
{
    writeLogOf(classFolder() / "score.txt", { record(addieren, "01.12.2026", 3, 10, 0) });

    // With a trailing slash the last path component is empty, and with "/." it is ".", yet the row
    // still takes the folder's name.
    EXPECT_EQ(namesOf(pupilLogsIn(classFolder() / "")), std::vector<std::string> { "Klasse 5b" });
    EXPECT_EQ(namesOf(pupilLogsIn(classFolder() / ".")), std::vector<std::string> { "Klasse 5b" });
}

TEST_F(ClassFolder, NamesWithQuotesSemicolonsAndUmlautsAreTheFoldersBytes)
{
    const std::vector<std::string> names { "Anna \"Nanni\" B.", "Ben; Carl", "Zoë" };
    for (const std::string& name : names)
        writeLogOf(pupilFolder(name) / "score.txt", { record(addieren, "01.12.2026", 3, 10, 0) });

    // Written already in byte order: quotes, semicolons and non-ASCII bytes come back unchanged
    // and drop no pupil.
    EXPECT_EQ(namesOf(pupilLogsIn(classFolder())), names);
}

TEST_F(ClassFolder, AFolderThatCannotBeListedIsReportedWithoutPupils)
{
    writeBytes(folder_ / "keine Klasse", "nur eine Datei");
    // One path that does not exist and one that is a regular file, not a folder.
    const fs::path folders[] = { folder_ / "fehlt", folder_ / "keine Klasse" };
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder);
        // readClassOverview turns the failure into overview.failure, while pupilLogsIn throws
        // LogFailure for the same folder.
        const ClassOverview overview = readClassOverview(folder, parser_, topics, fourWeeks, today);
        EXPECT_TRUE(overview.failure.has_value());
        EXPECT_TRUE(overview.pupils.empty());
        EXPECT_THROW(pupilLogsIn(folder), LogFailure);
    }
}

// --- Reading the class ----------------------------------------------------------------------

TEST_F(ClassFolder, LogsThatCannotBeReadAreListedWithTheirReasonAndTheOthersRead)
{
    makeClass();
    const bool permissionsHold = !testing_support::isSuperuser(); // the superuser reads every file
    if (permissionsHold) {
        writeLogOf(pupilFolder("Emil") / "score.txt", { record(addieren, "01.12.2026", 3, 10, 0) });
        // A log with no permissions at all, made only where they are enforced, so the pupil count
        // below is 7 with Emil and 6 without.
        fs::permissions(pupilFolder("Emil") / "score.txt", fs::perms::none);
    }

    const ClassOverview overview = read();

    // The folder itself could be listed, so the class has no failure even though some logs cannot
    // be read.
    EXPECT_FALSE(overview.failure.has_value());
    ASSERT_EQ(overview.pupils.size(), permissionsHold ? 7U : 6U);
    for (const char* name : { "Carla", "Dana" }) {
        SCOPED_TRACE(name);
        const PupilOverview& pupil = pupilNamed(overview, name);
        ASSERT_TRUE(pupil.failure.has_value());
        // Carla's fifo and Dana's folder both fail for not being regular files.
        EXPECT_EQ(pupil.failure->problem(), LogProblem::NotARegularFile);
    }
    if (permissionsHold) {
        const PupilOverview& emil = pupilNamed(overview, "Emil");
        ASSERT_TRUE(emil.failure.has_value());
        EXPECT_EQ(emil.failure->problem(), LogProblem::NotPermitted);
    }
    for (const char* name : { "Anna", "Ben", "Jörg", "Klasse 5b" }) {
        SCOPED_TRACE(name);
        const PupilOverview& pupil = pupilNamed(overview, name);
        EXPECT_FALSE(pupil.failure.has_value());
        // Each readable pupil has one set of figures per topic of the map, 4 here.
        EXPECT_EQ(pupil.topics.size(), 4U);
    }
    // Ben's only record, of 2 November, lies in 19 October to 15 November, the period before.
    EXPECT_EQ(pupilNamed(overview, "Ben").topics[operands].comparison.before.rounds, 1U)
        << "from the archive alone";
}

// Anna's log: Addieren twice in the four weeks before and twice in these, with more errors;
// Kürzen long ago; nothing of shares; Größen with a date after today; one line no record.
TEST_F(ClassFolder, EachTopicHasItsFiguresAgainstThePeriodBeforeAndTheDaysSinceItWasPlayed)
{
    makeClass();

    const PupilOverview anna = pupilNamed(read(), "Anna");

    // The line "Notiz: Elternabend" holds no record and is counted here.
    EXPECT_EQ(anna.unreadableLines, 1U);
    ASSERT_EQ(anna.topics.size(), 4U);
    const Comparison& added = anna.topics[operands].comparison;
    // Now holds 1 and 10 December at level 6, so the median is 6, with 6 + 8 = 14 errors in 40
    // tasks. Before holds 20 October and 10 November, levels 4 and 5, so the median is 4.5, with 2
    // + 4 = 6 errors in 40 tasks. From 10 to 13 December is 3 days.
    EXPECT_EQ(added.now.rounds, 2U);
    EXPECT_DOUBLE_EQ(added.now.medianLevel, 6);
    EXPECT_DOUBLE_EQ(added.now.errorsPer100Tasks, 35); // 14 errors in 40 tasks
    EXPECT_EQ(added.before.rounds, 2U);
    EXPECT_DOUBLE_EQ(added.before.medianLevel, 4.5);
    EXPECT_DOUBLE_EQ(added.before.errorsPer100Tasks, 15); // 6 errors in 40 tasks
    EXPECT_EQ(anna.topics[operands].daysSinceLastPlayed, 3);

    EXPECT_EQ(anna.topics[fractions].comparison.now.rounds, 0U);
    EXPECT_EQ(anna.topics[fractions].comparison.before.rounds, 0U);
    // 1 October lies before both periods, so it gives no rounds, but days since still counts it:
    // 30 + 30 + 13 = 73.
    EXPECT_EQ(anna.topics[fractions].daysSinceLastPlayed, 73) << "1 October";

    EXPECT_EQ(anna.topics[shares].comparison.now.rounds, 0U);
    // A topic never played has no days since, not a number such as 0.
    EXPECT_EQ(anna.topics[shares].daysSinceLastPlayed, std::nullopt);

    EXPECT_EQ(anna.topics[quantities].comparison.now.rounds, 0U) << "after the period";
    // 15 December lies after the period, so it adds no rounds, and it gives no negative days.
    EXPECT_EQ(anna.topics[quantities].daysSinceLastPlayed, 0) << "a date after today counts as today";
}

TEST_F(ClassFolder, MarksPupilsWithErrorsRisingOrNothingPractisedFor14Days)
{
    makeClass();
    const ClassOverview overview = read();

    // name, errors rising, idle
    const std::tuple<const char*, bool, bool> marks[] = {
        { "Anna", true, false }, // Addieren 35 against 15 errors per 100 tasks, 3 days ago
        { "Ben", false, true }, // 41 days ago, nothing in these four weeks to compare
        { "Jörg", false, false }, // 8 days ago, nothing in the four weeks before
        { "Klasse 5b", false, true }, // 14 days ago
    };
    // Klasse 5b's only record, 29 November, lies exactly 14 days back and already counts as idle.
    // Jörg has rounds now but none before, so there is nothing to rise against.
    for (const auto& [name, errorsRising, idle] : marks) {
        SCOPED_TRACE(name);
        const PupilOverview& pupil = pupilNamed(overview, name);
        EXPECT_EQ(pupil.errorsRising(), errorsRising);
        EXPECT_EQ(pupil.idle(), idle);
    }
}

TEST_F(ClassFolder, TheClassSpansTheDaysOfEveryPupilsRounds)
{
    makeClass();
    const ClassOverview overview = read();

    // roundDays runs from a pupil's earliest record date to the latest, archive included and not
    // limited to the periods.
    const std::tuple<const char*, std::optional<Period>> spans[] = {
        { "Anna", Period { { 2026, 10, 1 }, { 2026, 12, 15 } } }, // Kürzen first, Größen after today
        { "Ben", Period { { 2026, 11, 2 }, { 2026, 11, 2 } } }, // the archive alone
        { "Carla", std::nullopt }, // cannot be read
        { "Jörg", Period { { 2026, 12, 1 }, { 2026, 12, 5 } } }, // the archive, then the log
    };
    for (const auto& [name, span] : spans) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pupilNamed(overview, name).roundDays, span);
    }
    // The class span is the widest pupil's, Anna's, and Carla's absence of a span does not narrow
    // it.
    EXPECT_EQ(overview.roundDays(), (Period { { 2026, 10, 1 }, { 2026, 12, 15 } }));
    // An overview with no pupils has no span.
    EXPECT_EQ(ClassOverview {}.roundDays(), std::nullopt);
}

// Builds a topic's now and before figures, each at level 5 with the given rounds and errors per
// 100 tasks and two fields left default, plus the days since it was played.
TopicFigures topicFigures(std::size_t roundsNow, double errorsNow, std::size_t roundsBefore,
    double errorsBefore, std::optional<int> daysSince)
{
    return { { { roundsNow, 5, errorsNow, {}, {} }, { roundsBefore, 5, errorsBefore, {}, {} } }, daysSince };
}

// The figures of each topic of one pupil and the three results expected from them.
struct MarkCase {
    const char* name;
    std::vector<TopicFigures> topics;
    bool errorsRising;
    bool idle;
    std::optional<int> daysSinceLastPlayed;
};

TEST(ClassOverviewMarks, ErrorsRisingInSomeTopicAndIdleWhenNoTopicWasPlayedIn14Days)
{
    // A rise needs rounds before and more errors per 100 tasks now in some topic, and equal
    // errors, as 10 against 10, is none. Days since is the fewest over the played topics, and
    // never-played topics are passed over. Idle holds when that is 14 or more, or when no topic
    // was played.
    const MarkCase cases[] = {
        { "noTopics", {}, false, true, std::nullopt },
        { "neverPlayed", { topicFigures(0, 0, 0, 0, {}), topicFigures(0, 0, 0, 0, {}) }, false, true,
            std::nullopt },
        { "moreErrorsInTheSecondTopic", { topicFigures(3, 10, 2, 10, 2), topicFigures(3, 12, 2, 10, 20) },
            true, false, 2 },
        { "fewerErrors", { topicFigures(3, 8, 2, 10, 13) }, false, false, 13 },
        { "moreErrorsButNothingBefore", { topicFigures(3, 12, 0, 0, 1) }, false, false, 1 },
        { "fourteenDaysAgo", { topicFigures(0, 0, 2, 10, 14), topicFigures(0, 0, 0, 0, 30) }, false, true,
            14 },
        { "thirteenDaysAgoInOneTopic", { topicFigures(0, 0, 2, 10, 40), topicFigures(1, 5, 0, 0, 13) }, false,
            false, 13 },
        { "oneTopicNeverPlayed", { topicFigures(0, 0, 0, 0, {}), topicFigures(0, 0, 1, 5, 20) }, false, true,
            20 },
    };
    for (const MarkCase& mark : cases) {
        SCOPED_TRACE(mark.name);
        // Only topics is set, so the marks depend on the figures alone.
        PupilOverview pupil;
        pupil.topics = mark.topics;
        EXPECT_EQ(pupil.errorsRising(), mark.errorsRising);
        EXPECT_EQ(pupil.idle(), mark.idle);
        EXPECT_EQ(pupil.daysSinceLastPlayed(), mark.daysSinceLastPlayed);
    }
}

// --- Reading writes nothing ---------------------------------------------------------------

TEST_F(ClassFolder, ReadingTheClassChangesNoByteNoTimeAndMakesNoFile)
{
    makeClass();
    dateBack(classFolder());
    const std::map<std::string, FileState> before = stateOf(classFolder());
    // The count makes sure the snapshot holds the tree makeClass built, so an empty snapshot
    // cannot pass the comparison.
    ASSERT_EQ(before.size(), 16U);

    const ClassOverview overview = read();

    EXPECT_EQ(stateOf(classFolder()), before);
    // 500 rounds of the log on 5 December and 10 of the archive on 1 December, all within 16
    // November to 13 December.
    EXPECT_EQ(pupilNamed(overview, "Jörg").topics[operands].comparison.now.rounds, 510U)
        << "every round of the log and its archive, none cut";
}

} // namespace
} // namespace scores
