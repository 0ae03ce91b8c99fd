/*
 * Tests how log bytes are scanned into record lines. newestRecordLines reads backwards from the
 * end in chunks and returns the last lines holding more than blanks, oldest first, each with its
 * start, end and first quote. forEachRecordLine finds the same lines reading forwards, and
 * recordOf takes the text between a line's first two quotes, cut at a length. TextBytes serves
 * small logs from a string, while RepeatingLog serves 200 MB logs from a repeating pattern without
 * holding them and counts the bytes read. That count lets the huge-log tests bound how much a scan
 * reads and holds at once.
 */
#include "scores/LogLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace scores {
namespace {

// A log held in a string, for cases small enough to write out.
class TextBytes final : public PositionedBytes {
public:
    explicit TextBytes(std::string text)
        : text_(std::move(text))
    {
    }
    std::uint64_t size() const override { return text_.size(); }
    // Copies exactly into.size() bytes from offset, so callers must keep offset plus that size
    // within the text.
    void readAt(std::uint64_t offset, std::span<char> into) const override
    {
        std::copy_n(text_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    }

private:
    std::string text_;
};

using Span = std::pair<std::uint64_t, std::uint64_t>; // a line's start and end

// Drops firstQuote, so the scan cases compare only where lines start and end.
std::vector<Span> spansOf(const std::vector<RecordLine>& lines)
{
    std::vector<Span> spans;
    for (const RecordLine& line : lines)
        spans.emplace_back(line.start, line.end);
    return spans;
}

// --- Which lines hold records ----------------------------------------------------------

struct ScanCase {
    const char* name;
    std::string content;
    std::vector<Span> lines;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

// Read backwards in chunks of every size from one byte on, so that chunk borders fall on
// every byte of each case.
class LogLinesScan : public ::testing::TestWithParam<ScanCase> { };

TEST_P(LogLinesScan, FindsEveryRecordLineWhateverTheChunks)
{
    const TextBytes log(GetParam().content);
    // Chunk sizes run from one byte up to the default, and the cap of 1000 lines exceeds every
    // case, so all record lines come back.
    for (const std::size_t chunk : { 1, 2, 3, 5, 8, 64, static_cast<int>(defaultScanChunk) }) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        EXPECT_EQ(spansOf(newestRecordLines(log, 1000, chunk)), GetParam().lines);
    }
}

// Read forwards, for the history: the same lines, first quotes included.
TEST_P(LogLinesScan, FindsTheSameLinesForwardsWhateverTheChunks)
{
    // The appended CRLF ends any open last line, and the extra line has its first quote after two
    // blanks. The expected lines come from the backward scan with its default chunk.
    const TextBytes log(GetParam().content + "\r\n  \"q\" \"r\"\n");
    const std::vector<RecordLine> expected = newestRecordLines(log, 1000);
    for (const std::size_t chunk : { 1, 2, 3, 5, 8, 64, static_cast<int>(defaultScanChunk) }) {
        SCOPED_TRACE("chunk " + std::to_string(chunk));
        std::vector<RecordLine> found;
        const auto collect = [&found](const RecordLine& line) { found.push_back(line); };
        forEachRecordLine(log, collect, chunk);
        // RecordLine is compared whole, so firstQuote must agree as well.
        EXPECT_EQ(found, expected);
    }
}

// Spans end before the line end, and CR, LF and CRLF each end a line. Lines of blanks alone are no
// records, blanks around a record stay in its span, and a tab is no blank. In
// longBlankRunsOnBothSides, 100 blanks and x give 0 to 101, then 100 line ends put y at 201 to
// 202.
INSTANTIATE_TEST_SUITE_P(LogLines, LogLinesScan,
    ::testing::Values(ScanCase { "empty", "", {} },
        ScanCase { "crLf", "\"a\"\r\n\"b\"\r\n", { { 0, 3 }, { 5, 8 } } },
        ScanCase { "noLineEndAtTheEnd", "\"a\"\r\nabc", { { 0, 3 }, { 5, 8 } } },
        ScanCase { "loneCrAndLf", "a\rb\nc", { { 0, 1 }, { 2, 3 }, { 4, 5 } } },
        ScanCase { "blankLinesAreNoRecords", "  \r\n\r\n\"a\"\n   \n \n", { { 6, 9 } } },
        ScanCase { "blanksAroundARecordBelongToIt", "  x  \r\n", { { 0, 5 } } },
        ScanCase { "tabIsNoBlank", "\t\r\n", { { 0, 1 } } },
        ScanCase { "onlyLineEnds", std::string(100, '\n'), {} },
        ScanCase { "longBlankRunsOnBothSides", std::string(100, ' ') + "x" + std::string(100, '\n') + "y",
            { { 0, 101 }, { 201, 202 } } },
        ScanCase { "longLine", std::string(1000, 'q') + "\r\n", { { 0, 1000 } } }),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(LogLines, TheNewestAreTheLastOnesOldestFirst)
{
    const TextBytes log("a\nb\nc\n\nd\n");
    // The lines are a at 0 to 1, b at 2 to 3, c at 4 to 5, an empty line at 6 and d at 7 to 8, so
    // the newest two are c and d.
    EXPECT_EQ(spansOf(newestRecordLines(log, 2, 3)), (std::vector<Span> { { 4, 5 }, { 7, 8 } }));
    EXPECT_TRUE(newestRecordLines(log, 0).empty());
}

TEST(LogLines, TheFirstQuoteIsFoundWhereverTheChunksEnd)
{
    // firstQuote is an offset into the whole log: 3 in the first line, none in the second, and 20
    // for the lone quote at the end with no line end after it.
    const std::string content = "  x\"a\"b\"\r\nno quote\r\n\"";
    for (const std::size_t chunk : { 1, 2, 4, 64 }) {
        const std::vector<RecordLine> lines = newestRecordLines(TextBytes(content), 10, chunk);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].firstQuote, 3u);
        EXPECT_EQ(lines[1].firstQuote, std::nullopt);
        EXPECT_EQ(lines[2].firstQuote, 20u);
    }
}

// --- A line's record -------------------------------------------------------------------

struct RecordCase {
    const char* name;
    std::string line;
    std::string record;
    bool shortened;
};

void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class LogLinesRecord : public ::testing::TestWithParam<RecordCase> { };

TEST_P(LogLinesRecord, IsTheTextBetweenTheFirstTwoQuotesCutAtTheLongest)
{
    // Cases are written around this limit, one byte more or less.
    constexpr std::size_t longest = 5;
    const TextBytes log(GetParam().line + "\r\n");
    const std::vector<RecordLine> lines = newestRecordLines(log, 1);
    ASSERT_EQ(lines.size(), 1u);

    const RecordBytes record = recordOf(log, lines.front(), longest);

    EXPECT_EQ(record.bytes, GetParam().record);
    EXPECT_EQ(record.shortened, GetParam().shortened);
}

// The record ends at the second quote even inside text, runs to the line's end when the quote is
// left open, and is the whole line, blanks included, when there is no quote. shortened is set only
// when more than 5 bytes would be taken, so exactly 5 is not.
INSTANTIATE_TEST_SUITE_P(LogLines, LogLinesRecord,
    ::testing::Values(RecordCase { "quoted", "\"abc\"", "abc", false },
        RecordCase { "textAroundTheQuotes", "x \"abc\" y", "abc", false },
        RecordCase { "innerQuotesEndIt", "\"f2 \"inner\" quotes\"", "f2 ", false },
        RecordCase { "quoteLeftOpen", "\"abc", "abc", false },
        RecordCase { "unquotedWhole", " a,b", " a,b", false },
        RecordCase { "unquotedAsLongAsAllowed", "abcde", "abcde", false },
        RecordCase { "quotedAsLongAsAllowed", "\"abcde\"", "abcde", false },
        RecordCase { "quotedOneLonger", "\"abcdef\"", "abcde", true },
        RecordCase { "openAndLong", "\"abcdefgh", "abcde", true }, RecordCase { "empty", "\"\"", "", false }),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// --- Huge logs -------------------------------------------------------------------------

// A log of any size that is never held in memory: its bytes repeat a pattern. Counts the bytes
// read and the largest single read, which is what the scan holds in memory at once.
class RepeatingLog final : public PositionedBytes {
public:
    RepeatingLog(const std::string& pattern, std::uint64_t size)
        : period_(pattern.size())
        , size_(size)
    {
        constexpr std::size_t blockSize = 64 * 1024;
        // block_ grows to at least 64 KiB plus one period, so a copy starting at any phase below
        // period_ can take block_.size() - period_ bytes without running past the end.
        while (block_.size() < blockSize + period_)
            block_ += pattern;
    }
    std::uint64_t size() const override { return size_; }
    void readAt(std::uint64_t offset, std::span<char> into) const override
    {
        bytesRead += into.size();
        largestRead = std::max(largestRead, into.size());
        while (!into.empty()) {
            // The phase is recomputed from offset on every pass, as a piece need not be a whole
            // number of periods. With pattern "\r\n" a read at offset 5 starts at phase 1.
            const std::size_t phase = static_cast<std::size_t>(offset % period_);
            const std::size_t piece = std::min(into.size(), block_.size() - period_);
            std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(phase), piece, into.begin());
            into = into.subspan(piece);
            offset += piece;
        }
    }

    // Mutable because readAt is const, so the test can read the counts after the scan.
    mutable std::uint64_t bytesRead = 0;
    mutable std::size_t largestRead = 0;

private:
    std::size_t period_;
    std::string block_;
    std::uint64_t size_;
};

constexpr std::uint64_t twoHundredMegabytes = 200ULL * 1024 * 1024;

TEST(LogLinesHugeLog, OfManyRecordsOnlyTheNewestAreRead)
{
    const std::string record
        = "\"12.12.2026        Addieren (1)                      8      3 Min  7 Sek      35      2\"\r\n";
    // The size is rounded down to whole records, so the log ends with "\r\n" and the last record
    // ends 2 bytes before the end.
    const RepeatingLog log(record, twoHundredMegabytes / record.size() * record.size());

    const std::vector<RecordLine> lines = newestRecordLines(log, 501);

    ASSERT_EQ(lines.size(), 501u);
    EXPECT_EQ(lines.back().end, log.size() - 2);
    // The scan stops once it has 501 lines and reads no more than one default chunk in all.
    EXPECT_LE(log.bytesRead, defaultScanChunk);
}

struct HugeLineCase {
    const char* name;
    std::string pattern;
    std::size_t records;
};

void PrintTo(const HugeLineCase& c, std::ostream* out) { *out << c.name; }

class LogLinesHugeLine : public ::testing::TestWithParam<HugeLineCase> { };

// Nothing tells where a line begins but its start: the whole log is read, one chunk at a time.
TEST_P(LogLinesHugeLine, IsReadOneChunkAtATime)
{
    const RepeatingLog log(GetParam().pattern, twoHundredMegabytes);

    // The patterns give no line start before byte 0, so the backward scan cannot stop early.
    const std::vector<RecordLine> lines = newestRecordLines(log, 501);

    EXPECT_EQ(lines.size(), GetParam().records);
    // Every byte is read once in total, and no single read is larger than a chunk.
    EXPECT_EQ(log.bytesRead, log.size());
    EXPECT_LE(log.largestRead, defaultScanChunk);
}

// One 200 MB line of x is one record, while blanks alone or line ends alone give none.
INSTANTIATE_TEST_SUITE_P(LogLines, LogLinesHugeLine,
    ::testing::Values(HugeLineCase { "oneLine", "x", 1 }, HugeLineCase { "blanks", " ", 0 },
        HugeLineCase { "lineEnds", "\r\n", 0 }),
    [](const ::testing::TestParamInfo<HugeLineCase>& info) { return std::string(info.param.name); });

TEST(LogLinesHugeLog, TheNewestRecordsAreReadInFewReads)
{
    const std::string record = "\"Runde\"\r\n";
    const RepeatingLog log(record, twoHundredMegabytes / record.size() * record.size());
    const std::vector<RecordLine> lines = newestRecordLines(log, 501);
    // Noted so that only the reads of recordOf are counted below.
    const std::uint64_t scanned = log.bytesRead;

    // The 501 lines of 9 bytes take 4509 bytes at the log's end, which fit in one 64 KiB window.
    const ReadAhead bytes(log, 64 * 1024);
    for (const RecordLine& line : lines)
        EXPECT_EQ(recordOf(bytes, line, 200).bytes, "Runde");

    EXPECT_LE(log.bytesRead - scanned, 64u * 1024) << "one window";
}

TEST(LogLines, ReadAheadGivesWhatTheSourceHolds)
{
    const TextBytes source("0123456789abcdef");
    const ReadAhead bytes(source, 4);
    std::string read(3, '\0');
    // Offsets go forwards and back, and 13 reads the last three bytes exactly to the end.
    for (const auto& [offset, expected] : std::vector<std::pair<int, std::string>> {
             { 0, "012" }, { 1, "123" }, { 3, "345" }, { 2, "234" }, { 13, "def" } }) {
        bytes.readAt(static_cast<std::uint64_t>(offset), read);
        EXPECT_EQ(read, expected) << "at " << offset;
    }
    std::string large(6, '\0');
    // Six bytes is more than the window of four, and the read still gives the source's bytes.
    bytes.readAt(5, large);
    EXPECT_EQ(large, "56789a") << "larger than the window";
}

TEST(LogLinesHugeLog, ARecordOfAHugeLineIsReadOnlyAsFarAsItIsKept)
{
    const RepeatingLog log("x", twoHundredMegabytes);
    // The whole log as one line with no quote, so its record starts at byte 0.
    const RecordLine line { 0, log.size(), std::nullopt };

    const RecordBytes record = recordOf(log, line, 200);

    EXPECT_EQ(record.bytes, std::string(200, 'x'));
    EXPECT_TRUE(record.shortened);
    // The bound allows one byte past the 200 kept, enough to tell that the line goes on.
    EXPECT_LE(log.bytesRead, 201u);
}

} // namespace
} // namespace scores
