/*
 * Prints the score log's newest records: reads them, asks the pupil, checks for a printer, then
 * writes a bold header, a blank line and each record indented in regular type between begin and
 * end.
 */
#include "app/ScorePrinting.h"

#include "app/ScoreListing.h"
#include "scores/ScoreLog.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QString>

namespace app {

namespace {
constexpr double reportPointSize = 10;
constexpr char reportFont[] = "Arial";
constexpr char reportHeader[]
    = "Datum.....Programm(Schwierigkeit)...erreichte Stufe...Zeit...Aufgaben...Fehler";
constexpr char recordIndent[] = "    ";
} // namespace

void printScoreLog(const std::filesystem::path& log, ui::Dialogs& dialogs, ui::Printer& printer)
{
    const std::vector<std::string> records = scores::readScoreRecords(log, printedRecords).records;
    // The pupil is asked before the printer is checked, so a No also skips the no-printer message.
    if (!dialogs.askYesNo(
            QStringLiteral("Ausdrucken"), QStringLiteral("Sollen die Ergebnisse ausgedruckt werden?")))
        return;
    if (!printer.available()) {
        dialogs.inform(QStringLiteral("Es ist kein Drucker eingerichtet."));
        return;
    }
    printer.begin();
    printer.setFont(QString::fromLatin1(reportFont), reportPointSize, true);
    printer.printLine(QString::fromLatin1(reportHeader));
    printer.printLine({});
    printer.setFont(QString::fromLatin1(reportFont), reportPointSize, false);
    // The records are trimmed again to the newest printedRecords, whatever the reading returned.
    for (const std::string& record : recordsToPrint(records))
        printer.printLine(QString::fromLatin1(recordIndent) + QString::fromStdString(record));
    printer.end();
}

} // namespace app
