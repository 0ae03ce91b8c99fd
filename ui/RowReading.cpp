#include "ui/RowReading.h"

#include <QStringList>

namespace ui {

namespace {
QString spokenText(const ShownPiece& piece)
{
    const bool asked = piece.kind == ShownPiece::Kind::OpenBox
        || (piece.kind == ShownPiece::Kind::Box && piece.text.isEmpty());
    return asked ? QStringLiteral("?") : piece.text.simplified();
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
