#include "scores/ScoreRecordParser.h"

#include "record/RecordColumns.h"

#include <algorithm>
#include <utility>

namespace scores {

namespace {

using record::RecordColumns;

constexpr int highestLevel = record::finalLevel;
constexpr int secondsPerMinute = 60;
// Wider numbers than these are no count a round can reach, and they stay far from overflow.
constexpr int longestSelection = 2;
constexpr int longestCount = 6;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Blanks a number's column puts before a text of the given length.
int columnGap(int width, int textLength) { return std::max(0, width - textLength); }

struct Number {
    int value = 0;
    int digits = 0;
};

// Reads a record from left to right; every step fails on anything but the expected text.
class Reader {
public:
    explicit Reader(std::string_view text)
        : rest_(text)
    {
    }

    bool atEnd() const { return rest_.empty(); }
    bool startsWith(std::string_view text) const { return rest_.starts_with(text); }

    bool take(std::string_view text)
    {
        if (!rest_.starts_with(text))
            return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    int takeBlanks()
    {
        const std::size_t count = std::min(rest_.find_first_not_of(' '), rest_.size());
        rest_.remove_prefix(count);
        return static_cast<int>(count);
    }

    // Between `fewest` and `most` digits, leading zeros allowed (a date's day and month).
    std::optional<Number> takeDigits(int fewest, int most)
    {
        Number number;
        const auto digitAt = [this](int index) {
            return index < static_cast<int>(rest_.size()) && isDigit(rest_[static_cast<std::size_t>(index)]);
        };
        while (number.digits < most && digitAt(number.digits)) {
            number.value = number.value * 10 + (rest_[static_cast<std::size_t>(number.digits)] - '0');
            ++number.digits;
        }
        if (number.digits < fewest || digitAt(number.digits))
            return std::nullopt;
        rest_.remove_prefix(static_cast<std::size_t>(number.digits));
        return number;
    }

    // A whole number as the program writes one: digits without a leading zero.
    std::optional<Number> takeNumber(int most)
    {
        if (rest_.size() > 1 && rest_[0] == '0' && isDigit(rest_[1]))
            return std::nullopt;
        return takeDigits(1, most);
    }

private:
    std::string_view rest_;
};

std::optional<CalendarDate> takeDate(Reader& reader)
{
    const std::optional<Number> day = reader.takeDigits(1, 2);
    if (!day || !reader.take("."))
        return std::nullopt;
    const std::optional<Number> month = reader.takeDigits(1, 2);
    if (!month || !reader.take("."))
        return std::nullopt;
    const std::optional<Number> year = reader.takeDigits(4, 4);
    if (!year || year->value < 1 || month->value < 1 || month->value > 12 || day->value < 1
        || day->value > daysInMonth(year->value, month->value))
        return std::nullopt;
    return CalendarDate { year->value, month->value, day->value };
}

// A count in the plain number form (a blank before its digits) behind the blanks of its column.
std::optional<int> takeCountInColumn(Reader& reader, int width)
{
    const int blanks = reader.takeBlanks();
    const std::optional<Number> count = reader.takeNumber(longestCount);
    if (!count || blanks - 1 != columnGap(width, 1 + count->digits))
        return std::nullopt;
    return count->value;
}

// Minutes in the plain number form: a blank before them, or a minus sign for a negative value.
struct Minutes {
    int value = 0;
    int textLength = 0;
    int blanksBefore = 0;
};

std::optional<Minutes> takeMinutes(Reader& reader)
{
    int blanks = reader.takeBlanks();
    const bool negative = reader.take("-");
    if (!negative && blanks-- == 0)
        return std::nullopt;
    const std::optional<Number> minutes = reader.takeNumber(longestCount);
    if (!minutes || (negative && minutes->value == 0))
        return std::nullopt;
    return Minutes { negative ? -minutes->value : minutes->value, 1 + minutes->digits, blanks };
}

// The time column: minutes, " Min ", seconds, " Sek". The seconds are never negative, so their
// plain form always starts with a blank.
bool takeTime(Reader& reader, ParsedRecord& parsed)
{
    const std::optional<Minutes> minutes = takeMinutes(reader);
    if (!minutes || !reader.take(" Min  "))
        return false;
    const std::optional<Number> seconds = reader.takeNumber(2);
    if (!seconds || seconds->value >= secondsPerMinute || !reader.take(" Sek")
        || minutes->blanksBefore != columnGap(RecordColumns::time, minutes->textLength + 1 + seconds->digits))
        return false;
    parsed.minutes = minutes->value;
    parsed.seconds = seconds->value;
    return true;
}

bool takeCounts(Reader& reader, ParsedRecord& parsed)
{
    const std::optional<int> tasks = takeCountInColumn(reader, RecordColumns::rightAnswers);
    const std::optional<int> errors = takeCountInColumn(reader, RecordColumns::errors);
    if (!tasks || *tasks < 1 || !errors || !reader.atEnd())
        return false;
    parsed.tasks = *tasks;
    parsed.errors = *errors;
    return true;
}

// The label, the selection in brackets and the blanks of the label's own gap.
bool takeExercise(Reader& reader, const std::vector<RecordLabel>& labels, ParsedRecord& parsed)
{
    const auto label = std::find_if(labels.begin(), labels.end(),
        [&reader](const RecordLabel& known) { return reader.startsWith(known.text); });
    if (label == labels.end() || !reader.take(label->text))
        return false;
    const std::optional<Number> selection = reader.takeNumber(longestSelection);
    if (!selection || selection->value < 1 || !reader.take(")") || reader.takeBlanks() != label->gap)
        return false;
    parsed.exercise = static_cast<std::size_t>(label - labels.begin());
    parsed.difficulty = selection->value;
    return true;
}

} // namespace

ScoreRecordParser::ScoreRecordParser(std::vector<RecordLabel> labels)
    : labels_(std::move(labels))
{
}

std::optional<ParsedRecord> ScoreRecordParser::parse(std::string_view record) const
{
    Reader reader(record);
    ParsedRecord parsed;
    const std::optional<CalendarDate> date = takeDate(reader);
    if (!date || reader.takeBlanks() != RecordColumns::gapAfterDate || !takeExercise(reader, labels_, parsed))
        return std::nullopt;
    parsed.date = *date;
    const std::optional<Number> level = reader.takeNumber(1);
    if (!level || level->value < 1 || level->value > highestLevel)
        return std::nullopt;
    parsed.level = level->value;
    if (!takeTime(reader, parsed) || !takeCounts(reader, parsed))
        return std::nullopt;
    return parsed;
}

ParsedLog ScoreRecordParser::parseAll(const std::vector<std::string>& records) const
{
    ParsedLog log;
    log.records.reserve(records.size());
    for (const std::string& record : records) {
        if (std::optional<ParsedRecord> parsed = parse(record))
            log.records.push_back(*parsed);
        else
            ++log.unreadable;
    }
    return log;
}

} // namespace scores
