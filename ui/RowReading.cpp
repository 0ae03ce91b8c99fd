/*
 * Turns the pieces of a task row into the words a screen reader says, and builds an answer box's
 * accessible name from them.
 */
#include "ui/RowReading.h"

#include <QStringList>

namespace ui {

namespace {
// Speech passes over a lone sign or says it as a dash: "5 - -12" is heard "fünf minus zwölf".
QString spokenWord(const QString& word)
{
    static const QString minus = QStringLiteral("minus");
    if (word == QLatin1String("+"))
        return QStringLiteral("plus");
    if (word == QLatin1String("-"))
        return minus;
    // Only a minus followed by a digit is a negative number: "-12" becomes "minus 12", while "-x"
    // stays as it is.
    if (word.size() > 1 && word.front() == QLatin1Char('-') && word.at(1).isDigit())
        return minus + QLatin1Char(' ') + word.mid(1);
    return word;
}

QString spokenText(const ShownPiece& piece)
{
    // An empty filled box counts as asked too, so an unanswered box and the open box both read
    // "?".
    const bool asked = piece.kind == ShownPiece::Kind::OpenBox
        || (piece.kind == ShownPiece::Kind::Box && piece.text.isEmpty());
    if (asked)
        return QStringLiteral("?");
    QStringList words = piece.text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = spokenWord(word);
    return words.join(QLatin1Char(' '));
}
} // namespace

QString readRow(std::span<const ShownPiece> pieces)
{
    QStringList spoken;
    for (const ShownPiece& piece : pieces) {
        if (piece.hidden)
            continue;
        const QString text = spokenText(piece);
        if (!text.isEmpty())
            spoken << text;
    }
    // Joining puts blanks around a lone "/", which are removed again: the pieces "3", "/", "4"
    // read "3/4".
    return spoken.join(QLatin1Char(' ')).replace(QStringLiteral(" / "), QStringLiteral("/"));
}

QString answerBoxName(int row, const QString& reading, const QString& role)
{
    QString name = QStringLiteral("Aufgabe %1: %2").arg(row + 1).arg(reading);
    if (!role.isEmpty())
        name += QStringLiteral(", ") + role;
    return name;
}

} // namespace ui
