/*
 * Checks that printing the score log asks the pupil first and, on yes, sends one printed document:
 * a bold header and an empty line in Arial 10, then the newest records, each behind four blanks.
 * It also covers declining, a missing log, a missing printer, a real PDF printer and the main
 * window's print command. The fixture keeps the log inside a temporary working directory and hands
 * its scripted dialogs and recording printer to app::printScoreLog. A test therefore writes the
 * log, sets up the dialogs or the printer, and only then calls print.
 */
#include "app/ScorePrinting.h"
#include "ScoreLogText.h"
#include "ShellFixture.h"
#include "scores/ScoreLog.h"
#include "ui/Printer.h"

#include <gtest/gtest.h>

namespace {

using testing_support::numberedRecords;
using testing_support::numberedTexts;
using testing_support::RecordingPrinter;
using testing_support::ScriptedDialogs;
using testing_support::TemporaryWorkingDirectory;

const QString printerHeader
    = "Datum.....Programm(Schwierigkeit)...erreichte Stufe...Zeit...Aufgaben...Fehler";

// Gives each record the four leading blanks that printed records carry; an empty list gives no
// lines.
QStringList indented(const QStringList& records)
{
    QStringList lines;
    for (const QString& record : records)
        lines << "    " + record;
    return lines;
}

class ScorePrintingTest : public ::testing::Test {
protected:
    void writeLog(int records) const { testing_support::writeLogOf(log, numberedRecords(records)); }
    void print() { app::printScoreLog(log, dialogs, printer); }

    TemporaryWorkingDirectory work;
    // Declared after work, so the temporary directory exists before the path inside it is made;
    // members are built in declaration order.
    std::filesystem::path log = work.path("score.txt");
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
};

struct PrintCase {
    const char* name;
    int records;
    // Number of the oldest record expected on paper; the newest printed is always records - 1.
    int firstPrinted;
};

class ScorePrintingRange : public ScorePrintingTest, public ::testing::WithParamInterface<PrintCase> { };

TEST_P(ScorePrintingRange, PrintsTheHeaderAndTheNewestRecordsBehindFourBlanks)
{
    writeLog(GetParam().records);
    print();
    // Only the newest 31 records are printed: 100 records print 69 to 99, 600 print 569 to 599,
    // and 20 print all of 0 to 19.
    const QStringList expected = QStringList { printerHeader, QString() }
        + indented(numberedTexts(GetParam().firstPrinted, GetParam().records - 1));
    EXPECT_EQ(printer.texts(), expected);
    EXPECT_EQ(printer.documentsBegun, 1);
    EXPECT_EQ(printer.documentsEnded, 1);
}

INSTANTIATE_TEST_SUITE_P(Printing, ScorePrintingRange,
    ::testing::Values(PrintCase { "twenty", 20, 0 }, PrintCase { "hundred", 100, 69 },
        PrintCase { "beyondTheOldArray", 600, 569 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScorePrintingTest, AsksFirstAndPrintsTheHeaderAndEmptyLineInBoldArialTen)
{
    writeLog(2);
    print();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked.front().first, "Ausdrucken");
    EXPECT_EQ(dialogs.asked.front().second, "Sollen die Ergebnisse ausgedruckt werden?");
    ASSERT_EQ(printer.lines.size(), 4u);
    for (std::size_t line = 0; line < printer.lines.size(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(printer.lines[line].family, "Arial");
        EXPECT_EQ(printer.lines[line].pointSize, 10);
        // Two records give four lines, and only the header and the empty line are bold.
        EXPECT_EQ(printer.lines[line].bold, line < 2);
    }
}

TEST_F(ScorePrintingTest, NoPrintsNothing)
{
    writeLog(5);
    dialogs.answerYes = false;
    print();
    EXPECT_EQ(printer.documentsBegun, 0);
    EXPECT_TRUE(printer.lines.empty());
}

TEST_F(ScorePrintingTest, MissingLogPrintsAnEmptyReportWithoutCreatingTheLog)
{
    print();
    // The report still prints, with the header and the empty line alone, and printing never
    // creates the log.
    EXPECT_EQ(printer.texts(), (QStringList { printerHeader, QString() }));
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(ScorePrintingTest, WithoutAPrinterThePupilIsTold)
{
    writeLog(5);
    printer.installed = false;
    print();
    EXPECT_EQ(printer.documentsBegun, 0);
    // Nothing is begun, and the pupil gets one message naming the printer.
    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_TRUE(dialogs.informed.front().contains("Drucker"));
}

TEST_F(ScorePrintingTest, APdfPrinterWritesADocument)
{
    writeLog(40);
    const QString pdf = work.filePath("bericht.pdf");
    // A real printer writing to a PDF file, checked for the file's signature, a page object and a
    // font name.
    ui::QtPrinter pdfPrinter(pdf);
    app::printScoreLog(log, dialogs, pdfPrinter);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith("%PDF-"));
    EXPECT_TRUE(content.contains("/Type /Page"));
    EXPECT_TRUE(content.contains("Arial") || content.contains("Liberation"))
        << "the report's font is embedded";
}

class HauptseitePrinting : public testing_support::ShellTest { };

TEST_F(HauptseitePrinting, PrintsTheLogTheSettingsName)
{
    startWindow();
    testing_support::writeLogOf(defaultLog(), numberedRecords(3));
    window->printScores();
    EXPECT_EQ(printer.texts(), QStringList({ printerHeader, QString() }) + indented(numberedTexts(0, 2)));
}

} // namespace
