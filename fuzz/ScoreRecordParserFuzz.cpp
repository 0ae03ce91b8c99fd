#include "FuzzCheck.h"
#include "ProgramRecordLabels.h"

#include "drill/ScoreRecord.h"
#include "scores/ScoreRecordParser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Holds scores/ScoreRecordParser.h to its promise: a line is read only when it is exactly what a
// window writes. Any input is taken as a record; when the parser reads it, the window's own
// composition of the parts read (with the line's date text) must give the line back byte for
// byte, and the parts must lie in their ranges.

namespace {

using fuzz::require;

const std::vector<scores::RecordLabel>& labels()
{
    static const std::vector<scores::RecordLabel> known = testing_support::programRecordLabels();
    return known;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const scores::ScoreRecordParser parser(labels());
    const std::string_view line = fuzz::asText(data, size);
    const std::optional<scores::ParsedRecord> parsed = parser.parse(line);
    if (!parsed)
        return 0;

    require(parsed->exercise < labels().size(), "the exercise is one of the labels given");
    require(parsed->level >= 1 && parsed->level <= 8, "the level lies in 1..8");
    require(parsed->seconds >= 0 && parsed->seconds <= 59, "the seconds lie in 0..59");
    require(parsed->tasks >= 1 && parsed->errors >= 0 && parsed->difficulty >= 1, "the counts are counts");

    const scores::RecordLabel& label = labels()[parsed->exercise];
    const std::string dateText(line.substr(0, line.find(' ')));
    const std::string recomposed
        = drill::composeScoreRecord({ dateText, label.text, label.gap, parsed->difficulty, parsed->level,
            static_cast<double>(parsed->duration()), parsed->tasks, parsed->errors });
    require(recomposed == line, "a line read is exactly what a window writes for its parts");
    return 0;
}
