/*
 * Tests the score log: conversion between UTF-8 and the single-byte code page the file is kept in,
 * appending records as quoted lines with CR LF ends, lenient reading, the cap on a record's
 * length, line-end handling, and the cut that shrinks a long log. Tests built on the ScoreLogFiles
 * fixture each get a fresh folder, with logPath() naming score.txt inside it. They set up the
 * file's bytes directly with writeBytes or writeLogOf before calling the code under test. The
 * failing cases expect a LogProblem in the returned value rather than an exception, and several
 * check that the file on disk is left as it was.
 */
#include "scores/ScoreLog.h"

#include "NumberedRecords.h"
#include "Privileges.h"
#include "ScoreLogFiles.h"
#include "ScoreLogText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace scores {
namespace {

namespace fs = std::filesystem;

using testing_support::recordsIn;
using testing_support::ScoreLogFiles;
using testing_support::writeLogOf;

// --- Code page -------------------------------------------------------------------------

struct CodePageCase {
    // Text of exactly one character, and the byte it must become; each pair is checked in both
    // directions, so the mapping must be one-to-one for these cases.
    const char* utf8;
    unsigned char byte;
};

// Googletest calls this overload to show a failing parameter; the byte is printed as a number,
// since as a raw char it could be unprintable.
void PrintTo(const CodePageCase& c, std::ostream* out)
{
    *out << '"' << c.utf8 << "\" <-> byte " << static_cast<int>(c.byte);
}

class ScoreLogCodePage : public ::testing::TestWithParam<CodePageCase> { };

TEST_P(ScoreLogCodePage, CharacterAndByteMapOntoEachOther)
{
    const CodePageCase& c = GetParam();
    // A one-byte string holding the expected byte; the cast keeps values above 0x7F as the same
    // bit pattern in a char.
    const std::string byte(1, static_cast<char>(c.byte));

    EXPECT_EQ(utf8ToWestern(c.utf8), byte);
    EXPECT_EQ(westernToUtf8(byte), c.utf8);
}

// Besides letters, the cases cover the 0x80 to 0x9F range, where bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D have no printable sign and pair with the Unicode control character of the same number.
INSTANTIATE_TEST_SUITE_P(ScoreCases, ScoreLogCodePage,
    ::testing::Values(CodePageCase { "A", 0x41 }, CodePageCase { "ü", 0xFC }, CodePageCase { "ö", 0xF6 },
        CodePageCase { "ß", 0xDF }, CodePageCase { "Ä", 0xC4 }, CodePageCase { "ÿ", 0xFF },
        CodePageCase { "\u00A0", 0xA0 }, CodePageCase { "€", 0x80 }, CodePageCase { "‚", 0x82 },
        CodePageCase { "„", 0x84 }, CodePageCase { "…", 0x85 }, CodePageCase { "Š", 0x8A },
        CodePageCase { "Ž", 0x8E }, CodePageCase { "“", 0x93 }, CodePageCase { "—", 0x97 },
        CodePageCase { "™", 0x99 }, CodePageCase { "Ÿ", 0x9F }, CodePageCase { "\u0081", 0x81 },
        CodePageCase { "\u008D", 0x8D }, CodePageCase { "\u008F", 0x8F }, CodePageCase { "\u0090", 0x90 },
        CodePageCase { "\u009D", 0x9D }),
    [](const ::testing::TestParamInfo<CodePageCase>& info) {
        // Names come from the byte in decimal, so 0xFC gives Byte252; every byte in the list is
        // distinct, which keeps the generated names unique.
        return "Byte" + std::to_string(info.param.byte);
    });

TEST(ScoreLogCodePageAllBytes, EveryByteSurvivesARoundTrip)
{
    // All 256 byte values in order, NUL included, so westernToUtf8 must give each byte a distinct
    // character that utf8ToWestern turns back into it.
    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte) {
        allBytes += static_cast<char>(byte);
    }

    EXPECT_EQ(utf8ToWestern(westernToUtf8(allBytes)), allBytes);
}

// UTF-8 input with no exact code-page form, and the bytes expected in its place.
struct UnmappableCase {
    const char* name;
    std::string utf8;
    std::string western;
};

void PrintTo(const UnmappableCase& c, std::ostream* out) { *out << c.name; }

class ScoreLogUnmappable : public ::testing::TestWithParam<UnmappableCase> { };

TEST_P(ScoreLogUnmappable, BecomesQuestionMarks)
{
    EXPECT_EQ(utf8ToWestern(GetParam().utf8), GetParam().western);
}

INSTANTIATE_TEST_SUITE_P(ScoreCases, ScoreLogUnmappable,
    ::testing::Values(UnmappableCase { "ArrowOutsideCodePage", "a\u2192b", "a?b" },
        UnmappableCase { "EmojiOutsideCodePage", "x\U0001F600", "x?" },
        UnmappableCase { "ControlWhoseByteIsTaken", "\u0085", "?" },
        UnmappableCase { "LoneLeadByte", "K\xC3rzen", "K?rzen" },
        UnmappableCase { "LoneContinuationByte", "a\x80z", "a?z" },
        UnmappableCase { "TruncatedAtEnd", "ab\xE2\x82", "ab??" },
        UnmappableCase { "Overlong", "\xC0\xAF", "??" },
        UnmappableCase { "Surrogate", "\xED\xA0\x80", "???" },
        UnmappableCase { "ByteNeverInUtf8", "\xFF\xFE", "??" }),
    [](const ::testing::TestParamInfo<UnmappableCase>& info) { return std::string(info.param.name); });

// --- Creating and appending ------------------------------------------------------------

TEST_F(ScoreLogFiles, AppendWritesOneQuotedLineInTheCodePage)
{
    // The outcome tests true when the append worked; on failure it carries a problem instead, as
    // the tests below check.
    ASSERT_TRUE(appendScoreRecords(logPath(), { "12.12.2026        Kürzen (1)  8" }));

    // The record between double quotes, ü stored as the single byte 0xFC, then CR LF.
    EXPECT_EQ(bytesOf(logPath()), "\"12.12.2026        K\xFCrzen (1)  8\"\r\n");
}

TEST_F(ScoreLogFiles, EachAppendAddsOneLineAfterTheExistingOnes)
{
    // Existing content must stay in front of everything appended.
    writeBytes(logPath(), "\"old\"\r\n");

    ASSERT_TRUE(appendScoreRecords(logPath(), { "first" }));
    ASSERT_TRUE(appendScoreRecords(logPath(), { "Größen (2)" }));

    // The literal is split after \xDF because a hex escape would otherwise swallow the following
    // 'e' as one more hex digit.
    EXPECT_EQ(bytesOf(logPath()),
        "\"old\"\r\n\"first\"\r\n\"Gr\xF6\xDF"
        "en (2)\"\r\n");
}

TEST_F(ScoreLogFiles, AppendCreatesMissingFolders)
{
    // Neither folder a nor b exists yet; the append must create both.
    const fs::path nested = folder_ / "a" / "b" / "score.txt";

    ASSERT_TRUE(appendScoreRecords(nested, { "record" }));

    EXPECT_EQ(bytesOf(nested), "\"record\"\r\n");
}

TEST_F(ScoreLogFiles, SeveralRecordsGoInTogetherInTheirOrder)
{
    // The old line lacks a line end, so the append must end it first; otherwise "old" and "first"
    // would share one line.
    writeBytes(logPath(), "\"old\"");

    ASSERT_TRUE(appendScoreRecords(logPath(), { "first", "second", "third" }));

    EXPECT_EQ(bytesOf(logPath()), "\"old\"\r\n\"first\"\r\n\"second\"\r\n\"third\"\r\n");
}

TEST_F(ScoreLogFiles, AppendToADirectoryFailsWithoutThrowing)
{
    // A folder stands where the log file should be.
    fs::create_directory(logPath());

    LogOutcome outcome;
    // The failure comes back in the outcome rather than as an exception, and the folder must be
    // left in place.
    EXPECT_NO_THROW(outcome = appendScoreRecords(logPath(), { "record" }));

    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->problem(), LogProblem::NotARegularFile);
    EXPECT_TRUE(fs::is_directory(logPath()));
}

TEST_F(ScoreLogFiles, AppendBelowARegularFileFails)
{
    // A plain file stands where the log's folder should be, so that folder can never be created.
    writeBytes(folder_ / "plain", "x");

    LogOutcome outcome;
    EXPECT_NO_THROW(outcome = appendScoreRecords(folder_ / "plain" / "score.txt", { "record" }));

    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->problem(), LogProblem::NoFolder);
    EXPECT_EQ(bytesOf(folder_ / "plain"), "x");
}

TEST_F(ScoreLogFiles, EnsureCreatesAnEmptyLogAndItsFolder)
{
    const fs::path nested = folder_ / "new" / "score.txt";

    // ensureScoreLog must create the missing folder and an empty file of size zero.
    ASSERT_TRUE(ensureScoreLog(nested));

    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(fs::file_size(nested), 0U);
}

TEST_F(ScoreLogFiles, EnsureLeavesAnExistingLogUntouched)
{
    writeBytes(logPath(), "\"kept\"\r\n");

    // An existing log is neither truncated nor written to.
    ASSERT_TRUE(ensureScoreLog(logPath()));

    EXPECT_EQ(bytesOf(logPath()), "\"kept\"\r\n");
}

TEST_F(ScoreLogFiles, EnsureFailsWhenTheFolderCannotExist)
{
    writeBytes(folder_ / "plain", "x");

    // Starts true, so the check passes only if ensureScoreLog really returns false, without
    // throwing.
    bool created = true;
    EXPECT_NO_THROW(created = ensureScoreLog(folder_ / "plain" / "score.txt"));

    EXPECT_FALSE(created);
}

TEST_F(ScoreLogFiles, KeeperFollowsTheSessionsCurrentPath)
{
    std::filesystem::path log = folder_ / "first.txt";
    // The keeper is given the variable log; reassigning it between appends must redirect the next
    // append, so the keeper reads the path at each append, and log must outlive sink.
    ScoreKeeper sink(log);

    sink.append("one");
    log = folder_ / "second.txt";
    sink.append("two");

    EXPECT_EQ(bytesOf(folder_ / "first.txt"), "\"one\"\r\n");
    EXPECT_EQ(bytesOf(folder_ / "second.txt"), "\"two\"\r\n");
}

// --- Reading ---------------------------------------------------------------------------

TEST_F(ScoreLogFiles, MissingLogReadsAsEmpty) { EXPECT_TRUE(recordsIn(logPath()).empty()); }

// Reading rules in this sample: blank or whitespace-only lines give no record; a line without a
// quote is kept whole, commas included; blanks before a quote and text after the closing quote are
// dropped; an unclosed quote runs to the line end; "" gives an empty record rather than being
// skipped; the last line counts even without a line end.
TEST_F(ScoreLogFiles, ReadTakesQuotedTextSkipsBlankLinesAndKeepsUnquotedLinesWhole)
{
    writeBytes(logPath(),
        "\"one\"\r\n"
        "\r\n"
        "   \r\n"
        "plain line, with comma\r\n"
        "\"open quote\r\n"
        "\"after the open quote\"\r\n"
        "  \"tail\" ignored\n"
        "\"\"\r\n"
        "\"last without line end\"");

    const std::vector<std::string> expected = { "one", "plain line, with comma", "open quote",
        "after the open quote", "tail", "", "last without line end" };
    EXPECT_EQ(recordsIn(logPath()), expected);
}

TEST_F(ScoreLogFiles, ReadDecodesTheCodePage)
{
    // Bytes 0xFC and 0x80 must decode to ü and €, in the quoted and the unquoted line alike; the
    // split after \xDF keeps the 'e' a letter.
    writeBytes(logPath(),
        "\"K\xFCrzen \x80\"\r\nGr\xF6\xDF"
        "en\r\n");

    const std::vector<std::string> expected = { "Kürzen €", "Größen" };
    EXPECT_EQ(recordsIn(logPath()), expected);
}

TEST_F(ScoreLogFiles, AppendedRecordsReadBackInOrder)
{
    const std::vector<std::string> records = { "12.12.2026        Kürzen (1)", "13.12.2026        Größen (3)",
        "14.12.2026        Addieren (2)" };
    for (const std::string& record : records) {
        ASSERT_TRUE(appendScoreRecords(logPath(), { record }));
    }

    EXPECT_EQ(recordsIn(logPath()), records);
}

TEST_F(ScoreLogFiles, HundredThousandRecordsReadBackCompleteAndInOrder)
{
    std::vector<std::string> records;
    records.reserve(100'000);
    // Each record carries a distinct number, so a lost, doubled or swapped line shows up as a
    // mismatch.
    for (int i = 0; i < 100'000; ++i) {
        records.push_back("12.12.2026        Größen (" + std::to_string(i) + ")                        8");
    }
    writeLogOf(logPath(), records);

    EXPECT_EQ(recordsIn(logPath()), records);
}

TEST_F(ScoreLogFiles, ReadingTheNewestGivesThemOldestFirst)
{
    // Ten numbered records; asking for 3 returns the newest three, oldest of them first.
    writeLogOf(logPath(), testing_support::numberedRecords(10));

    EXPECT_EQ(readScoreRecords(logPath(), 3).records,
        (std::vector<std::string> { "Runde 7", "Runde 8", "Runde 9" }));
}

// A line of the log can be megabytes long; what is read of it stays short.
struct LongRecordCase {
    // Bytes of the long line, and the record the reader must return for it.
    const char* name;
    std::string line;
    std::string record;
};

void PrintTo(const LongRecordCase& c, std::ostream* out) { *out << c.name; }

class ScoreLogLongRecord : public ScoreLogFiles, public ::testing::WithParamInterface<LongRecordCase> { };

TEST_P(ScoreLogLongRecord, IsReadCutShortWithAMark)
{
    // The short line after the long one must still be read, so the rest of a cut line is skipped
    // up to its line end instead of spilling into the next record.
    writeBytes(logPath(), GetParam().line + "\r\n\"kurz\"\r\n");

    EXPECT_EQ(recordsIn(logPath()), (std::vector<std::string> { GetParam().record, "kurz" }));
}

// A record of exactly this many characters is returned whole; one more and it is cut back to this
// length with "…" appended. It must be defined before the instantiation below uses it.
const std::string longest(longestRecordRead, 'a');

// In quoteAfterAMegabyte the opening quote lies a million and one characters in and the quoted
// text is still found, so the cap limits what is kept, not how far a line is searched. In codePage
// the cap counts the line's characters, not the two UTF-8 bytes each decoded ü takes.
INSTANTIATE_TEST_SUITE_P(ScoreCases, ScoreLogLongRecord,
    ::testing::Values(LongRecordCase { "quotedAsLongAsAllowed", "\"" + longest + "\"", longest },
        LongRecordCase { "quotedOneLonger", "\"" + longest + "b\"", longest + "…" },
        LongRecordCase { "quotedNeverClosed", "\"" + longest + std::string(1'000'000, 'b'), longest + "…" },
        LongRecordCase { "unquotedAsLongAsAllowed", longest, longest },
        LongRecordCase { "unquotedMegabyte", std::string(1'000'000, 'a'), longest + "…" },
        LongRecordCase {
            "quoteAfterAMegabyte", std::string(1'000'000, ' ') + "x\"" + longest + "\" tail", longest },
        LongRecordCase { "codePage", "\"" + std::string(longestRecordRead, '\xFC') + "!\"",
            [] {
                std::string umlauts;
                for (std::size_t count = 0; count < longestRecordRead; ++count)
                    umlauts += "ü";
                return umlauts + "…";
            }() }),
    [](const ::testing::TestParamInfo<LongRecordCase>& info) { return std::string(info.param.name); });

struct LineEndCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> records;
};

void PrintTo(const LineEndCase& c, std::ostream* out) { *out << c.name; }

class ScoreLogLineEnds : public ScoreLogFiles, public ::testing::WithParamInterface<LineEndCase> { };

TEST_P(ScoreLogLineEnds, EachEndsALine)
{
    writeBytes(logPath(), GetParam().bytes);

    EXPECT_EQ(recordsIn(logPath()), GetParam().records);
}

// CR, LF and CR LF each end a line. LF followed by CR is two ends with an empty line between,
// skipped like any blank line, and a lone CR also closes an open quote, as LoneCrEndsAnOpenQuote
// shows.
INSTANTIATE_TEST_SUITE_P(ScoreCases, ScoreLogLineEnds,
    ::testing::Values(LineEndCase { "CrLf", "\"a\"\r\n\"b\"\r\n", { "a", "b" } },
        LineEndCase { "Lf", "\"a\"\n\"b\"\n", { "a", "b" } },
        LineEndCase { "LoneCr", "\"a\"\r\"b\"\r", { "a", "b" } },
        LineEndCase { "LoneCrEndsAnOpenQuote", "\"a\r\"b\"\r\n", { "a", "b" } },
        LineEndCase { "Mixed", "\"a\"\r\"b\"\n\"c\"\r\n\n\r\"d\"", { "a", "b", "c", "d" } },
        LineEndCase { "LfCrIsTwoLineEnds", "\"a\"\n\r\"b\"", { "a", "b" } }),
    [](const ::testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

// --- Cutting ---------------------------------------------------------------------------

TEST_F(ScoreLogFiles, CutKeepsTheNewest201AndLeavesNoTemporaryFile)
{
    // 452 records, last index 451: the smallest count at which the cut applies, as the ScoreLogCut
    // cases below show.
    const std::vector<std::string> records = testing_support::numberedRecords(452);
    writeLogOf(logPath(), records);

    // The reading returns every record as it stood before the cut.
    EXPECT_EQ(readAndCutScoreLog(logPath()).records, records);

    // Afterwards the file holds only records 251 to 451, the newest 201, in the same quoted form.
    EXPECT_EQ(bytesOf(logPath()), testing_support::logText({ records.begin() + 251, records.end() }));
    // Besides the log only the archive file remains; no temporary file is left behind.
    EXPECT_EQ(folderEntries(), (std::vector<std::string> { "score.txt", "scorearchiv.txt" }));
}

TEST_F(ScoreLogFiles, TheViewerReadsTheNewest501)
{
    const std::vector<std::string> records = testing_support::numberedRecords(600);
    writeLogOf(logPath(), records);

    // The reading is capped at the newest 501 records: of 600, indexes 99 to 599.
    EXPECT_EQ(
        readAndCutScoreLog(logPath()).records, std::vector<std::string>(records.begin() + 99, records.end()));
}

TEST_F(ScoreLogFiles, CutBelowARegularFileFailsAndLeavesItUnchanged)
{
    writeBytes(folder_ / "plain", "\"old\"\r\n");

    // The path's parent is a plain file, so the log can be neither read nor cut.
    const LogReading reading = readAndCutScoreLog(folder_ / "plain" / "score.txt");

    ASSERT_TRUE(reading.failure);
    EXPECT_EQ(reading.failure->problem(), LogProblem::NoFolder);
    EXPECT_EQ(bytesOf(folder_ / "plain"), "\"old\"\r\n");
}

TEST_F(ScoreLogFiles, CutInAReadOnlyFolderLeavesTheOldLog)
{
    const std::vector<std::string> records = testing_support::numberedRecords(452);
    writeLogOf(logPath(), records);
    const std::string before = bytesOf(logPath());
    // Mode 0555 allows reading the log but forbids creating, renaming or removing entries in the
    // folder; TearDown adds the owner's rights back before removing it.
    fs::permissions(folder_, fs::perms(0555));

    // The lambda returns 0 only if the reading has no failure and holds all 452 records, so a cut
    // that cannot write must not become a failed read.
    const int status = testing_support::runAsOrdinaryUser([&] {
        const LogReading reading = readAndCutScoreLog(logPath());
        return !reading.failure && reading.records == records ? 0 : 1;
    });

    EXPECT_EQ(status, 0) << "read every record and failed only to cut";
    EXPECT_EQ(bytesOf(logPath()), before);
    // Neither an archive nor a temporary file may appear.
    EXPECT_EQ(folderEntries(), std::vector<std::string> { "score.txt" });
}

// --- The cut's rule ---------------------------------------------------------------------

struct CutCase {
    const char* name;
    int records;
    int firstKept; // -1: the log stays whole
};

class ScoreLogCut : public ::testing::TestWithParam<CutCase> { };

TEST_P(ScoreLogCut, KeepsTheNewest201OnceTheLogIsLong)
{
    const CutCase& param = GetParam();
    // Index of the first record the cut keeps, or no value when the log stays whole.
    const std::optional<std::size_t> firstKept
        = firstRecordKeptByCut(static_cast<std::size_t>(param.records));
    if (param.firstKept < 0) {
        EXPECT_FALSE(firstKept.has_value());
        return;
    }
    ASSERT_TRUE(firstKept.has_value());
    EXPECT_EQ(*firstKept, static_cast<std::size_t>(param.firstKept));
}

// Worked values: up to 451 records nothing is cut; from 452 on, the first kept index is the count
// minus 201, e.g. 1000 − 201 = 799, so exactly the newest 201 remain.
INSTANTIATE_TEST_SUITE_P(ScoreCases, ScoreLogCut,
    ::testing::Values(CutCase { "empty", 0, -1 }, CutCase { "lastIndex450", 451, -1 },
        CutCase { "lastIndex451", 452, 251 }, CutCase { "thousand", 1000, 799 },
        CutCase { "hundredThousand", 100000, 99799 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace scores
