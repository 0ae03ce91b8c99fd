/*
 * Turns one score-log line into a sentence for a screen reader. A parser is built once from the
 * labels of the scored exercises, and its exercise index picks the name from the same list.
 */
#include "app/RecordSentence.h"

#include "app/ScoredExercises.h"
#include "scores/ScoreRecordParser.h"

#include <QStringList>

#include <vector>

namespace app {

namespace {
const scores::ScoreRecordParser& parser()
{
    // The parser is built once on first use, and the labels keep the order scoredExercises() gives
    // them.
    static const scores::ScoreRecordParser reader = [] {
        std::vector<scores::RecordLabel> labels;
        for (const ScoredExercise& exercise : scoredExercises())
            labels.push_back(exercise.label);
        return scores::ScoreRecordParser(std::move(labels));
    }();
    return reader;
}

QString counted(int count, const QString& one, const QString& many)
{
    // Only a count of exactly 1 takes the singular: 0 gives "0 Minuten".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
} // namespace

QString recordSentence(const std::string& record)
{
    const std::optional<scores::ParsedRecord> read = parser().parse(record);
    // A line the parser rejects is returned with runs of whitespace collapsed to single spaces and
    // both ends trimmed.
    if (!read)
        return QString::fromStdString(record).simplified();
    static const std::vector<ScoredExercise> exercises = scoredExercises();
    QStringList parts;
    // Day and month are padded to two digits: day 5 becomes "05".
    parts << QStringLiteral("%1.%2.%3")
                 .arg(read->date.day, 2, 10, QLatin1Char('0'))
                 .arg(read->date.month, 2, 10, QLatin1Char('0'))
                 .arg(read->date.year);
    // The index points into a separate copy of scoredExercises(), so both lists must come in the
    // same order; at() throws if the index is out of range.
    parts << exercises.at(read->exercise).name;
    parts << QStringLiteral("Schwierigkeitsgrad %1").arg(read->difficulty);
    parts << QStringLiteral("Stufe %1").arg(read->level);
    // Minutes and seconds are joined by a space, not a comma: 3 and 1 give "3 Minuten 1 Sekunde".
    parts << counted(read->minutes, QStringLiteral("Minute"), QStringLiteral("Minuten")) + QLatin1Char(' ')
            + counted(read->seconds, QStringLiteral("Sekunde"), QStringLiteral("Sekunden"));
    parts << counted(read->tasks, QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben"));
    parts << QStringLiteral("%1 Fehler").arg(read->errors);
    return parts.join(QStringLiteral(", "));
}

} // namespace app
