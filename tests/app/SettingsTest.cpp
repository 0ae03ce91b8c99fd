/*
 * Checks how the score directory is found from the settings file. app::firstField takes the first
 * field of the first line, app::readFirstField reads from a device no further than
 * app::settingsLineLimit bytes, app::hostDirectory maps drive-letter paths under the data folder,
 * and app::scoreLogPath puts score.txt there. app::readScoreDirectory ties these to the file: it
 * creates a missing file with the default line and never rewrites one that exists. It falls back
 * to c:\programme when the path is a folder, a FIFO, unreadable or uncreatable, and names the
 * cause on standard error in the last three cases.
 */
#include "app/Settings.h"
#include "BlockingAlarm.h"
#include "Privileges.h"
#include "ShellFixture.h"

#include <QIODevice>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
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

// A quoted field keeps its commas and blanks and ends at its closing quote or, if left open, at
// the line end; an unquoted one stops at a comma or line end and loses surrounding blanks and
// tabs. A blank first line gives an empty field rather than the second line, a leading byte order
// mark is skipped while one inside a field stays as text, and a NUL ends the text.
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
            "binaryBytes", "\x01\xFF\x80\x1B,\"x\""s, QString::fromUtf8("\x01\xC3\xBF\xE2\x82\xAC\x1B") },
        FieldCase { "byteOrderMark", "\xEF\xBB\xBF\"c:\\schule\"\r\n", "c:\\schule" },
        FieldCase { "byteOrderMarkBeforeUnquoted", "\xEF\xBB\xBF d:\\punkte\r\n", "d:\\punkte" },
        FieldCase { "byteOrderMarkInsideIsText", "\"a\xEF\xBB\xBF\"\r\n",
            QString::fromUtf8("a\xC3\xAF\xC2\xBB\xC2\xBF") }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsFirstFieldLong, MegabytesWithoutALineEndComeBackWhole)
{
    // firstField itself sets no limit: eight mebibytes after an open quote with no line end come
    // back whole, without the quote.
    const std::string content = "\"" + std::string(8 * 1024 * 1024, 'a');
    EXPECT_EQ(firstField(content), QString(8 * 1024 * 1024, QLatin1Char('a')));
}

// An endless first line, as a pipe could give: counts what the reader takes.
class EndlessLine final : public QIODevice {
public:
    // Unbuffered, so reads reach readData and delivered counts what the reader asked for;
    // sequential, so the device has no size, as with a pipe.
    EndlessLine() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 delivered = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Every byte is 'a' except the very first, a quote, so the field opens and never closes or
        // ends its line.
        std::memset(data, 'a', static_cast<std::size_t>(maxSize));
        if (delivered == 0 && maxSize > 0)
            data[0] = '"';
        delivered += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(SettingsReader, TakesNoMoreThanItsLimitOfAnEndlessLine)
{
    EndlessLine source;
    const QString field = app::readFirstField(source, QStringLiteral("endlos"));
    EXPECT_LE(source.delivered, app::settingsLineLimit);
    // The messages below name the limit as 8192 bytes, so the field is 8191 letters.
    EXPECT_EQ(field, QString(app::settingsLineLimit - 1, QLatin1Char('a'))) << "the limit less the quote";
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

// A drive letter in either case becomes a lower-case folder under the data folder, with the rest
// following after slashes, with or without a backslash after the colon; a drive alone maps to its
// folder. Other text keeps its form with backslashes turned into slashes, so a rooted path without
// a drive starts at the file system root, and a non-ASCII letter before a colon is no drive.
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
    // An empty directory gives the bare relative name, which resolves against the working
    // directory.
    EXPECT_EQ(scoreLogPath(QString(), QStringLiteral("/data")), std::filesystem::path("score.txt"));
}

TEST(SettingsScoreLogPath, LiesInTheMappedDirectory)
{
    // A trailing backslash adds no empty component, and a relative directory stays relative
    // instead of moving under the data folder.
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
    // The created file holds the default as one quoted line ending in CR LF.
    EXPECT_EQ(work.read(QStringLiteral("mzorpel.ini")), QByteArray("\"c:\\programme\"\r\n"));
}

TEST_F(SettingsFile, ExistingFileIsReadAndNeverRewritten)
{
    const QByteArray content("  d:\\punkte , zweites\r\n\"dritte\"\r\n");
    work.write(QStringLiteral("mzorpel.ini"), content);
    // Unquoted, the first field stops at the comma and loses its blanks; the file is then compared
    // byte for byte.
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("d:\\punkte"));
    EXPECT_EQ(work.read(QStringLiteral("mzorpel.ini")), content);
}

TEST_F(SettingsFile, EmptyFileGivesAnEmptyDirectoryAndStaysEmpty)
{
    work.write(QStringLiteral("mzorpel.ini"), {});
    // An empty file gives an empty directory, not the default, and is not filled in.
    EXPECT_EQ(readScoreDirectory(settings()), QString());
    EXPECT_TRUE(work.read(QStringLiteral("mzorpel.ini")).isEmpty());
}

TEST_F(SettingsFile, FolderInPlaceOfTheFileGivesTheDefault)
{
    ASSERT_TRUE(QDir(work.filePath({})).mkdir(QStringLiteral("mzorpel.ini")));
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("c:\\programme"));
}

TEST_F(SettingsFile, UncreatableFileGivesTheDefaultAndSaysSo)
{
    const QString below = work.filePath(QStringLiteral("keinordner/mzorpel.ini"));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(readScoreDirectory(below), QStringLiteral("c:\\programme"));
    const std::string reported = ::testing::internal::GetCapturedStderr();
    // Its folder is missing, so creating fails: no file appears, and the message gives the path
    // and then a reason after the colon.
    EXPECT_FALSE(QFileInfo::exists(below));
    EXPECT_TRUE(reported.starts_with("settings: cannot create " + below.toStdString() + ": ")) << reported;
}

TEST_F(SettingsFile, MegabytesLongFileReadsOnlyItsFirstLine)
{
    QByteArray content("\"kurz\"\r\n");
    // Sixteen mebibytes follow the first line, far past the limit.
    content += QByteArray(16 * 1024 * 1024, 'x');
    work.write(QStringLiteral("mzorpel.ini"), content);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("kurz"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "its first line ends within the limit";
}

TEST_F(SettingsFile, LongFirstLineIsReadOnlyUpToTheLimitAndSaysSo)
{
    work.write(QStringLiteral("mzorpel.ini"), "\"" + QByteArray(1024 * 1024, 'a') + "\"\r\n");
    ::testing::internal::CaptureStderr();
    // One mebibyte inside quotes: only settingsLineLimit bytes are taken, leaving the limit less
    // the opening quote.
    EXPECT_EQ(readScoreDirectory(settings()), QString(app::settingsLineLimit - 1, QLatin1Char('a')));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
        "settings: read only the first 8192 bytes of " + settings().toStdString()
            + ": its first line goes on beyond them\n");
}

// 10 MB of blanks before the line: the field read is empty (the starting folder), and it is said why.
TEST_F(SettingsFile, ALineAfterMegabytesOfBlanksIsNotReadAndSaysWhy)
{
    work.write(QStringLiteral("mzorpel.ini"), QByteArray(10 * 1024 * 1024, ' ') + "\"d:\\punkte\"\r\n");
    ::testing::internal::CaptureStderr();
    // All 8192 bytes read are blanks, so the unquoted field trims to empty and the quoted line
    // after them is never reached.
    EXPECT_EQ(readScoreDirectory(settings()), QString());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
        "settings: read only the first 8192 bytes of " + settings().toStdString()
            + ": its first line goes on beyond them\n");
}

TEST_F(SettingsFile, FifoInPlaceOfTheFileGivesTheDefaultWithoutWaitingAndSaysSo)
{
    // Opening a FIFO for reading would wait for a writer, so the file type has to be checked
    // before the file is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings()).constData(), 0600), 0);
    ::testing::internal::CaptureStderr();
    {
        const testing_support::BlockingAlarm alarm(10);
        EXPECT_EQ(readScoreDirectory(settings()), QStringLiteral("c:\\programme"));
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
        "settings: skipped " + settings().toStdString() + ": not a regular file, using the default\n");
}

TEST_F(SettingsFile, UnreadableFileGivesTheDefaultAndSaysSo)
{
    work.write(QStringLiteral("mzorpel.ini"), "\"d:\\punkte\"\r\n");
    // Mode 0 takes every permission from the file, while 0755 on the folder lets an ordinary user
    // reach it.
    ASSERT_EQ(::chmod(QFile::encodeName(settings()).constData(), 0), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(work.filePath({})).constData(), 0755), 0)
        << "a folder anyone may search";
    ::testing::internal::CaptureStderr();
    // The superuser reads anything; it drops to an ordinary user first.
    const int status = testing_support::runAsOrdinaryUser(
        [&] { return readScoreDirectory(settings()) == QStringLiteral("c:\\programme") ? 0 : 1; });
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(reported.starts_with("settings: cannot read " + settings().toStdString() + ": ")) << reported;
    // The failure is told on exactly one line.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
}

} // namespace
