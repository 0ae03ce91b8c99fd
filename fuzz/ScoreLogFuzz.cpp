#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "drill/ScoreLog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Holds the score log (drill/ScoreLog.h) to its promises. The input is a log's first content
// followed by a script of operations on it: appending records, a write cut short, the cut and a
// rewrite (which also makes long logs quickly: appending hundreds of records one by one would
// slow fuzzing down to a crawl). After each operation the log holds exactly what the one before left plus
// what was added; the cut takes away only what its rule says, never one of the newest 201 records.
//
// Input: two bytes (little-endian) giving the length of the first content, the content, then
// one byte per operation followed by that operation's bytes.

namespace {

namespace fs = std::filesystem;

using fuzz::require;
using Records = std::vector<std::string>;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes)
        : bytes_(bytes)
    {
    }

    bool empty() const { return bytes_.empty(); }

    unsigned byte()
    {
        if (bytes_.empty())
            return 0;
        const auto value = static_cast<unsigned char>(bytes_.front());
        bytes_.remove_prefix(1);
        return value;
    }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view bytes_;
};

const fs::path& logPath()
{
    static const fs::path log = fuzz::scratchFolder() / "score.txt";
    return log;
}

void writeBytes(std::string_view bytes, std::ios::openmode mode)
{
    std::ofstream out(logPath(), std::ios::binary | mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Records recordsOf(std::string_view bytes)
{
    writeBytes(bytes, std::ios::trunc);
    return drill::readScoreRecords(logPath());
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        result.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    return result.append(text.substr(start));
}

// Reading: every kind of line end ends a line, no record holds one, and the lines are the records.
Records checkReading(std::string_view content)
{
    const Records records = recordsOf(content);
    for (const std::string& record : records)
        require(record.find_first_of("\r\n") == std::string::npos, "no record holds a line end");
    require(recordsOf(replaced(content, "\r\n", "\n")) == records, "LF reads as CR LF does");
    require(recordsOf(replaced(content, "\n", "\r")) == records, "a lone CR reads as CR LF does");
    writeBytes(content, std::ios::trunc);
    return records;
}

// What a record reads back as: the program's records never hold a quote or a line end, and a
// character outside the code page is written "?".
std::string recordText(std::string_view bytes)
{
    std::string text(bytes);
    std::erase_if(text, [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    return text;
}

void append(Records& expected, const std::string& record)
{
    require(drill::appendScoreRecord(logPath(), record), "an append to a regular file succeeds");
    expected.push_back(drill::westernToUtf8(drill::utf8ToWestern(record)));
}

void cut(Records& expected)
{
    require(drill::readAndCutScoreLog(logPath()) == expected, "the cut returns every record it read");
    if (const auto kept = drill::recordsKeptByCut(expected)) {
        require(kept->size() == 201 && std::equal(kept->begin(), kept->end(), expected.end() - 201),
            "the cut keeps the newest 201");
        expected = *kept;
    }
}

enum class Operation { AppendText, AppendMany, WriteCutShort, Cut, Rewrite, Count };

void run(Operation operation, ByteReader& input, Records& expected)
{
    constexpr std::size_t longestRecord = 64;
    constexpr std::size_t longestFragment = 16;
    constexpr unsigned mostAppendedAtOnce = 16;
    switch (operation) {
    case Operation::AppendText:
        append(expected, recordText(input.take(input.byte() % longestRecord)));
        break;
    case Operation::AppendMany:
        for (unsigned count = input.byte() % mostAppendedAtOnce + 1, number = 0; number < count; ++number)
            append(expected, "Runde " + std::to_string(number));
        break;
    case Operation::WriteCutShort:
        // Whatever a killed program left is read as it stands; the next append must not suffer.
        writeBytes(input.take(input.byte() % longestFragment), std::ios::app);
        expected = drill::readScoreRecords(logPath());
        break;
    case Operation::Cut:
        cut(expected);
        break;
    case Operation::Rewrite:
        for (unsigned count = input.byte(), number = 0; number < count; ++number)
            expected.push_back("Runde " + std::to_string(number));
        require(drill::rewriteScoreLog(logPath(), expected), "a rewrite of a regular file succeeds");
        break;
    case Operation::Count:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader input(fuzz::asText(data, size));
    const unsigned contentLength = input.byte() | input.byte() << 8;
    Records expected = checkReading(input.take(contentLength));
    while (!input.empty()) {
        const auto operation = static_cast<Operation>(input.byte() % static_cast<unsigned>(Operation::Count));
        run(operation, input, expected);
        require(drill::readScoreRecords(logPath()) == expected, "the log holds every record it should");
        require(std::distance(fs::directory_iterator(fuzz::scratchFolder()), fs::directory_iterator()) == 1,
            "no replacement is left behind");
    }
    return 0;
}
