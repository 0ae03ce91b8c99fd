#include "FuzzCheck.h"
#include "ScratchFolder.h"

#include "scores/CodePage.h"
#include "scores/LogFile.h"
#include "scores/LogLines.h"
#include "scores/ScoreLog.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Holds the score log (scores/ScoreLog.h) to a model of its own. The model is the log's bytes and
// the records the program holds back, changed as the rules say: an append adds each record as a
// quoted line (after a CR LF when the log does not end in a line end); the cut keeps the bytes
// from the line of the 201st newest record on once there are more than 451, and appends the bytes
// before it to the archive (after a CR LF when the archive does not end in one); a record line is
// one with more than blanks between two line ends, its record the text between its first quote
// and the next. After every step the log and the archive must hold exactly the model's bytes, and
// what the program reads (the viewer the log, the history the archive and the log) must be what
// the model reads.
//
// The steps: the program appends records and opens the viewer (which writes what waits, reads
// and cuts); another copy takes and releases the lock; foreign bytes are written (a write cut
// short, a hand edit, a long line), and the log grows by many lines at once. The line scanner
// also reads the model's bytes in small chunks, so that its chunk borders fall everywhere.
//
// Input: two bytes (little-endian) giving the length of the first content, the content, then
// one byte per step followed by that step's bytes.

namespace {

namespace fs = std::filesystem;

using fuzz::require;

constexpr std::size_t longestUncut = 451;
constexpr std::size_t keptByTheCut = 201;
constexpr char shortenedMark = '\x85'; // "…" in the code page
// Every step compares the whole log, so that a run slows with the log's size: the steps that
// add many bytes at once stop here, and a run takes at most so many steps.
constexpr std::size_t largestLog = 64 * 1024;
constexpr int mostSteps = 64;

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

// The log as the rules say it must be, written without any of the program's code.
class LogModel {
public:
    struct Line {
        std::size_t start;
        std::string_view text;
    };

    std::string bytes;
    std::string archive; // what the cuts dropped, each after a CR LF when the archive lacked a line end

    std::vector<Line> recordLines() const { return recordLinesOf(bytes); }

    static std::vector<Line> recordLinesOf(std::string_view bytes)
    {
        std::vector<Line> lines;
        std::size_t start = 0;
        for (std::size_t at = 0; at <= bytes.size(); ++at) {
            if (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n')
                continue;
            const std::string_view text = std::string_view(bytes).substr(start, at - start);
            if (text.find_first_not_of(' ') != std::string_view::npos)
                lines.push_back({ start, text });
            start = at + 1;
        }
        return lines;
    }

    static std::string recordOf(std::string_view line)
    {
        const std::size_t open = line.find('"');
        if (open == std::string_view::npos)
            return std::string(line);
        const std::size_t close = line.find('"', open + 1);
        return std::string(line.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
    }

    // The newest records as the program reads them: shortened beyond scores::longestRecordRead.
    std::vector<std::string> newestRecords(std::size_t count) const { return newestRecordsOf(bytes, count); }

    // Every round: the archive's records, then the log's.
    std::vector<std::string> history() const
    {
        std::vector<std::string> records = newestRecordsOf(archive, archive.size());
        const std::vector<std::string> logged = newestRecords(bytes.size());
        records.insert(records.end(), logged.begin(), logged.end());
        return records;
    }

    static std::vector<std::string> newestRecordsOf(std::string_view bytes, std::size_t count)
    {
        const std::vector<Line> lines = recordLinesOf(bytes);
        std::vector<std::string> records;
        const std::size_t first = lines.size() - std::min(count, lines.size());
        for (std::size_t index = first; index < lines.size(); ++index) {
            std::string record = recordOf(lines[index].text);
            if (record.size() > scores::longestRecordRead) {
                record.resize(scores::longestRecordRead);
                record += shortenedMark;
            }
            records.push_back(record);
        }
        return records;
    }

    void append(const std::vector<std::string>& records)
    {
        if (records.empty())
            return;
        if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n')
            bytes += "\r\n";
        for (const std::string& record : records)
            bytes += '"' + record + "\"\r\n";
    }

    void cut()
    {
        const std::vector<Line> lines = recordLines();
        if (lines.size() <= longestUncut)
            return;
        const std::size_t firstKept = lines[lines.size() - keptByTheCut].start;
        if (!archive.empty() && archive.back() != '\r' && archive.back() != '\n')
            archive += "\r\n";
        archive += bytes.substr(0, firstKept);
        bytes.erase(0, firstKept);
    }
};

// Record texts come from an alphabet whose code page bytes the model knows: printable ASCII
// without the quote, and a few letters beyond it.
struct Letter {
    char western;
    const char* utf8;
};

std::vector<Letter> makeAlphabet()
{
    static const std::array<Letter, 6> beyondAscii { { { '\xE4', "ä" }, { '\xF6', "ö" }, { '\xFC', "ü" },
        { '\xDF', "ß" }, { '\xC4', "Ä" }, { '\x80', "€" } } };
    static std::array<char[2], 128> ascii {};
    std::vector<Letter> letters;
    for (int code = ' '; code < 0x7F; ++code) {
        if (code == '"')
            continue;
        ascii[static_cast<std::size_t>(code)][0] = static_cast<char>(code);
        letters.push_back({ static_cast<char>(code), ascii[static_cast<std::size_t>(code)] });
    }
    letters.insert(letters.end(), beyondAscii.begin(), beyondAscii.end());
    return letters;
}

const std::vector<Letter>& alphabet()
{
    static const std::vector<Letter> letters = makeAlphabet();
    return letters;
}

// A record to append: the text the program gets (UTF-8) and the bytes it must write.
struct Record {
    std::string utf8;
    std::string western;
};

Record recordFrom(std::string_view choices)
{
    Record record;
    for (const char choice : choices) {
        const Letter& letter = alphabet()[static_cast<unsigned char>(choice) % alphabet().size()];
        record.utf8 += letter.utf8;
        record.western += letter.western;
    }
    return record;
}

class ModelBytes final : public scores::PositionedBytes {
public:
    explicit ModelBytes(const std::string& bytes)
        : bytes_(bytes)
    {
    }
    std::uint64_t size() const override { return bytes_.size(); }
    void readAt(std::uint64_t offset, std::span<char> into) const override
    {
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    }

private:
    const std::string& bytes_;
};

const fs::path& logPath()
{
    static const fs::path log = fuzz::scratchFolder() / "score.txt";
    return log;
}

fs::path archivePath() { return fuzz::scratchFolder() / "scorearchiv.txt"; }

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::string fileBytes()
{
    std::ifstream in(logPath(), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void writeBytes(std::string_view bytes, std::ios::openmode mode)
{
    std::ofstream out(logPath(), std::ios::binary | mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> inCodePage(const std::vector<std::string>& records)
{
    std::vector<std::string> western;
    for (const std::string& record : records)
        western.push_back(scores::utf8ToWestern(record));
    return western;
}

// Another copy of the program holding the lock: a descriptor of its own on the log file.
class OtherCopy {
public:
    ~OtherCopy() { release(); }
    bool holdsTheLock() const { return descriptor_ >= 0; }
    void takeTheLock()
    {
        descriptor_ = ::open(logPath().c_str(), O_RDONLY | O_CLOEXEC);
        require(
            descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0, "the other copy gets the lock");
    }
    void release()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

class Run {
public:
    explicit Run(std::string_view content)
        : keeper_(log_, std::chrono::milliseconds(0))
    {
        log_ = logPath();
        fs::remove(archivePath());
        model_.bytes = content;
        writeBytes(content, std::ios::trunc);
    }

    void step(ByteReader& input)
    {
        switch (input.byte() % 8) {
        case 0:
            append(recordFrom(input.take(input.byte())));
            break;
        case 1:
            for (unsigned count = input.byte() % 16 + 1, number = 0; number < count; ++number) {
                const std::string text = "Runde " + std::to_string(number);
                append({ text, text });
            }
            break;
        case 2:
            openViewer();
            break;
        case 3:
            other_.holdsTheLock() ? other_.release() : other_.takeTheLock();
            break;
        case 4:
            // A write cut short or a hand edit: whatever bytes, without the lock.
            writeForeign(input.take(input.byte() % 16));
            break;
        case 5: {
            if (model_.bytes.size() > largestLog)
                break;
            std::string lines;
            for (unsigned count = input.byte() * 2, number = 0; number < count; ++number)
                lines += "\"Zeile " + std::to_string(number) + "\"\r\n";
            writeForeign(lines);
            break;
        }
        case 6: {
            if (model_.bytes.size() > largestLog)
                break;
            constexpr std::string_view fillings = " x\"\r\n";
            const char filling = fillings[input.byte() % fillings.size()];
            writeForeign(std::string(input.byte() * 64 + 1, filling));
            break;
        }
        default:
            scanInChunks(input.byte() % 64 + 1);
            break;
        }
        check();
    }

private:
    void append(const Record& record)
    {
        keeper_.append(record.utf8);
        waiting_.push_back(record.western);
        if (!other_.holdsTheLock()) {
            model_.append(waiting_);
            waiting_.clear();
        }
    }

    void openViewer()
    {
        const scores::ViewerReading reading = keeper_.openForViewer();
        if (other_.holdsTheLock()) {
            require(
                reading.records.empty() && !reading.notice.empty(), "a locked log is not read, and says so");
            return;
        }
        model_.append(waiting_);
        waiting_.clear();
        require(reading.notice.empty(), "nothing to tell once every record is written");
        require(inCodePage(reading.records) == model_.newestRecords(scores::recordsTheViewerReads),
            "the viewer reads the newest 501 records");
        model_.cut();
    }

    void writeForeign(std::string_view bytes)
    {
        writeBytes(bytes, std::ios::app);
        model_.bytes += bytes;
    }

    void scanInChunks(std::size_t chunk) const
    {
        const ModelBytes bytes(model_.bytes);
        const std::vector<LogModel::Line> expected = model_.recordLines();
        std::vector<scores::RecordLine> forwards;
        scores::forEachRecordLine(
            bytes, [&](const scores::RecordLine& line) { forwards.push_back(line); }, chunk);
        require(forwards == scores::newestRecordLines(bytes, expected.size() + 1, chunk),
            "the scan forwards finds the lines the scan backwards finds");
        for (const std::size_t count :
            { std::size_t { 0 }, std::size_t { 1 }, std::size_t { 3 }, expected.size() + 1 }) {
            const std::vector<scores::RecordLine> found = scores::newestRecordLines(bytes, count, chunk);
            const std::size_t newest = std::min(count, expected.size());
            require(found.size() == newest, "the scanner finds as many lines as asked for, or all");
            for (std::size_t index = 0; index < newest; ++index) {
                const LogModel::Line& line = expected[expected.size() - newest + index];
                require(found[index].start == line.start && found[index].end == line.start + line.text.size(),
                    "each record line where it lies");
            }
        }
    }

    void check() const
    {
        require(fileBytes() == model_.bytes, "the log holds exactly the model's bytes");
        require(inCodePage(keeper_.waiting()) == waiting_, "the records held back are those not written");
        if (!other_.holdsTheLock()) {
            // More than the viewer reads, fewer than a grown log holds: each record is one read.
            constexpr std::size_t newest = 600;
            const scores::LogReading reading = scores::readScoreRecords(logPath(), newest);
            require(!reading.failure, "an unlocked log is read");
            require(inCodePage(reading.records) == model_.newestRecords(newest),
                "the program reads the records the model reads");
        }
        const bool archived = !model_.archive.empty();
        require(fs::exists(archivePath()) == archived, "an archive is made by the first cut");
        if (archived)
            require(
                bytesOf(archivePath()) == model_.archive, "the archive holds exactly what the cuts dropped");
        require(std::distance(fs::directory_iterator(fuzz::scratchFolder()), fs::directory_iterator())
                == (archived ? 2 : 1),
            "no replacement or journal is left behind");
        if (!other_.holdsTheLock()) {
            const scores::LogReading history = scores::readScoreHistory(logPath());
            require(!history.failure && inCodePage(history.records) == model_.history(),
                "the history reads the archive, then the log");
        }
    }

    fs::path log_; // the path the settings name
    scores::ScoreKeeper keeper_;
    LogModel model_;
    std::vector<std::string> waiting_; // in the code page
    OtherCopy other_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader input(fuzz::asText(data, size));
    const unsigned contentLength = input.byte() | input.byte() << 8;
    Run run(input.take(contentLength));
    for (int step = 0; step < mostSteps && !input.empty(); ++step)
        run.step(input);
    return 0;
}
