#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Finding the score log's records from its end: the viewer and the cut need only the newest few
// hundred, and a log may have grown to any size or hold anything, one line of 200 MB included.
// The work takes time in proportion to the bytes from the newest records back, and memory in
// proportion to the records asked for, never to the log.
namespace scores {

// Bytes read at given offsets: the open log, or text in memory.
class PositionedBytes {
public:
    virtual ~PositionedBytes() = default;
    virtual std::uint64_t size() const = 0;
    // Fills `into` from `offset` on; `into` never reaches past the end.
    virtual void readAt(std::uint64_t offset, std::span<char> into) const = 0;
};

// The first `length` bytes of another source.
class LeadingBytes final : public PositionedBytes {
public:
    LeadingBytes(const PositionedBytes& source, std::uint64_t length)
        : source_(source)
        , length_(length)
    {
    }
    std::uint64_t size() const override { return length_; }
    void readAt(std::uint64_t offset, std::span<char> into) const override { source_.readAt(offset, into); }

private:
    const PositionedBytes& source_;
    std::uint64_t length_;
};

// A line that holds a record: anything but blanks between two line ends (CR, LF or the log's
// ends). CR LF is two line ends with nothing between them.
struct RecordLine {
    std::uint64_t start = 0; // the line's first byte
    std::uint64_t end = 0; // its line end, or the end of the log
    std::optional<std::uint64_t> firstQuote;

    bool operator==(const RecordLine&) const = default;
};

inline constexpr std::size_t defaultScanChunk = 256 * 1024;

// The newest `count` record lines, oldest first, read backwards in chunks of `chunk` bytes.
std::vector<RecordLine> newestRecordLines(
    const PositionedBytes& log, std::size_t count, std::size_t chunk = defaultScanChunk);

// Every record line, oldest first, read forwards in chunks of `chunk` bytes: the same lines
// newestRecordLines finds, handed to `take` one by one, so that nothing of the log is held.
void forEachRecordLine(const PositionedBytes& log, const std::function<void(const RecordLine&)>& take,
    std::size_t chunk = defaultScanChunk);

// Serves reads from one window of the source read ahead: the records of a few hundred short
// lines, read one after the other, cost one read of the source instead of hundreds. A read
// larger than the window goes to the source.
class ReadAhead final : public PositionedBytes {
public:
    ReadAhead(const PositionedBytes& source, std::size_t window);
    std::uint64_t size() const override;
    void readAt(std::uint64_t offset, std::span<char> into) const override;

private:
    const PositionedBytes& source_;
    mutable std::vector<char> window_;
    mutable std::uint64_t windowStart_ = 0;
    mutable std::size_t windowFilled_ = 0;
};

// A line's record as bytes of the log: the text between its first quote and the next one (or the
// line end), or the whole line when it has no quote. Beyond `longest` bytes it is cut short.
struct RecordBytes {
    std::string bytes;
    bool shortened = false;
};
RecordBytes recordOf(const PositionedBytes& log, const RecordLine& line, std::size_t longest);

} // namespace scores
