#include "scores/LogLines.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace scores {

namespace {

bool isLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// Eight bytes at a time: a blank region (spaces and line ends) can be a whole log.
constexpr std::uint64_t everyByte(unsigned char value) { return 0x0101010101010101ULL * value; }

// The high bit of each byte of word that is not zero.
constexpr std::uint64_t nonZeroBytes(std::uint64_t word)
{
    constexpr std::uint64_t low7 = everyByte(0x7F);
    return (((word & low7) + low7) | word) & everyByte(0x80);
}

bool wordIsBlank(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (nonZeroBytes(word ^ everyByte(' ')) & nonZeroBytes(word ^ everyByte('\r'))
               & nonZeroBytes(word ^ everyByte('\n')))
        == 0;
}

// The index of the last byte before `end` that is no blank and no line end, or -1.
std::ptrdiff_t lastContentByte(const char* bytes, std::ptrdiff_t end)
{
    constexpr std::ptrdiff_t word = sizeof(std::uint64_t);
    while (end >= word && wordIsBlank(bytes + end - word))
        end -= word;
    while (end > 0) {
        const char byte = bytes[--end];
        if (byte != ' ' && !isLineEnd(byte))
            return end;
    }
    return -1;
}

// Searches one chunk backwards for line ends. Each search resumes below the last hit for its
// byte, so the chunk is read at most once per byte whatever its lines look like.
class LineEndsBackwards {
public:
    explicit LineEndsBackwards(std::span<const char> chunk)
        : chunk_(chunk)
    {
    }

    // The index of the last CR or LF before `end`, or -1.
    std::ptrdiff_t lastBefore(std::ptrdiff_t end)
    {
        return std::max(lastOf(carriageReturn_, '\r', end), lastOf(lineFeed_, '\n', end));
    }

private:
    struct Hit {
        std::ptrdiff_t searchedBelow = -1; // -1: not searched yet
        std::ptrdiff_t at = -1;
    };

    std::ptrdiff_t lastOf(Hit& hit, char byte, std::ptrdiff_t end)
    {
        if (hit.searchedBelow >= 0 && hit.at < end && end <= hit.searchedBelow)
            return hit.at;
        const void* found = ::memrchr(chunk_.data(), byte, static_cast<std::size_t>(end));
        hit = { end, found ? static_cast<const char*>(found) - chunk_.data() : -1 };
        return hit.at;
    }

    std::span<const char> chunk_;
    Hit carriageReturn_;
    Hit lineFeed_;
};

std::ptrdiff_t firstOf(std::span<const char> bytes, char byte)
{
    const void* found = std::memchr(bytes.data(), byte, bytes.size());
    return found ? static_cast<const char*>(found) - bytes.data() : -1;
}

std::ptrdiff_t firstLineEnd(std::span<const char> bytes)
{
    const std::ptrdiff_t carriageReturn = firstOf(bytes, '\r');
    const std::ptrdiff_t lineFeed = firstOf(bytes, '\n');
    if (carriageReturn < 0 || lineFeed < 0)
        return std::max(carriageReturn, lineFeed);
    return std::min(carriageReturn, lineFeed);
}

// Walks the log from its end towards its start, chunk by chunk, and collects record lines.
class BackwardScan {
public:
    BackwardScan(const PositionedBytes& log, std::size_t count, std::size_t chunk)
        : log_(log)
        , count_(count)
        , buffer_(std::max<std::size_t>(chunk, 1))
        , nextEnd_(log.size())
    {
    }

    std::vector<RecordLine> run()
    {
        std::uint64_t chunkEnd = log_.size();
        while (chunkEnd > 0 && found_.size() < count_) {
            const std::uint64_t chunkStart = chunkEnd - std::min<std::uint64_t>(chunkEnd, buffer_.size());
            const std::span<char> chunk(buffer_.data(), static_cast<std::size_t>(chunkEnd - chunkStart));
            log_.readAt(chunkStart, chunk);
            scan(chunkStart, chunk);
            chunkEnd = chunkStart;
        }
        if (inLine_ && found_.size() < count_)
            found_.push_back(line_); // the log's first line
        std::reverse(found_.begin(), found_.end());
        return std::move(found_);
    }

private:
    void scan(std::uint64_t base, std::span<const char> chunk)
    {
        LineEndsBackwards lineEnds(chunk);
        auto end = static_cast<std::ptrdiff_t>(chunk.size());
        while (end > 0 && found_.size() < count_) {
            if (!inLine_) {
                const std::ptrdiff_t content = lastContentByte(chunk.data(), end);
                const std::span<const char> blanks = chunk.subspan(
                    static_cast<std::size_t>(content + 1), static_cast<std::size_t>(end - (content + 1)));
                if (const std::ptrdiff_t lineEnd = firstLineEnd(blanks); lineEnd >= 0)
                    nextEnd_ = base + static_cast<std::uint64_t>(content + 1 + lineEnd);
                if (content < 0)
                    return;
                inLine_ = true;
                line_ = { 0, nextEnd_, std::nullopt };
                end = content + 1;
            }
            const std::ptrdiff_t lineEnd = lineEnds.lastBefore(end);
            const std::span<const char> part = chunk.subspan(
                static_cast<std::size_t>(lineEnd + 1), static_cast<std::size_t>(end - (lineEnd + 1)));
            // Moving backwards, a quote found now lies before any found so far.
            if (const std::ptrdiff_t quote = firstOf(part, '"'); quote >= 0)
                line_.firstQuote = base + static_cast<std::uint64_t>(lineEnd + 1 + quote);
            if (lineEnd < 0)
                return; // the line goes on in the chunk before
            line_.start = base + static_cast<std::uint64_t>(lineEnd + 1);
            found_.push_back(line_);
            inLine_ = false;
            nextEnd_ = base + static_cast<std::uint64_t>(lineEnd);
            end = lineEnd;
        }
    }

    const PositionedBytes& log_;
    std::size_t count_;
    std::vector<char> buffer_;
    std::vector<RecordLine> found_;
    bool inLine_ = false; // between a line's last content byte and its start
    RecordLine line_;
    std::uint64_t nextEnd_; // where the next line found ends
};

} // namespace

std::vector<RecordLine> newestRecordLines(const PositionedBytes& log, std::size_t count, std::size_t chunk)
{
    return BackwardScan(log, count, chunk).run();
}

void forEachRecordLine(
    const PositionedBytes& log, const std::function<void(const RecordLine&)>& take, std::size_t chunk)
{
    std::vector<char> buffer(std::max<std::size_t>(chunk, 1));
    const std::uint64_t size = log.size();
    RecordLine line;
    bool hasContent = false;
    for (std::uint64_t base = 0; base < size; base += buffer.size()) {
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - base));
        log.readAt(base, std::span<char>(buffer.data(), length));
        for (std::size_t at = 0; at < length; ++at) {
            const char byte = buffer[at];
            if (isLineEnd(byte)) {
                if (hasContent) {
                    line.end = base + at;
                    take(line);
                }
                line = { base + at + 1, 0, std::nullopt };
                hasContent = false;
                continue;
            }
            hasContent = hasContent || byte != ' ';
            if (byte == '"' && !line.firstQuote)
                line.firstQuote = base + at;
        }
    }
    if (hasContent) {
        line.end = size;
        take(line);
    }
}

ReadAhead::ReadAhead(const PositionedBytes& source, std::size_t window)
    : source_(source)
    , window_(window)
{
}

std::uint64_t ReadAhead::size() const { return source_.size(); }

void ReadAhead::readAt(std::uint64_t offset, std::span<char> into) const
{
    if (into.size() > window_.size()) {
        source_.readAt(offset, into);
        return;
    }
    if (offset < windowStart_ || offset + into.size() > windowStart_ + windowFilled_) {
        windowStart_ = offset;
        windowFilled_ = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size(), size() - offset));
        source_.readAt(windowStart_, std::span<char>(window_.data(), windowFilled_));
    }
    std::copy_n(
        window_.begin() + static_cast<std::ptrdiff_t>(offset - windowStart_), into.size(), into.begin());
}

RecordBytes recordOf(const PositionedBytes& log, const RecordLine& line, std::size_t longest)
{
    const std::uint64_t textStart = line.firstQuote ? *line.firstQuote + 1 : line.start;
    const std::uint64_t available = line.end - textStart;
    // One byte more than is kept tells whether the record goes on.
    std::string window(static_cast<std::size_t>(std::min<std::uint64_t>(available, longest + 1)), '\0');
    log.readAt(textStart, window);
    if (line.firstQuote) {
        if (const std::size_t closing = window.find('"'); closing != std::string::npos)
            window.resize(closing);
    }
    RecordBytes record { std::move(window), false };
    if (record.bytes.size() > longest) {
        record.bytes.resize(longest);
        record.shortened = true;
    }
    return record;
}

} // namespace scores
