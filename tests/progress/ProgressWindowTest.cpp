#include "progress/ProgressWindow.h"
#include "NamedChild.h"
#include "ScoreLogText.h"
#include "ScriptedTeacherDialogs.h"
#include "app/ScoredExercises.h"
#include "drill/ScoreRecord.h"
#include "progress/SummaryTable.h"
#include "scores/ScoreLog.h"
#include "ui/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::fileBytes;
using testing_support::ScriptedTeacherDialogs;

const QString addieren = "Addieren von Dezimalbrüchen";
const QString groessen = "Größen";

std::string record(const char* date, std::string_view label, int gap, int difficulty, int level,
    double seconds, int tasks, int errors)
{
    return drill::composeScoreRecord({ date, label, gap, difficulty, level, seconds, tasks, errors });
}

std::string addiere(const char* date, int difficulty, int level, double seconds, int tasks, int errors)
{
    return record(date, "Addieren (", 22, difficulty, level, seconds, tasks, errors);
}

// A small log by hand: two exercises, a round played twice on one day, a round written across
// midnight by an older copy, and two lines that are no record.
std::vector<std::string> handMadeLog()
{
    return {
        addiere("14.09.2026", 1, 3, 300, 10, 5),
        addiere("15.09.2026", 1, 8, 600, 30, 3),
        "Runde 5",
        addiere("15.09.2026", 2, 4, 200, 20, 2),
        record("21.09.2026", "Größen (", 24, 3, 6, 400, 40, 0),
        addiere("15.09.2026", 1, 5, 90, 18, 9),
        record("22.09.2026", "Größen (", 24, 3, 7, -5, 40, 4),
        "12.12.2026        Dividieren (1)                      8       3 Min  7 Sek        35       2",
    };
}

struct Point {
    QDate day;
    double value;
    bool operator==(const Point&) const = default;
};

void PrintTo(const Point& point, std::ostream* out)
{
    *out << point.day.toString(Qt::ISODate).toStdString() << ": " << point.value;
}

class ProgressWindowTest : public ::testing::Test {
protected:
    std::filesystem::path path(const QString& name) const { return folder.filePath(name).toStdString(); }

    void writeLog(const QString& name, const std::vector<std::string>& records) const
    {
        testing_support::writeLogOf(path(name), records);
    }

    progress::ProgressWindow& openOn(const QString& name)
    {
        window = std::make_unique<progress::ProgressWindow>(
            app::ProgressViewRequest { path(name), app::scoredExercises() }, dialogs);
        window->show();
        return *window;
    }

    template <typename Child> Child* child(const QString& name) const
    {
        return testing_support::namedChild<Child>(*window, name);
    }

    QStringList exercisesOffered() const
    {
        QStringList names;
        auto* choice = child<QComboBox>("cmbUebung");
        for (int index = 0; index < choice->count(); ++index)
            names << choice->itemText(index);
        return names;
    }

    // Each line of a chart by its name, with the day and value of each point.
    std::map<QString, std::vector<Point>> linesOf(const QString& chartName) const
    {
        std::map<QString, std::vector<Point>> lines;
        for (QAbstractSeries* series : child<QChartView>(chartName)->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            std::vector<Point>& points = lines[line->name()];
            for (const QPointF& point : line->points())
                points.push_back(
                    { QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).date(), point.y() });
        }
        return lines;
    }

    QStringList tableRow(int row) const
    {
        const QAbstractItemModel* model = child<QTableView>("tblUebersicht")->model();
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        return cells;
    }

    void click(const QString& button) const { child<QPushButton>(button)->click(); }

    QTemporaryDir folder;
    ScriptedTeacherDialogs dialogs;
    std::unique_ptr<progress::ProgressWindow> window;
};

// ---------------------------------------------------------------------------------------------
// What the window shows

TEST_F(ProgressWindowTest, OffersOnlyTheExercisesWithRecordsInTheMenusOrder)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    EXPECT_EQ(exercisesOffered(), (QStringList { addieren, groessen }));
    EXPECT_EQ(window->windowTitle(), "Verlauf");
    EXPECT_EQ(window->objectName(), "Verlauf");
    // A screen reader says that a window opened, not only its title.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
}

TEST_F(ProgressWindowTest, LevelChartHasALinePerDifficultyWithEveryRoundByDate)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");

    const std::map<QString, std::vector<Point>> expected {
        { "Schwierigkeit 1", { { { 2026, 9, 14 }, 3 }, { { 2026, 9, 15 }, 8 }, { { 2026, 9, 15 }, 5 } } },
        { "Schwierigkeit 2", { { { 2026, 9, 15 }, 4 } } },
    };
    EXPECT_EQ(linesOf("chartStufen"), expected);

    const QList<QPointF> played
        = qobject_cast<QLineSeries*>(child<QChartView>("chartStufen")->chart()->series().constFirst())
              ->points();
    EXPECT_LT(played[1].x(), played[2].x()) << "two rounds of one day lie side by side, in the log's order";
}

TEST_F(ProgressWindowTest, PerTaskChartShowsErrorsAndSecondsPerTask)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");

    const std::map<QString, std::vector<Point>> expected {
        { "Fehler je Aufgabe, Schwierigkeit 1",
            { { { 2026, 9, 14 }, 0.5 }, { { 2026, 9, 15 }, 0.1 }, { { 2026, 9, 15 }, 0.5 } } },
        { "Sekunden je Aufgabe, Schwierigkeit 1",
            { { { 2026, 9, 14 }, 30 }, { { 2026, 9, 15 }, 20 }, { { 2026, 9, 15 }, 5 } } },
        { "Fehler je Aufgabe, Schwierigkeit 2", { { { 2026, 9, 15 }, 0.1 } } },
        { "Sekunden je Aufgabe, Schwierigkeit 2", { { { 2026, 9, 15 }, 10 } } },
    };
    EXPECT_EQ(linesOf("chartFehlerZeit"), expected);
}

TEST_F(ProgressWindowTest, ALongLogIsDrawnThroughTheLowestAndHighestRoundOfEachPixelColumn)
{
    std::vector<std::string> log;
    for (int round = 0; round < 6000; ++round) {
        const QByteArray date = QDate(2026, 1, 1).addDays(round / 20).toString("dd.MM.yyyy").toLatin1();
        log.push_back(addiere(date.constData(), 1, 1 + round * 7 % 8, 300, 20, 1));
    }
    writeLog("score.txt", log);
    openOn("score.txt");

    const std::vector<Point> line = linesOf("chartStufen")["Schwierigkeit 1"];
    EXPECT_LE(line.size(), 2000U);
    const auto [lowest, highest] = std::minmax_element(line.begin(), line.end(),
        [](const Point& left, const Point& right) { return left.value < right.value; });
    EXPECT_EQ(lowest->value, 1);
    EXPECT_EQ(highest->value, 8);
    EXPECT_TRUE(std::is_sorted(line.begin(), line.end(),
        [](const Point& left, const Point& right) { return left.day < right.day; }));
    EXPECT_EQ(line.front().day, QDate(2026, 1, 1));
    EXPECT_EQ(line.back().day, QDate(2026, 1, 1).addDays(299));
    EXPECT_EQ(tableRow(0)[2], "6000") << "the table counts every round";
}

TEST_F(ProgressWindowTest, ChoosingAnotherExerciseShowsItsRounds)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    QTest::keyClick(child<QComboBox>("cmbUebung"), Qt::Key_Down);

    EXPECT_EQ(child<QComboBox>("cmbUebung")->currentText(), groessen);
    const std::map<QString, std::vector<Point>> levels {
        { "Schwierigkeit 3", { { { 2026, 9, 21 }, 6 }, { { 2026, 9, 22 }, 7 } } },
    };
    EXPECT_EQ(linesOf("chartStufen"), levels);
    EXPECT_EQ(linesOf("chartFehlerZeit")["Sekunden je Aufgabe, Schwierigkeit 3"],
        (std::vector<Point> { { { 2026, 9, 21 }, 10 } }))
        << "the round written across midnight has no time";
}

TEST_F(ProgressWindowTest, TableSumsUpEveryExerciseAndDifficulty)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");

    ASSERT_EQ(child<QTableView>("tblUebersicht")->model()->rowCount(), 3);
    EXPECT_EQ(tableRow(0),
        (QStringList { addieren, "1", "3", "14.09.2026", "15.09.2026", "8", "5", "29,3", "29,3" }));
    EXPECT_EQ(tableRow(1),
        (QStringList { addieren, "2", "1", "15.09.2026", "15.09.2026", "4", "4", "10,0", "10,0" }));
    EXPECT_EQ(tableRow(2),
        (QStringList { groessen, "3", "2", "21.09.2026", "22.09.2026", "7", "7", "5,0", "5,0" }));
}

TEST_F(ProgressWindowTest, SaysHowManyLinesCouldNotBeRead)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "6 Runden gelesen, 2 Zeilen nicht lesbar und übersprungen.");
    EXPECT_EQ(child<QLabel>("lblDatei")->accessibleName(), "Datei: " + folder.filePath("score.txt"));
}

// The rounds the cut moved to the archive beside the log are read first, as one history; the
// archive opened by hand reads the same.
TEST_F(ProgressWindowTest, ReadsTheArchiveBesideTheLogThenTheLog)
{
    std::vector<std::string> archived;
    for (int round = 0; round < 400; ++round)
        archived.push_back(addiere("01.09.2026", 1, 1 + round % 8, 300, 20, round % 3));
    writeLog("scorearchiv.txt", archived);
    writeLog("score.txt", handMadeLog());

    openOn("score.txt");

    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "406 Runden gelesen, 2 Zeilen nicht lesbar und übersprungen.");
    EXPECT_EQ(tableRow(0)[2], "403") << "Addieren at difficulty 1: 400 archived and 3 logged";

    dialogs.logToOpen = folder.filePath("scorearchiv.txt");
    click("cmdAndereDatei");

    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "406 Runden gelesen, 2 Zeilen nicht lesbar und übersprungen.");
}

TEST_F(ProgressWindowTest, ALongPathLosesItsMiddleOnScreenOnly)
{
    const QString deep = QString("sehr/lang/").repeated(30) + "score.txt";
    QDir(folder.path()).mkpath(QFileInfo(folder.filePath(deep)).path());
    writeLog(deep, handMadeLog());
    openOn(deep);
    auto* file = child<QLabel>("lblDatei");
    EXPECT_EQ(file->accessibleName(), "Datei: " + folder.filePath(deep));
    EXPECT_EQ(file->toolTip(), file->accessibleName());
    EXPECT_TRUE(file->text().startsWith("Datei: ") && file->text().endsWith("score.txt"))
        << file->text().toStdString();
    EXPECT_LE(file->fontMetrics().horizontalAdvance(file->text()), file->width());
    EXPECT_EQ(window->size(), window->minimumSize()) << "the window keeps its size";
}

TEST_F(ProgressWindowTest, ReadsTheCodePagesLettersOfGroessen)
{
    const QByteArray westernRecord
        = "\"21.09.2026        Gr\xF6\xDF"
          "en (1)                        8      6 Min  40 Sek        40       0\"\r\n";
    QFile log(folder.filePath("score.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(westernRecord);
    log.close();

    openOn("score.txt");
    EXPECT_EQ(exercisesOffered(), QStringList { groessen });
}

TEST_F(ProgressWindowTest, EmptyLogShowsNoRoundsAndOffersNothingToSaveOrPrint)
{
    openOn("missing.txt");
    EXPECT_TRUE(exercisesOffered().isEmpty());
    EXPECT_FALSE(child<QComboBox>("cmbUebung")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdPdf")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdDrucken")->isEnabled());
    EXPECT_TRUE(child<QChartView>("chartStufen")->chart()->series().isEmpty());
    EXPECT_EQ(child<QLabel>("lblGelesen")->text(), "0 Runden gelesen, alle Zeilen lesbar.");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing.txt"))) << "the view never creates a log";
}

// ---------------------------------------------------------------------------------------------
// For the teacher

TEST_F(ProgressWindowTest, AnotherLogOpensReadOnlyAndStaysByteForByteAsItWas)
{
    writeLog("score.txt", handMadeLog());
    QDir(folder.path()).mkpath("klasse");
    // Longer than the viewer keeps, with a line cut short at the end: nothing may cut or mend it.
    QByteArray pupilsLog;
    for (int round = 0; round < 460; ++round)
        pupilsLog += "\""
            + QByteArray::fromStdString(addiere("01.10.2026", 3, 1 + round % 8, 300, 20, round % 3))
            + "\"\r\n";
    pupilsLog += "\"01.10.2026        Addieren (3)     ";
    const QString pupil = folder.filePath("klasse/score.txt");
    QFile file(pupil);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pupilsLog);
    file.close();
    const QDateTime modified = QFileInfo(pupil).lastModified();
    const QStringList entries
        = QDir(folder.filePath("klasse")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    openOn("score.txt");
    dialogs.logToOpen = pupil;
    click("cmdAndereDatei");

    EXPECT_EQ(dialogs.logFolders, QStringList { folder.path() }) << "starts in the folder of the log shown";
    EXPECT_EQ(child<QLabel>("lblDatei")->accessibleName(), "Datei: " + pupil);
    EXPECT_EQ(exercisesOffered(), QStringList { addieren });
    EXPECT_EQ(tableRow(0)[2], "460");
    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "460 Runden gelesen, 1 Zeile nicht lesbar und übersprungen.");
    EXPECT_EQ(fileBytes(pupil), pupilsLog);
    EXPECT_EQ(QFileInfo(pupil).lastModified(), modified);
    EXPECT_EQ(
        QDir(folder.filePath("klasse")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries)
        << "nothing written beside it";
}

TEST_F(ProgressWindowTest, AFileThatCannotBeReadIsReportedAndTheViewStays)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    dialogs.logToOpen = folder.path(); // a folder, not a file
    click("cmdAndereDatei");
    EXPECT_EQ(dialogs.informed, QStringList { "Die Datei " + folder.path() + " kann nicht gelesen werden." });
    EXPECT_EQ(exercisesOffered(), (QStringList { addieren, groessen }));
}

TEST_F(ProgressWindowTest, CancellingTheFileDialogChangesNothing)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    click("cmdAndereDatei");
    EXPECT_EQ(dialogs.logFolders.size(), 1);
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(child<QLabel>("lblDatei")->accessibleName(), "Datei: " + folder.filePath("score.txt"));
}

// The inner widgets of a control (a table's viewport, a list's scroll bars, a box's pop-up list).
bool isPartOfAnotherControl(const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent))
            return true;
    return false;
}

TEST_F(ProgressWindowTest, SavesTheExerciseShownAsAnA4Pdf)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    dialogs.pdfFile = folder.filePath("verlauf.pdf");
    click("cmdPdf");

    ASSERT_EQ(dialogs.suggestedPdfs.size(), 1);
    EXPECT_TRUE(dialogs.suggestedPdfs.front().endsWith(
        "/Verlauf " + addieren + " " + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf"));
    EXPECT_TRUE(testing_support::isA4LandscapePdf(fileBytes(dialogs.pdfFile)));
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(ProgressWindowTest, APdfThatCannotBeWrittenIsReported)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    dialogs.pdfFile = folder.filePath("no/such/folder/verlauf.pdf");
    click("cmdPdf");
    EXPECT_EQ(
        dialogs.informed, QStringList { "Die Datei " + dialogs.pdfFile + " kann nicht geschrieben werden." });
}

TEST_F(ProgressWindowTest, PrintsThroughThePrintDialogOnA4)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    dialogs.printToFile = folder.filePath("gedruckt.pdf");
    click("cmdDrucken");
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(testing_support::isA4LandscapePdf(fileBytes(dialogs.printToFile)));
}

TEST_F(ProgressWindowTest, CancellingThePrintDialogPrintsNothing)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    click("cmdDrucken");
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Keyboard and screen reader

TEST_F(ProgressWindowTest, TabReachesEveryControlInOrderAndEscapeCloses)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    child<QComboBox>("cmbUebung")->setFocus();

    QStringList reached { QApplication::focusWidget()->objectName() };
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached,
        (QStringList { "cmbUebung", "chartStufen", "chartFehlerZeit", "tblUebersicht", "cmdAndereDatei",
            "cmdPdf", "cmdDrucken", "cmdSchliessen", "cmbUebung" }));

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ProgressWindowTest, EveryControlHasANameAndTheButtonsReadTheirCaptions)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!isPartOfAnotherControl(*control)) {
            EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
        }
    }
    const std::vector<std::pair<QString, QString>> buttons { { "cmdAndereDatei", "Andere Datei öffnen …" },
        { "cmdPdf", "Als PDF speichern …" }, { "cmdDrucken", "Drucken …" },
        { "cmdSchliessen", "Fenster schließen" } };
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(child<QPushButton>(name))->text(QAccessible::Name),
            caption);
}

TEST_F(ProgressWindowTest, ChartsSayInWordsWhatTheyShow)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    QAccessibleInterface* levels = QAccessible::queryAccessibleInterface(child<QChartView>("chartStufen"));
    QAccessibleInterface* perTask
        = QAccessible::queryAccessibleInterface(child<QChartView>("chartFehlerZeit"));
    ASSERT_NE(levels, nullptr);
    ASSERT_NE(perTask, nullptr);

    EXPECT_EQ(levels->text(QAccessible::Name), "Erreichte Stufe je Runde: " + addieren);
    EXPECT_EQ(levels->text(QAccessible::Description),
        addieren + ", Schwierigkeit 1: 3 Runden, zuletzt Stufe 5, beste Stufe 8. " + addieren
            + ", Schwierigkeit 2: 1 Runde, zuletzt Stufe 4, beste Stufe 4.");
    EXPECT_EQ(perTask->text(QAccessible::Name), "Fehler und Sekunden je Aufgabe: " + addieren);
    EXPECT_EQ(perTask->text(QAccessible::Description),
        addieren
            + ", Schwierigkeit 1: zuletzt 0,5 Fehler und 5,0 Sekunden je Aufgabe, in der ersten Runde 0,5 "
              "Fehler und 30,0 Sekunden je Aufgabe. "
            + addieren + ", Schwierigkeit 2: eine Runde mit 0,1 Fehler und 10,0 Sekunden je Aufgabe.");

    QTest::keyClick(child<QComboBox>("cmbUebung"), Qt::Key_Down);
    EXPECT_EQ(levels->text(QAccessible::Name), "Erreichte Stufe je Runde: " + groessen);
    EXPECT_EQ(perTask->text(QAccessible::Description),
        groessen
            + ", Schwierigkeit 3: zuletzt 0,1 Fehler je Aufgabe, Zeit unbekannt, in der ersten Runde 0,0 "
              "Fehler und 10,0 Sekunden je Aufgabe.");
}

TEST_F(ProgressWindowTest, TableIsAnItemViewWithNamedColumnsForTheScreenReader)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(child<QTableView>("tblUebersicht"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Übersicht aller Übungen");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->columnCount(), 9);
    EXPECT_EQ(cells->rowCount(), 3);
    const QStringList columns { "Übung", "Schwierigkeit", "Runden", "Erste Runde", "Letzte Runde",
        "Beste Stufe", "Letzte Stufe", "Fehler je 100 Aufgaben, erste 5 Runden",
        "Fehler je 100 Aufgaben, letzte 5 Runden" };
    for (int column = 0; column < cells->columnCount(); ++column)
        EXPECT_EQ(cells->columnDescription(column), columns[column]);
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), groessen);
    EXPECT_EQ(cells->cellAt(0, 5)->text(QAccessible::Name), "8");
}

// The exercise list is read with its entry when it takes the focus, and a new entry is said.
TEST_F(ProgressWindowTest, TheChosenExerciseIsReadAndAChangeIsSaid)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    auto* choice = child<QComboBox>("cmbUebung");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Description), addieren);
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Description), groessen);
    const auto* announcer = window->findChild<ui::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->lastSaid(), groessen);
}

// A screen reader reads a table that takes the focus by its current cell (heard in the desktop
// test with Orca), so there is one from the start.
TEST_F(ProgressWindowTest, TheTableHasACurrentCellToBeReadFrom)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    const QModelIndex current = child<QTableView>("tblUebersicht")->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data().toString(), addieren);
}

TEST_F(ProgressWindowTest, KeepsOneSize)
{
    openOn("missing.txt");
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

} // namespace
