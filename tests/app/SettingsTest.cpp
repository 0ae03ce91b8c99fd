#include "app/Settings.h"
#include "BlockingAlarm.h"
#include "ShellFixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

using app::firstField;
using app::hostDirectory;
using app::readScoreDirectory;
using app::scoreLogPath;
using testing_support::TemporaryWorkingDirectory;
using namespace std::string_literals;

struct FieldCase {
    const char* name;
    std::string content;
    QString field;
};

class SettingsFirstField : public ::testing::TestWithParam<FieldCase> { };

TEST_P(SettingsFirstField, IsReadAsTheDirectoryText)
{
    EXPECT_EQ(firstField(GetParam().content), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsFirstField,
    ::testing::Values(FieldCase { "created", "\"c:\\programme\"\r\n", "c:\\programme" },
        FieldCase { "empty", "", "" }, FieldCase { "quotedEmpty", "\"\"\r\n", "" },
        FieldCase { "quotedKeepsCommasAndBlanks", "\" d:\\a, b \",\"x\"\r\n", " d:\\a, b " },
        FieldCase { "unquotedStopsAtComma", "d:\\daten,\"zweites\"\r\n", "d:\\daten" },
        FieldCase { "unquotedTrimsBlanks", "  \t/srv/punkte  \r\nrest", "/srv/punkte" },
        FieldCase { "unquotedStopsAtLineEnd", "erste\nzweite", "erste" },
        FieldCase { "unterminatedQuoteEndsWithItsLine", "\"c:\\offen\r\n\"zweite\"\r\n", "c:\\offen" },
        FieldCase { "unterminatedQuoteAtEndOfFile", "\"c:\\offen", "c:\\offen" },
        FieldCase { "blankFirstLine", "\r\n\"c:\\zweite\"\r\n", "" },
        FieldCase { "westernCodePage",
            "\"c:\\Sch\xFC"
            "ler\"\r\n",
            "c:\\Schüler" },
        FieldCase { "nulEndsTheText", "\"ab\0cd\"\r\n"s, "ab" },
        FieldCase {
            "binaryBytes", "\x01\xFF\x80\x1B,\"x\""s, QString::fromUtf8("\x01\xC3\xBF\xE2\x82\xAC\x1B") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFirstFieldLong, MegabytesWithoutALineEndComeBackWhole)
{
    const std::string content = "\"" + std::string(8 * 1024 * 1024, 'a');
    QElapsedTimer timer;
    timer.start();
    const QString field = firstField(content);
    EXPECT_EQ(field.size(), 8 * 1024 * 1024);
    EXPECT_LT(timer.elapsed(), 2000);
}

struct PathCase {
    const char* name;
    QString text;
    const char* underAppData; // nullptr: used as it stands
    const char* path;
};

class SettingsHostDirectory : public ::testing::TestWithParam<PathCase> { };

TEST_P(SettingsHostDirectory, MapsDriveLettersIntoTheDataFolder)
{
    const QString appData = QStringLiteral("/home/pupil/.local/share/mathezorpel");
    const PathCase& param = GetParam();
    const std::filesystem::path expected = param.underAppData
        ? std::filesystem::path(appData.toStdString()) / param.underAppData
        : std::filesystem::path(param.path);
    EXPECT_EQ(hostDirectory(param.text, appData), expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsHostDirectory,
    ::testing::Values(PathCase { "created", QStringLiteral("c:\\programme"), "c/programme", nullptr },
        PathCase { "upperCaseDrive", QStringLiteral("D:\\Schule\\Mathe"), "d/Schule/Mathe", nullptr },
        PathCase { "driveOnly", QStringLiteral("e:"), "e", nullptr },
        PathCase { "driveRelative", QStringLiteral("c:daten"), "c/daten", nullptr },
        PathCase { "nonAsciiLetterIsNoDrive", QStringLiteral("ä:x"), nullptr, "ä:x" },
        PathCase { "unixAbsolute", QStringLiteral("/srv/punkte"), nullptr, "/srv/punkte" },
        PathCase { "relativeWithBackslashes", QStringLiteral("daten\\klasse6"), nullptr, "daten/klasse6" },
        PathCase { "rootedWithoutDrive", QStringLiteral("\\punkte"), nullptr, "/punkte" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsScoreLogPath, EmptyDirectoryMeansTheWorkingDirectory)
{
    EXPECT_EQ(scoreLogPath(QString(), QStringLiteral("/data")), std::filesystem::path("score.txt"));
}

TEST(SettingsScoreLogPath, LiesInTheMappedDirectory)
{
    EXPECT_EQ(scoreLogPath(QStringLiteral("c:\\programme\\"), QStringLiteral("/data")),
        std::filesystem::path("/data/c/programme/score.txt"));
    EXPECT_EQ(scoreLogPath(QStringLiteral("punkte"), QStringLiteral("/data")),
        std::filesystem::path("punkte/score.txt"));
}

class SettingsFile : public ::testing::Test {
protected:
    QString settings() const { return work.filePath(QStringLiteral("mzorpel.ini")); }
    TemporaryWorkingDirectory work;
};

TEST_F(SettingsFile, MissingFileIsCreatedWithTheDefaultLine)
{
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("c:\\programme"));
    EXPECT_EQ(work.read(QStringLiteral("mzorpel.ini")), QByteArray("\"c:\\programme\"\r\n"));
}

TEST_F(SettingsFile, ExistingFileIsReadAndNeverRewritten)
{
    const QByteArray content("  d:\\punkte , zweites\r\n\"dritte\"\r\n");
    work.write(QStringLiteral("mzorpel.ini"), content);
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("d:\\punkte"));
    EXPECT_EQ(work.read(QStringLiteral("mzorpel.ini")), content);
}

TEST_F(SettingsFile, EmptyFileGivesAnEmptyDirectoryAndStaysEmpty)
{
    work.write(QStringLiteral("mzorpel.ini"), {});
    EXPECT_EQ(readScoreDirectory(settings()), QString());
    EXPECT_TRUE(work.read(QStringLiteral("mzorpel.ini")).isEmpty());
}

TEST_F(SettingsFile, FolderInPlaceOfTheFileGivesTheDefault)
{
    ASSERT_TRUE(QDir(work.filePath({})).mkdir(QStringLiteral("mzorpel.ini")));
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("c:\\programme"));
}

TEST_F(SettingsFile, UncreatableFileGivesTheDefault)
{
    const QString below = work.filePath(QStringLiteral("keinordner/mzorpel.ini"));
    EXPECT_EQ(readScoreDirectory(below), QStringLiteral("c:\\programme"));
    EXPECT_FALSE(QFileInfo::exists(below));
}

TEST_F(SettingsFile, MegabytesLongFileReadsOnlyItsFirstLine)
{
    QByteArray content("\"kurz\"\r\n");
    content += QByteArray(16 * 1024 * 1024, 'x');
    work.write(QStringLiteral("mzorpel.ini"), content);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("kurz"));
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST_F(SettingsFile, FiftyMegabyteFirstLineIsReadOnlyUpToTheLimit)
{
    work.write(QStringLiteral("mzorpel.ini"), "\"" + QByteArray(50 * 1024 * 1024, 'a') + "\"\r\n");
    QElapsedTimer timer;
    timer.start();
    const QString directory = readScoreDirectory(settings());
    EXPECT_LT(timer.elapsed(), 200);
    EXPECT_EQ(directory.size(), app::settingsLineLimit - 1) << "the limit less the quote";
    EXPECT_EQ(directory, QString(directory.size(), QLatin1Char('a')));
}

TEST_F(SettingsFile, FifoInPlaceOfTheFileGivesTheDefaultWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings()).constData(), 0600), 0);
    const testing_support::BlockingAlarm alarm(10);
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("c:\\programme"));
}

} // namespace
