#include "drill/ScoreRecord.h"

#include "drill/NumberText.h"
#include "record/RecordColumns.h"

#include <cmath>
#include <string>

namespace drill {

namespace {

using record::RecordColumns;

// The round's duration split the way the summary and the log show it. Minutes stay a
// floating-point value, as both write them by the rules for floating-point numbers. The clock
// is monotonic, so a duration is never negative, not even across midnight.
struct ElapsedTime {
    double minutes = 0;
    int seconds = 0;
};

ElapsedTime splitDuration(double duration)
{
    const double minutes = std::floor(duration / 60);
    const int seconds = static_cast<int>(std::floor(duration - minutes * 60));
    return { minutes, seconds };
}

// Whole numbers such as the selection and the level are written as bare digits.
std::string bareDigits(int value) { return std::to_string(value); }

int textLength(const std::string& text) { return static_cast<int>(text.size()); }

} // namespace

std::string composeScoreRecord(const RoundResult& result)
{
    const ElapsedTime elapsed = splitDuration(result.duration);
    const std::string minutesText = toPlainText(elapsed.minutes);
    const std::string secondsText = toPlainText(static_cast<double>(elapsed.seconds));
    const std::string correctText = toPlainText(static_cast<double>(result.correctCount));
    const std::string errorText = toPlainText(static_cast<double>(result.errorCount));

    std::string record;
    record.reserve(128);
    record += result.date;
    record += spaces(RecordColumns::gapAfterDate);
    record += result.label;
    record += bareDigits(result.selection);
    record += ")";
    record += spaces(result.labelGap);
    record += bareDigits(result.level);
    record += spaces(RecordColumns::time - textLength(minutesText) - textLength(secondsText));
    record += minutesText;
    record += " Min ";
    record += secondsText;
    record += " Sek";
    record += spaces(RecordColumns::rightAnswers - textLength(correctText));
    record += correctText;
    record += spaces(RecordColumns::errors - textLength(errorText));
    record += errorText;
    return record;
}

RoundSummary composeSummary(const RoundResult& result)
{
    const ElapsedTime elapsed = splitDuration(result.duration);

    RoundSummary summary;
    summary.selectionText = "Schwierigkeitsgrad" + toPlainText(static_cast<double>(result.selection));
    summary.levelTimeText = "Du hast die Stufe " + toPlainText(static_cast<double>(result.level)) + " in "
        + toPlainText(elapsed.minutes) + " Minute(n) und " + toPlainText(static_cast<double>(elapsed.seconds))
        + " Sekunde(n) erreicht.";
    summary.countsText = "Du hast " + toLocaleText(static_cast<double>(result.correctCount))
        + " Aufgaben mit " + toLocaleText(static_cast<double>(result.errorCount)) + " Fehler(n) bearbeitet.";
    return summary;
}

} // namespace drill
