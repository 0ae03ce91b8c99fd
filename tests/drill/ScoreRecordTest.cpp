/*
 * Tests composeScoreRecord and composeSummary on a fixed round. The record is one 90-character
 * line of date, label with selection, level, time and counts; the summary gives three sentences.
 * Each case starts from addiereRound and changes only the fields it probes.
 */
#include "drill/ScoreRecord.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace drill {
namespace {

// blanks(3) gives "   "; negative counts are not used here.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Base round for all tests: 187.6 seconds is 3 minutes and 7 seconds.
RoundResult addiereRound()
{
    RoundResult result;
    result.date = "12.12.2026";
    result.label = "Addieren (";
    result.labelGap = 22;
    result.selection = 1;
    result.level = 8;
    result.duration = 187.6;
    result.correctCount = 35;
    result.errorCount = 2;
    return result;
}

// --- Record layout ---------------------------------------------------------------------

TEST(ScoreRecordLayout, AddiereExampleMatchesFieldByField)
{
    // Widths add up to 90: 10 for the date, 8 blanks, 12 for "Addieren (1)", 22 blanks, 1 for the
    // level, 6 blanks, then 2 + 5 + 2 + 4 for the time, 7 blanks, 3 for the right answers, 6
    // blanks and 2 for the errors.
    const std::string expected = "12.12.2026" + blanks(8) + "Addieren (1)" + blanks(22) + "8" + blanks(6)
        + " 3" + " Min " + " 7" + " Sek" + blanks(7) + " 35" + blanks(6) + " 2";

    const std::string record = composeScoreRecord(addiereRound());

    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.size(), 90U);
}

TEST(ScoreRecordLayout, LabelWithUmlautKeepsItsGapAfterTheClosingBracket)
{
    // labelGap is placed after the closing bracket as given, whatever extra byte the umlaut takes.
    RoundResult result = addiereRound();
    result.label = "Kürzen (";
    result.labelGap = 26;
    result.selection = 3;

    const std::string expected = "12.12.2026" + blanks(8) + "Kürzen (3)" + blanks(26) + "8" + blanks(6) + " 3"
        + " Min " + " 7" + " Sek" + blanks(7) + " 35" + blanks(6) + " 2";

    EXPECT_EQ(composeScoreRecord(result), expected);
}

TEST(ScoreRecordLayout, SelectionAndLevelAreBareDigits)
{
    RoundResult result = addiereRound();
    result.label = "Multiplizieren (";
    result.labelGap = 15;
    result.selection = 4;
    result.level = 1;

    std::string start = "12.12.2026";
    start.append(blanks(8)).append("Multiplizieren (4)").append(blanks(15)).append("1");

    // Only the head is compared, up to the bare level "1".
    EXPECT_EQ(composeScoreRecord(result).substr(0, start.size()), start);
}

// The columns after the level are right-aligned: the gaps shrink as the numbers grow.
struct ColumnCase {
    const char* name;
    double duration;
    int correctCount;
    int errorCount;
    int gapBeforeMinutes;
    const char* minutesText;
    const char* secondsText;
    int gapBeforeCorrect;
    const char* correctText;
    int gapBeforeErrors;
    const char* errorText;
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.name; }

class ScoreRecordColumns : public ::testing::TestWithParam<ColumnCase> { };

// Across all cases, gapBeforeMinutes plus the minutes and seconds texts stays 10 characters,
// gapBeforeCorrect plus correctText stays 10, and gapBeforeErrors plus errorText stays 8. For
// example, 725.3 seconds gives " 12" and " 5", so the first gap shrinks from 6 to 5.
TEST_P(ScoreRecordColumns, GapsFollowTheWidthOfTheNumbers)
{
    const ColumnCase& c = GetParam();
    RoundResult result = addiereRound();
    result.duration = c.duration;
    result.correctCount = c.correctCount;
    result.errorCount = c.errorCount;

    // Started apart: "8" + std::string draws GCC 12's false -Wrestrict warning at -O3.
    std::string expectedTail = "8";
    expectedTail += blanks(c.gapBeforeMinutes) + c.minutesText + " Min " + c.secondsText + " Sek"
        + blanks(c.gapBeforeCorrect) + c.correctText + blanks(c.gapBeforeErrors) + c.errorText;
    const std::string head = "12.12.2026" + blanks(8) + "Addieren (1)" + blanks(22);

    const std::string record = composeScoreRecord(result);

    EXPECT_EQ(record, head + expectedTail);
    EXPECT_EQ(record.size(), 90U) << "columns must stay aligned";
}

INSTANTIATE_TEST_SUITE_P(ScoreCases, ScoreRecordColumns,
    ::testing::Values(
        ColumnCase { "TwelveMinutesFiveSeconds", 725.3, 35, 2, 5, " 12", " 5", 7, " 35", 6, " 2" },
        ColumnCase { "ZeroMinutesFortyFiveSeconds", 45.9, 35, 2, 5, " 0", " 45", 7, " 35", 6, " 2" },
        ColumnCase { "HundredRightAnswers", 187.6, 100, 2, 6, " 3", " 7", 6, " 100", 6, " 2" },
        ColumnCase { "TwelveErrors", 187.6, 35, 12, 6, " 3", " 7", 7, " 35", 5, " 12" },
        ColumnCase { "StopRightAfterStart", 4.7, 1, 0, 6, " 0", " 4", 8, " 1", 6, " 0" },
        ColumnCase { "ExactlyOneMinute", 60.0, 5, 0, 6, " 1", " 0", 8, " 5", 6, " 0" },
        ColumnCase { "JustUnderOneMinute", 59.999, 5, 0, 5, " 0", " 59", 8, " 5", 6, " 0" },
        ColumnCase { "RoundAcrossMidnight", -5.0, 5, 0, 5, "-1", " 55", 8, " 5", 6, " 0" }),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

// --- Summary texts ---------------------------------------------------------------------

TEST(ScoreRecordSummary, FinishedRoundStatesSelectionLevelTimeAndCounts)
{
    const RoundSummary summary = composeSummary(addiereRound());

    EXPECT_EQ(summary.selectionText, "Schwierigkeitsgrad 1");
    // Level, minutes and seconds take two places here, so single digits get a leading blank; the
    // counts text pads nothing.
    EXPECT_EQ(summary.levelTimeText, "Du hast die Stufe  8 in  3 Minute(n) und  7 Sekunde(n) erreicht.");
    EXPECT_EQ(summary.countsText, "Du hast 35 Aufgaben mit 2 Fehler(n) bearbeitet.");
}

TEST(ScoreRecordSummary, StopRightAfterStartShowsTheSecondsElapsed)
{
    RoundResult result = addiereRound();
    result.selection = 2;
    result.level = 1;
    result.duration = 4.7;
    result.correctCount = 0;
    result.errorCount = 0;

    const RoundSummary summary = composeSummary(result);

    EXPECT_EQ(summary.selectionText, "Schwierigkeitsgrad 2");
    EXPECT_EQ(summary.levelTimeText, "Du hast die Stufe  1 in  0 Minute(n) und  4 Sekunde(n) erreicht.");
    EXPECT_EQ(summary.countsText, "Du hast 0 Aufgaben mit 0 Fehler(n) bearbeitet.");
}

TEST(ScoreRecordSummary, LargeCountsHaveNoGroupingAndNoBlank)
{
    RoundResult result = addiereRound();
    result.correctCount = 1234;
    result.errorCount = 10;

    EXPECT_EQ(composeSummary(result).countsText, "Du hast 1234 Aufgaben mit 10 Fehler(n) bearbeitet.");
}

} // namespace
} // namespace drill
