/*
 * Checks that ScoreRecordParser, built from a list of exercise labels, reads a score record line
 * into its date, exercise index, difficulty, level, minutes, seconds, task count and error count,
 * and refuses lines that stray from the written layout. parse returns an optional ParsedRecord for
 * one line; parseAll runs over a list, keeping readable records in their order and counting the
 * rest as unreadable. A table of accepted and rejected rows drives a parameterised test that
 * checks both calls agree. A further test sends rows built by drill::composeScoreRecord back
 * through the parser, so the writer and the reader must keep the same layout.
 */
#include "scores/ScoreRecordParser.h"
#include "ProgramRecordLabels.h"
#include "drill/ScoreRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace scores {

// Googletest prints a ParsedRecord through this overload; the date is shown day first, while the
// table below builds it year, month, day.
void PrintTo(const ParsedRecord& record, std::ostream* out)
{
    *out << record.date.day << '.' << record.date.month << '.' << record.date.year << " exercise "
         << record.exercise << " difficulty " << record.difficulty << " level " << record.level << ' '
         << record.minutes << " min " << record.seconds << " s, " << record.tasks << " tasks, "
         << record.errors << " errors";
}

namespace {

// A record as the log reader returns it, and its parts; nothing for a line that is no record.
struct RecordCase {
    const char* name;
    const char* record;
    // Rows without parts are each rejected for a single departure: one blank more or less in a
    // gap, a tab, a trailing blank, a count one digit short, a leading zero, level 0 or 9,
    // difficulty 0, 60 seconds, zero tasks, a date that does not exist (31 February, 29 February
    // 2027) or is not in day.month.four-digit-year form, or a label the parser does not know.
    std::optional<ParsedRecord> parts; // date, exercise, difficulty, level, minutes, seconds, tasks, errors
};

// In the accepted rows the text from the minutes to "Sek" fills 19 characters after the level,
// e.g. 7 blanks + "3 Min  7 Sek" or 5 blanks + "123 Min  4 Sek". Tasks are right-aligned in 10
// characters and errors in 8. The exercise number runs from 0 for Addieren to 7 for Größen, and
// errors above tasks or negative minutes are accepted.
const RecordCase recordCases[] = {
    // A record of every window and difficulty as the windows write it, with columns of every width.
    { "addieren1",
        "12.12.2026        Addieren (1)                      8       3 Min  7 Sek        35       2",
        ParsedRecord { { 2026, 12, 12 }, 0, 1, 8, 3, 7, 35, 2 } },
    { "addieren2",
        "13.12.2026        Addieren (2)                      5      12 Min  5 Sek       100      12",
        ParsedRecord { { 2026, 12, 13 }, 0, 2, 5, 12, 5, 100, 12 } },
    { "addieren3",
        "14.12.2026        Addieren (3)                      1      0 Min  45 Sek         1       0",
        ParsedRecord { { 2026, 12, 14 }, 0, 3, 1, 0, 45, 1, 0 } },
    { "multiplizieren1",
        "02.01.2027        Multiplizieren (1)               8      4 Min  59 Sek        36       1",
        ParsedRecord { { 2027, 1, 2 }, 1, 1, 8, 4, 59, 36, 1 } },
    { "multiplizieren2",
        "03.01.2027        Multiplizieren (2)               7      10 Min  0 Sek        33       9",
        ParsedRecord { { 2027, 1, 3 }, 1, 2, 7, 10, 0, 33, 9 } },
    { "multiplizieren3",
        "04.01.2027        Multiplizieren (3)               3       1 Min  2 Sek        14      25",
        ParsedRecord { { 2027, 1, 4 }, 1, 3, 3, 1, 2, 14, 25 } },
    { "multiplizieren4",
        "05.01.2027        Multiplizieren (4)               8     25 Min  31 Sek        42       7",
        ParsedRecord { { 2027, 1, 5 }, 1, 4, 8, 25, 31, 42, 7 } },
    { "kuerzen1",
        "29.02.2028        Kürzen (1)                          8      5 Min  30 Sek        35       0",
        ParsedRecord { { 2028, 2, 29 }, 2, 1, 8, 5, 30, 35, 0 } },
    { "kuerzen2",
        "01.03.2028        Kürzen (2)                          6       8 Min  8 Sek        28       3",
        ParsedRecord { { 2028, 3, 1 }, 2, 2, 6, 8, 8, 28, 3 } },
    { "kuerzen3",
        "31.03.2028        Kürzen (3)                          2      2 Min  15 Sek         9       4",
        ParsedRecord { { 2028, 3, 31 }, 2, 3, 2, 2, 15, 9, 4 } },
    { "gemischteZahlen1",
        "10.05.2026        Gemischte Zahlen (1)          8       6 Min  1 Sek        35       3",
        ParsedRecord { { 2026, 5, 10 }, 3, 1, 8, 6, 1, 35, 3 } },
    { "gemischteZahlen2",
        "11.05.2026        Gemischte Zahlen (2)          4      7 Min  40 Sek        20       6",
        ParsedRecord { { 2026, 5, 11 }, 3, 2, 4, 7, 40, 20, 6 } },
    { "gemischteZahlen3",
        "12.05.2026        Gemischte Zahlen (3)          8       9 Min  9 Sek        40      11",
        ParsedRecord { { 2026, 5, 12 }, 3, 3, 8, 9, 9, 40, 11 } },
    { "bruecheInProzent1",
        "01.06.2026        Brüche in Prozent (1)          8       4 Min  4 Sek        35       0",
        ParsedRecord { { 2026, 6, 1 }, 4, 1, 8, 4, 4, 35, 0 } },
    { "bruecheInProzent2",
        "02.06.2026        Brüche in Prozent (2)          3      3 Min  33 Sek        12       5",
        ParsedRecord { { 2026, 6, 2 }, 4, 2, 3, 3, 33, 12, 5 } },
    { "bruecheInProzent3",
        "03.06.2026        Brüche in Prozent (3)          8     11 Min  11 Sek        38       2",
        ParsedRecord { { 2026, 6, 3 }, 4, 3, 8, 11, 11, 38, 2 } },
    { "bruecheInProzent4",
        "04.06.2026        Brüche in Prozent (4)          5       6 Min  6 Sek        22       8",
        ParsedRecord { { 2026, 6, 4 }, 4, 4, 5, 6, 6, 22, 8 } },
    { "anteilInProzent1",
        "15.09.2026        Anteil in Prozent (1)           8       5 Min  5 Sek        35       1",
        ParsedRecord { { 2026, 9, 15 }, 5, 1, 8, 5, 5, 35, 1 } },
    { "anteilInProzent2",
        "16.09.2026        Anteil in Prozent (2)           2       1 Min  0 Sek         6       2",
        ParsedRecord { { 2026, 9, 16 }, 5, 2, 2, 1, 0, 6, 2 } },
    { "anteilInProzent3",
        "17.09.2026        Anteil in Prozent (3)           8     15 Min  59 Sek        47      13",
        ParsedRecord { { 2026, 9, 17 }, 5, 3, 8, 15, 59, 47, 13 } },
    { "anteilAlsBruch1",
        "20.10.2026        Anteil als Bruch (1)            8       7 Min  7 Sek        36       1",
        ParsedRecord { { 2026, 10, 20 }, 6, 1, 8, 7, 7, 36, 1 } },
    { "anteilAlsBruch2",
        "21.10.2026        Anteil als Bruch (2)            6      9 Min  30 Sek        27       0",
        ParsedRecord { { 2026, 10, 21 }, 6, 2, 6, 9, 30, 27, 0 } },
    { "anteilAlsBruch3",
        "22.10.2026        Anteil als Bruch (3)            1       0 Min  9 Sek         2       3",
        ParsedRecord { { 2026, 10, 22 }, 6, 3, 1, 0, 9, 2, 3 } },
    { "groessen1",
        "23.11.2026        Größen (1)                        8      4 Min  20 Sek        35       0",
        ParsedRecord { { 2026, 11, 23 }, 7, 1, 8, 4, 20, 35, 0 } },
    { "groessen2",
        "24.11.2026        Größen (2)                        7     123 Min  4 Sek      1234      10",
        ParsedRecord { { 2026, 11, 24 }, 7, 2, 7, 123, 4, 1234, 10 } },
    // Older copies wrote a round across midnight with negative minutes.
    { "groessen3AcrossMidnight",
        "25.11.2026        Größen (3)                        8     -1 Min  55 Sek         5       1",
        ParsedRecord { { 2026, 11, 25 }, 7, 3, 8, -1, 55, 5, 1 } },
    // Dates in the short form some systems give: day and month without a leading zero.
    { "shortDate", "3.7.2023        Addieren (1)                      8       3 Min  7 Sek        35       2",
        ParsedRecord { { 2023, 7, 3 }, 0, 1, 8, 3, 7, 35, 2 } },
    // The odd lines a log holds: hand edits, lines cut short, other programs' text.
    { "empty", "", std::nullopt },
    { "otherProgramsText", "Runde 5", std::nullopt },
    { "viewerHeader", "Datum....Programm(Schwierigkeit)....erreichte Stufe...Zeit..Aufgaben..Fehler",
        std::nullopt },
    { "cutAfterTheTime", "12.12.2026        Addieren (1)                      8       3 Min  7 Sek",
        std::nullopt },
    { "cutInsideTheErrorCount",
        "13.12.2026        Addieren (2)                      5      12 Min  5 Sek       100      1",
        std::nullopt },
    { "cutInsideTheTaskCount",
        "13.12.2026        Addieren (2)                      5      12 Min  5 Sek       10", std::nullopt },
    { "unknownLabel",
        "12.12.2026        Dividieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "labelOfAUtf8LogReadInTheCodePage",
        "23.11.2026        GrÃ¶ÃŸen (1)                        8      4 Min  20 Sek        35       0",
        std::nullopt },
    { "oneBlankMoreAfterTheDate",
        "12.12.2026         Addieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "oneBlankLessAfterTheLabel",
        "12.12.2026        Addieren (1)                     8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "gapOfAnotherLabel",
        "12.12.2026        Kürzen (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "tabForBlanks", "12.12.2026\tAddieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "timeColumnOneBlankShort",
        "12.12.2026        Addieren (1)                      8      3 Min  7 Sek        35       2",
        std::nullopt },
    { "trailingBlank",
        "12.12.2026        Addieren (1)                      8       3 Min  7 Sek        35       2 ",
        std::nullopt },
    { "leadingZeroInACount",
        "12.12.2026        Addieren (1)                      8       3 Min  7 Sek       035       2",
        std::nullopt },
    { "levelNine",
        "12.12.2026        Addieren (1)                      9       3 Min  7 Sek        35       2",
        std::nullopt },
    { "levelZero",
        "12.12.2026        Addieren (1)                      0       3 Min  7 Sek        35       2",
        std::nullopt },
    { "difficultyZero",
        "12.12.2026        Addieren (0)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "sixtySeconds",
        "12.12.2026        Addieren (1)                      8      3 Min  60 Sek        35       2",
        std::nullopt },
    { "noRightAnswer",
        "12.12.2026        Addieren (1)                      8       3 Min  7 Sek         0       2",
        std::nullopt },
    { "thirtyFirstOfFebruary",
        "31.02.2026        Addieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "twentyNinthOfFebruaryInACommonYear",
        "29.02.2027        Addieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "isoDate", "2026-12-12        Addieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
    { "twoDigitYear",
        "12.12.26        Addieren (1)                      8       3 Min  7 Sek        35       2",
        std::nullopt },
};

class ScoreRecordTable : public ::testing::TestWithParam<RecordCase> { };

TEST_P(ScoreRecordTable, ReadsRecordsIntoTheirPartsAndCountsTheRest)
{
    const ScoreRecordParser parser(testing_support::programRecordLabels());
    // The failure message shows the row itself, since the parameter prints only its name.
    EXPECT_EQ(parser.parse(GetParam().record), GetParam().parts) << GetParam().record;
    // parse and parseAll must agree: a row with parts adds one record and nothing to unreadable, a
    // row without adds only to unreadable.
    const ParsedLog log = parser.parseAll({ GetParam().record });
    const bool readable = GetParam().parts.has_value();
    EXPECT_EQ(log.records.size(), readable ? 1U : 0U);
    EXPECT_EQ(log.unreadable, readable ? 0U : 1U);
}

// Each row's name becomes its test name, so names must stay unique and use only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(ScoreRecordParser, ScoreRecordTable, ::testing::ValuesIn(recordCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreRecordParser, ReadsBackWhatTheWindowsCompose)
{
    const ScoreRecordParser parser(testing_support::programRecordLabels());
    // The same labels again, so each round is composed with a label's text and gap.
    const std::vector<RecordLabel> labels = testing_support::programRecordLabels();
    for (std::size_t exercise = 0; exercise < labels.size(); ++exercise) {
        // Durations cover a negative round, fractions and more than 99 minutes: 7384.2 s is 123
        // min 4 s, 725.0 s is 12 min 5 s.
        for (const double duration : { -5.0, 0.4, 59.9, 187.6, 725.0, 7384.2 }) {
            for (const auto& [tasks, errors] :
                { std::pair { 1, 0 }, { 35, 2 }, { 100, 12 }, { 12345, 123456 } }) {
                // The date and the two single-digit values stay fixed; only label, duration and
                // counts vary.
                const drill::RoundResult round { "07.03.2026", labels[exercise].text, labels[exercise].gap, 3,
                    6, duration, tasks, errors };
                const std::string record = drill::composeScoreRecord(round);
                SCOPED_TRACE(record);
                const std::optional<ParsedRecord> parsed = parser.parse(record);
                // ASSERT ends this round's checks when nothing was parsed, because parsed is
                // dereferenced below.
                ASSERT_TRUE(parsed.has_value());
                EXPECT_EQ(parsed->exercise, exercise);
                // Fractions of a second are dropped downward: 59.9 gives 59, 187.6 gives 187, and
                // -5.0 must come back as -5 in total, like the -1 Min 55 Sek row of the table.
                EXPECT_EQ(parsed->duration(), static_cast<int>(std::floor(duration)));
                EXPECT_EQ(parsed->tasks, tasks);
                EXPECT_EQ(parsed->errors, errors);
            }
        }
    }
}

TEST(ScoreRecordParser, TellsExercisesApartByTheLabelsItIsGiven)
{
    // A parser that knows a single label, with gap value 26; exercise numbers are positions in the
    // given list, so Kürzen becomes 0 here instead of its index among the program's labels.
    const ScoreRecordParser onlyFractions({ { "Kürzen (", 26 } });
    EXPECT_FALSE(onlyFractions.parse(recordCases[0].record).has_value())
        << "Addieren is not among its labels";
    // recordCases[7] is the kuerzen1 row; this index, like those below, depends on the table's
    // order.
    const std::optional<ParsedRecord> reduced = onlyFractions.parse(recordCases[7].record);
    ASSERT_TRUE(reduced.has_value());
    EXPECT_EQ(reduced->exercise, 0U);
}

TEST(ScoreRecordParser, KeepsTheLogsOrderAndCountsTheLinesBetween)
{
    const ScoreRecordParser parser(testing_support::programRecordLabels());
    // Rows 2, 0 and 24 are addieren3, addieren1 and groessen2, with another program's line and an
    // empty line between them.
    const ParsedLog log = parser.parseAll(
        { recordCases[2].record, "Runde 1", recordCases[0].record, "", recordCases[24].record });
    ASSERT_EQ(log.records.size(), 3U);
    EXPECT_EQ(log.records[0], *recordCases[2].parts);
    EXPECT_EQ(log.records[1], *recordCases[0].parts);
    EXPECT_EQ(log.records[2], *recordCases[24].parts);
    // The foreign line and the empty line both count as unreadable.
    EXPECT_EQ(log.unreadable, 2U);
}

} // namespace
} // namespace scores
