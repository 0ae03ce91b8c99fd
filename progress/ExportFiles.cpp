/*
 * Helpers for the teacher's exports: a starting folder for save dialogs, a suggested file name in
 * that folder, and a CSV writer built on scores::csvDocument and QSaveFile.
 */
#include "progress/ExportFiles.h"

#include "scores/CsvTable.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace progress {

QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString suggestedExportFile(const QString& title, QDate date, const QString& suffix)
{
    // Replaces control characters and characters that file systems reject, such as "/" and ":", so
    // a title like "5a: Brüche" cannot form a subfolder or an invalid name.
    QString name = title + QLatin1Char(' ') + date.toString(Qt::ISODate);
    for (QChar& character : name)
        if (QStringLiteral("<>:\"/\\|?*").contains(character) || character.unicode() < 0x20)
            character = QLatin1Char('-');
    return QDir(exportFolder()).filePath(name + QLatin1Char('.') + suffix);
}

bool saveCsv(const QString& file, const std::vector<QStringList>& rows)
{
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const QStringList& row : rows) {
        std::vector<std::string>& line = cells.emplace_back();
        for (const QString& cell : row)
            line.push_back(cell.toStdString());
    }
    const std::string document = scores::csvDocument(cells);
    // QSaveFile replaces the target only on commit, so any failed open or short write returns
    // false and leaves an existing file as it was.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly)
        && out.write(document.data(), static_cast<qint64>(document.size()))
        == static_cast<qint64>(document.size())
        && out.commit();
}

} // namespace progress
