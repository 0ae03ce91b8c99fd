#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace progress {

// Where the teacher's save dialogs start: the documents folder the desktop names (XDG), or home
// where there is none.
QString exportFolder();

// A file name to suggest in the export folder: "Verlauf Anteil als Bruch 2026-12-13.pdf". Characters
// that a Windows share or another system refuses in a name (":" among them) become "-".
QString suggestedExportFile(const QString& title, QDate date, const QString& suffix);

// Writes the rows, the first the header, as a CSV file that spreadsheets in Germany open as a
// table. False when the file cannot be written whole.
bool saveCsv(const QString& file, const std::vector<QStringList>& rows);

} // namespace progress
