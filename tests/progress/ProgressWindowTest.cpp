/*
 * Tests the progress window end to end: each test writes a score log into a temporary folder,
 * opens a ProgressWindow on it with the date fixed to 30 September 2026, and then reads back what
 * the widgets show. The widgets are found by object name, and the charts, table, labels and
 * accessible interfaces are checked. Scripted dialogs stand in for the file, save, print and
 * message dialogs: a test sets the file a dialog will return before clicking a button, then reads
 * what the dialog was asked and told. The class-folder callback records where it was asked to
 * start, so that button can be checked without a real folder dialog.
 */
#include "progress/ProgressWindow.h"
#include "NamedChild.h"
#include "ScoreLogText.h"
#include "ScriptedTeacherDialogs.h"
#include "WindowFakes.h"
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
#include <QDateEdit>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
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
const QString decimalsTopic = "Dezimalbrüche: alle Übungen";
const QString quantitiesTopic = "Größen: alle Übungen";
// Expected in any table cell that has no value, and in the change columns when the earlier period
// has no rounds.
const QString none = "\u2013"; // a figure without rounds, or a change without a comparison
// Passed to every window as its today, so period bounds, the axis end and the suggested file names
// do not depend on the clock.
const QDate today(2026, 9, 30);

// Builds one log line through the same composer the drill uses, so the window is tested on lines
// in the format it reads; label and gap go together as in the scored exercises' labels.
std::string record(const char* date, std::string_view label, int gap, int difficulty, int level,
    double seconds, int tasks, int errors)
{
    return drill::composeScoreRecord({ date, label, gap, difficulty, level, seconds, tasks, errors });
}

// Shorthand for an Addieren record; the label and gap are fixed, and only date, difficulty, level,
// seconds, tasks and errors vary.
std::string addiere(const char* date, int difficulty, int level, double seconds, int tasks, int errors)
{
    return record(date, "Addieren (", 22, difficulty, level, seconds, tasks, errors);
}

// A small log by hand: two exercises, a round played twice on one day, a round written across
// midnight by an older copy, and two lines that are no record.
std::vector<std::string> handMadeLog()
{
    // Six records parse and two lines do not, which the "6 Runden gelesen, 2 Zeilen" label checks.
    // The 22.09 Größen round has −5 seconds, so it has no time in the per-task chart.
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

// One chart point reduced to its calendar day and y value, so expected lines can be written as
// dates and numbers.
struct Point {
    QDate day;
    double value;
    bool operator==(const Point&) const = default;
};

// Lets googletest print a Point in a failure message as an ISO date and its value.
void PrintTo(const Point& point, std::ostream* out)
{
    *out << point.day.toString(Qt::ISODate).toStdString() << ": " << point.value;
}

// Holds the temporary log folder, the scripted dialogs, the class-folder starts the window asks
// for, and the window under test. These members are declared in an order that destroys the window
// before the dialogs and the folder it uses.
class ProgressWindowTest : public ::testing::Test {
protected:
    // Converts a name relative to the temporary folder into a filesystem path; the names may
    // contain subfolders.
    std::filesystem::path path(const QString& name) const { return folder.filePath(name).toStdString(); }

    void writeLog(const QString& name, const std::vector<std::string>& records) const
    {
        testing_support::writeLogOf(path(name), records);
    }

    // Replaces any window already open. The request carries the log path, the full scored exercise
    // list and the fixed today.
    progress::ProgressWindow& openOn(const QString& name)
    {
        window = std::make_unique<progress::ProgressWindow>(
            app::ProgressViewRequest { path(name), app::scoredExercises(), today }, dialogs,
            [this](const std::filesystem::path& start, QWidget* from) {
                // Records each start folder so a test can check which class folder the window
                // would open.
                classFolderStarts.push_back(start);
                // The window must pass itself as the dialog parent.
                EXPECT_EQ(from, window.get());
            });
        window->show();
        return *window;
    }

    // Finds a widget of the window by object name; the lookup is done by the shared helper.
    template <typename Child> Child* child(const QString& name) const
    {
        return testing_support::namedChild<Child>(*window, name);
    }

    // Lists every entry of the exercise box in order, topics included.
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
        // A map keyed by series name, so the comparison does not depend on the order in which the
        // series were added.
        std::map<QString, std::vector<Point>> lines;
        // Every series is taken to be a line series; the x value is milliseconds since the epoch,
        // and only its date is kept.
        for (QAbstractSeries* series : child<QChartView>(chartName)->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            std::vector<Point>& points = lines[line->name()];
            for (const QPointF& point : line->points())
                points.push_back(
                    { QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(point.x())).date(), point.y() });
        }
        return lines;
    }

    // Reads every column of one row as display text, the way the table shows it, with decimal
    // commas and dashes.
    QStringList tableRow(int row) const
    {
        const QAbstractItemModel* model = child<QTableView>("tblUebersicht")->model();
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        return cells;
    }

    // Clicks the button programmatically, which emits clicked just as a mouse click would.
    void click(const QString& button) const { child<QPushButton>(button)->click(); }

    QTemporaryDir folder;
    ScriptedTeacherDialogs dialogs;
    std::vector<std::filesystem::path> classFolderStarts;
    std::unique_ptr<progress::ProgressWindow> window;
};

// ---------------------------------------------------------------------------------------------
// What the window shows

TEST_F(ProgressWindowTest, OffersOnlyTheExercisesWithRecordsInTheMenusOrder)
{
    // Both exercises have records, so each appears with its topic.
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // Each topic entry comes before its exercises, and the topics come in the menu's order, not in
    // the log's order.
    EXPECT_EQ(exercisesOffered(), (QStringList { decimalsTopic, addieren, quantitiesTopic, groessen }));
    // The window starts on the first real exercise, so the charts show one exercise by difficulty
    // rather than a topic.
    EXPECT_EQ(child<QComboBox>("cmbUebung")->currentText(), addieren) << "the first exercise, not its topic";
    EXPECT_EQ(window->windowTitle(), "Verlauf");
    EXPECT_EQ(window->objectName(), "Verlauf");
    // A screen reader says that a window opened, not only its title.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
}

// Every round is its own point, not one point a day, and each difficulty of the exercise gets its
// own line.
TEST_F(ProgressWindowTest, LevelChartHasALinePerDifficultyWithEveryRoundByDate)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");

    // The 15.09 rounds at difficulty 1 are, in log order, level 8 and then level 5; the difficulty
    // 2 round of that day sits on its own line.
    const std::map<QString, std::vector<Point>> expected {
        { "Schwierigkeit 1", { { { 2026, 9, 14 }, 3 }, { { 2026, 9, 15 }, 8 }, { { 2026, 9, 15 }, 5 } } },
        { "Schwierigkeit 2", { { { 2026, 9, 15 }, 4 } } },
    };
    EXPECT_EQ(linesOf("chartStufen"), expected);

    const QList<QPointF> played
        = qobject_cast<QLineSeries*>(child<QChartView>("chartStufen")->chart()->series().constFirst())
              ->points();
    // Points with the same date must still have increasing x values, or the two rounds would
    // overlap.
    EXPECT_LT(played[1].x(), played[2].x()) << "two rounds of one day lie side by side, in the log's order";
}

TEST_F(ProgressWindowTest, PerTaskChartShowsErrorsAndSecondsPerTask)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");

    // Errors per 100 tasks and seconds per task are computed per round. For 14.09: 5 errors in 10
    // tasks gives 50, and 300 seconds over 10 tasks gives 30. For the third round: 9 in 18 gives
    // 50, and 90/18 gives 5.
    const std::map<QString, std::vector<Point>> expected {
        { "Fehler je 100 Aufgaben, Schwierigkeit 1",
            { { { 2026, 9, 14 }, 50 }, { { 2026, 9, 15 }, 10 }, { { 2026, 9, 15 }, 50 } } },
        { "Sekunden je Aufgabe, Schwierigkeit 1",
            { { { 2026, 9, 14 }, 30 }, { { 2026, 9, 15 }, 20 }, { { 2026, 9, 15 }, 5 } } },
        { "Fehler je 100 Aufgaben, Schwierigkeit 2", { { { 2026, 9, 15 }, 10 } } },
        { "Sekunden je Aufgabe, Schwierigkeit 2", { { { 2026, 9, 15 }, 10 } } },
    };
    EXPECT_EQ(linesOf("chartFehlerZeit"), expected);
}

// 6,000 rounds over 300 days, twenty a day: one point a week, Monday to Sunday, at the week's middle.
TEST_F(ProgressWindowTest, ManyRoundsAreChartedAsOnePointAWeek)
{
    // Twenty rounds a day for 300 days, starting on 1 January. The level cycles through 1 to 8, so
    // a week's median is well defined.
    std::vector<std::string> log;
    for (int round = 0; round < 6000; ++round) {
        const QByteArray date = QDate(2026, 1, 1).addDays(round / 20).toString("dd.MM.yyyy").toLatin1();
        log.push_back(addiere(date.constData(), 1, 1 + round * 7 % 8, 300, 20, 1));
    }
    writeLog("score.txt", log);
    openOn("score.txt");

    const std::vector<Point> line = linesOf("chartStufen")["Schwierigkeit 1"];
    // 300 days starting 01.01.2026 end on 27.10.2026; the Monday-to-Sunday weeks covering that run
    // from 29.12.2025 to 01.11.2026, which makes 44 weeks.
    ASSERT_EQ(line.size(), 44U) << "the weeks from 29.12.2025 to 01.11.2026";
    EXPECT_EQ(line.front().day, QDate(2026, 1, 1)) << "the Thursday of the first week";
    // The Thursday of the last week, 26.10 to 01.11.
    EXPECT_EQ(line.back().day, QDate(2026, 10, 29));
    EXPECT_EQ(child<QChartView>("chartStufen")->chart()->title(), "Erreichte Stufe je Woche (Median)");
    // Each round has 1 error in 20 tasks, so each week's value is 5.
    EXPECT_EQ(linesOf("chartFehlerZeit")["Fehler je 100 Aufgaben, Schwierigkeit 1"].front().value, 5);
    // The weekly thinning applies only to the charts.
    EXPECT_EQ(tableRow(0)[2], "6000") << "the table counts every round";
}

TEST_F(ProgressWindowTest, ChoosingAnotherExerciseShowsItsRounds)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // End selects the last entry, Größen, which changes the current index and redraws both charts.
    QTest::keyClick(child<QComboBox>("cmbUebung"), Qt::Key_End);

    EXPECT_EQ(child<QComboBox>("cmbUebung")->currentText(), groessen);
    const std::map<QString, std::vector<Point>> levels {
        { "Schwierigkeit 3", { { { 2026, 9, 21 }, 6 }, { { 2026, 9, 22 }, 7 } } },
    };
    EXPECT_EQ(linesOf("chartStufen"), levels);
    // Only the 21.09 round has a time: 400 seconds over 40 tasks gives 10. The 22.09 round, with
    // −5 seconds, has no point on the seconds line.
    EXPECT_EQ(linesOf("chartFehlerZeit")["Sekunden je Aufgabe, Schwierigkeit 3"],
        (std::vector<Point> { { { 2026, 9, 21 }, 10 } }))
        << "the round written across midnight has no time";
}

TEST_F(ProgressWindowTest, TableSumsUpEveryExerciseAndDifficulty)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");

    // "alles": from the first round to today, with nothing before it to compare with.
    ASSERT_EQ(child<QTableView>("tblUebersicht")->model()->rowCount(), 3);
    // Addieren difficulty 1 has 3 rounds, all at 14–15.09. The median of levels 3, 8 and 5 is 5.
    // Its errors are 17 per 58 tasks, about 29.3 per 100. The median of the last three rounds is
    // 5, and 15.09 is the last day played.
    EXPECT_EQ(tableRow(0),
        (QStringList { addieren, "1", "3", "0", "5", none, none, "29,3", none, none, "5", "15.09.2026" }));
    EXPECT_EQ(tableRow(1),
        (QStringList { addieren, "2", "1", "0", "4", none, none, "10,0", none, none, "4", "15.09.2026" }));
    // Größen at difficulty 3 has a median of 6 and 7, which gives 6,5. Its errors are 4 per 80
    // tasks, which gives 5,0. With only two rounds, "Letzte Stufe" is the median of both.
    EXPECT_EQ(tableRow(2),
        (QStringList { groessen, "3", "2", "0", "6,5", none, none, "5,0", none, none, "6,5", "22.09.2026" }));
}

TEST_F(ProgressWindowTest, SaysHowManyLinesCouldNotBeRead)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "6 Runden gelesen, 2 Zeilen nicht lesbar und übersprungen.");
    // The accessible name holds the full path, whatever the visible text shortens.
    EXPECT_EQ(child<QLabel>("lblDatei")->accessibleName(), "Datei: " + folder.filePath("score.txt"));
}

// The rounds the cut moved to the archive beside the log are read first, as one history; the
// archive opened by hand reads the same.
TEST_F(ProgressWindowTest, ReadsTheArchiveBesideTheLogThenTheLog)
{
    // 400 archived rounds at difficulty 1 all dated 01.09, before every round in the log.
    std::vector<std::string> archived;
    for (int round = 0; round < 400; ++round)
        archived.push_back(addiere("01.09.2026", 1, 1 + round % 8, 300, 20, round % 3));
    writeLog("scorearchiv.txt", archived);
    writeLog("score.txt", handMadeLog());

    openOn("score.txt");

    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "406 Runden gelesen, 2 Zeilen nicht lesbar und übersprungen.");
    // The two unreadable lines still come from the log alone, so the archive contributed only
    // readable rounds.
    EXPECT_EQ(tableRow(0)[2], "403") << "Addieren at difficulty 1: 400 archived and 3 logged";

    // Opening the archive file itself must give the same history and counts as opening the log
    // beside it.
    dialogs.logToOpen = folder.filePath("scorearchiv.txt");
    click("cmdAndereDatei");

    EXPECT_EQ(
        child<QLabel>("lblGelesen")->text(), "406 Runden gelesen, 2 Zeilen nicht lesbar und übersprungen.");
}

TEST_F(ProgressWindowTest, ALongPathLosesItsMiddleOnScreenOnly)
{
    // Thirty levels of "sehr/lang/" make a path far wider than the label.
    const QString deep = QString("sehr/lang/").repeated(30) + "score.txt";
    QDir(folder.path()).mkpath(QFileInfo(folder.filePath(deep)).path());
    writeLog(deep, handMadeLog());
    openOn(deep);
    auto* file = child<QLabel>("lblDatei");
    EXPECT_EQ(file->accessibleName(), "Datei: " + folder.filePath(deep));
    EXPECT_EQ(file->toolTip(), file->accessibleName());
    EXPECT_TRUE(file->text().startsWith("Datei: ") && file->text().endsWith("score.txt"))
        << file->text().toStdString();
    // The visible text fits the label's width, so the middle of the path is dropped on screen
    // while the tooltip and the accessible name keep the full path.
    EXPECT_LE(file->fontMetrics().horizontalAdvance(file->text()), file->width());
}

TEST_F(ProgressWindowTest, ReadsTheCodePagesLettersOfGroessen)
{
    // Written as raw bytes in a single-byte code page, quoted and ending in CRLF, rather than in
    // UTF-8; the window must still recognise it as Größen.
    const QByteArray westernRecord
        = "\"21.09.2026        Gr\xF6\xDF"
          "en (1)                        8      6 Min  40 Sek        40       0\"\r\n";
    QFile log(folder.filePath("score.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(westernRecord);
    log.close();

    openOn("score.txt");
    EXPECT_EQ(exercisesOffered(), (QStringList { quantitiesTopic, groessen }));
}

TEST_F(ProgressWindowTest, EmptyLogShowsNoRoundsAndOffersNothingToSaveOrPrint)
{
    // The file does not exist, which the window treats as an empty log, not as an error.
    openOn("missing.txt");
    EXPECT_TRUE(exercisesOffered().isEmpty());
    EXPECT_FALSE(child<QComboBox>("cmbUebung")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdCsv")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdPdf")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdDrucken")->isEnabled());
    EXPECT_TRUE(child<QChartView>("chartStufen")->chart()->series().isEmpty());
    EXPECT_EQ(child<QLabel>("lblGelesen")->text(), "0 Runden gelesen, alle Zeilen lesbar.");
    // Opening must not create the file it was asked to read.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing.txt"))) << "the view never creates a log";
}

// ---------------------------------------------------------------------------------------------
// Periods and topics

std::string recordOf(
    const QString& exercise, const char* date, int difficulty, int level, int tasks, int errors)
{
    // Looks the exercise up by its menu name and takes its label and gap, so records for any
    // scored exercise can be built. Each round lasts 300 seconds.
    for (const app::ScoredExercise& scored : app::scoredExercises())
        if (scored.name == exercise)
            return record(date, scored.label.text, scored.label.gap, difficulty, level, 300, tasks, errors);
    // An unknown name fails the test, and the empty line returned then counts as unreadable.
    ADD_FAILURE() << "no exercise " << exercise.toStdString();
    return {};
}

// "letzte 4 Wochen" up to 30 September: 3 to 30 September, against 6 August to 2 September.
TEST_F(ProgressWindowTest, ThePeriodIsComparedWithThePeriodBeforeInWordsAndColour)
{
    // The two August rounds fall in the earlier comparison period; the July one falls in neither
    // period.
    std::vector<std::string> log = handMadeLog();
    log.push_back(addiere("10.08.2026", 1, 2, 300, 20, 10));
    log.push_back(addiere("20.08.2026", 1, 4, 300, 20, 6));
    log.push_back(recordOf(groessen, "01.07.2026", 1, 5, 20, 0)); // in neither period
    writeLog("score.txt", log);
    openOn("score.txt");
    // Home picks the first period choice, "letzte 4 Wochen". Four weeks up to 30.09 starts on
    // 03.09, and the 28 days before that run from 06.08 to 02.09.
    QTest::keyClick(child<QComboBox>("cmbZeitraum"), Qt::Key_Home);

    EXPECT_EQ(child<QComboBox>("cmbZeitraum")->currentText(), "letzte 4 Wochen");
    EXPECT_EQ(child<QDateEdit>("dtpVon")->date(), QDate(2026, 9, 3));
    EXPECT_EQ(child<QDateEdit>("dtpBis")->date(), QDate(2026, 9, 30));
    EXPECT_EQ(child<QLabel>("lblVergleich")->text(), "verglichen mit 06.08.2026 bis 02.09.2026");
    ASSERT_EQ(child<QTableView>("tblUebersicht")->model()->rowCount(), 3);
    // The earlier period's median of levels 2 and 4 is 3, so 5 is higher by 2,0. Its errors are 16
    // per 40 tasks, which gives 40,0, so 29,3 is 10,7 fewer, written with a true minus sign.
    EXPECT_EQ(tableRow(0),
        (QStringList { addieren, "1", "3", "2", "5", "3", "höher (+2,0)", "29,3", "40,0",
            "weniger Fehler (\u221210,7)", "5", "15.09.2026" }));
    EXPECT_EQ(tableRow(2)[0], groessen);
    // A difficulty with no rounds in either period still keeps its row.
    EXPECT_EQ(tableRow(2)[1], "3") << "Größen at difficulty 1 was played in neither period";
    const QAbstractItemModel* model = child<QTableView>("tblUebersicht")->model();
    // Fewer errors are coloured dark green; only the change column is coloured, not the raw
    // values.
    EXPECT_EQ(model->index(0, 9).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 112, 0));
    EXPECT_FALSE(model->index(0, 8).data(Qt::ForegroundRole).isValid()) << "colour marks the change alone";
}

TEST_F(ProgressWindowTest, ChangingADateMakesThePeriodTheTeachersOwn)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // Setting a start date by hand switches the period to the custom choice and leaves the end at
    // today.
    child<QDateEdit>("dtpVon")->setDate(QDate(2026, 9, 16));

    EXPECT_EQ(child<QComboBox>("cmbZeitraum")->currentText(), "eigener Zeitraum");
    EXPECT_EQ(child<QDateEdit>("dtpBis")->date(), today);
    // 16.09 to 30.09 is 15 days, so the comparison period is the 15 days before it, 01.09 to
    // 15.09.
    EXPECT_EQ(child<QLabel>("lblVergleich")->text(), "verglichen mit 01.09.2026 bis 15.09.2026");
    ASSERT_EQ(child<QTableView>("tblUebersicht")->model()->rowCount(), 3);
    // Addieren's three rounds, on 14 and 15.09, fall only in the comparison period, so the table
    // still lists it with 0 rounds.
    EXPECT_EQ(tableRow(0).mid(0, 4), (QStringList { addieren, "1", "0", "3" })) << "all before the period";
    EXPECT_EQ(tableRow(2).mid(0, 4), (QStringList { groessen, "3", "2", "0" }));
    EXPECT_TRUE(linesOf("chartStufen").empty()) << "Addieren has no rounds from 16 September on";
}

TEST_F(ProgressWindowTest, ATopicShowsItsExercisesTogether)
{
    // Two Brüche exercises, three of their rounds across two difficulties, plus one Addieren
    // round. This gives the menu two topics.
    writeLog("score.txt",
        { recordOf("Kürzen und Erweitern", "14.09.2026", 1, 6, 20, 1),
            recordOf("Gemischte Zahlen", "15.09.2026", 2, 4, 20, 3),
            recordOf("Kürzen und Erweitern", "16.09.2026", 2, 8, 20, 0),
            addiere("16.09.2026", 1, 5, 300, 20, 2) });
    openOn("score.txt");
    EXPECT_EQ(exercisesOffered(),
        (QStringList {
            "Brüche: alle Übungen", "Kürzen und Erweitern", "Gemischte Zahlen", decimalsTopic, addieren }));

    // Home selects the "Brüche: alle Übungen" topic.
    QTest::keyClick(child<QComboBox>("cmbUebung"), Qt::Key_Home);

    // With a topic shown, the lines are one per exercise rather than one per difficulty, and each
    // line mixes that exercise's difficulties.
    const std::map<QString, std::vector<Point>> levels {
        { "Kürzen und Erweitern", { { { 2026, 9, 14 }, 6 }, { { 2026, 9, 16 }, 8 } } },
        { "Gemischte Zahlen", { { { 2026, 9, 15 }, 4 } } },
    };
    EXPECT_EQ(linesOf("chartStufen"), levels);
    // The chart's accessible name uses the topic's short name.
    EXPECT_EQ(child<QChartView>("chartStufen")->accessibleName(), "Erreichte Stufe je Runde: Brüche");
}

TEST_F(ProgressWindowTest, ClickingATableRowShowsItsExercise)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    auto* table = child<QTableView>("tblUebersicht");
    // A click on any cell of row 2 selects that row's exercise in the box; column 3 is arbitrary.
    QTest::mouseClick(
        table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 3)).center());

    EXPECT_EQ(child<QComboBox>("cmbUebung")->currentText(), groessen);
    EXPECT_EQ(linesOf("chartStufen").begin()->first, "Schwierigkeit 3");
}

QDateTimeAxis* dateAxisOf(const QChartView& view)
{
    // The first horizontal axis, if there is one, as a date axis; null when the chart has no axis
    // or another axis type.
    const QList<QAbstractAxis*> axes = view.chart()->axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : qobject_cast<QDateTimeAxis*>(axes.constFirst());
}

TEST_F(ProgressWindowTest, BothChartsShareTheDatesAndThePlotsWidth)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // Lets pending layout run so the plot areas have their final geometry before they are
    // compared.
    QApplication::processEvents();

    const auto* levels = child<QChartView>("chartStufen");
    const auto* perTask = child<QChartView>("chartFehlerZeit");
    ASSERT_NE(dateAxisOf(*levels), nullptr);
    ASSERT_NE(dateAxisOf(*perTask), nullptr);
    EXPECT_EQ(dateAxisOf(*levels)->min(), dateAxisOf(*perTask)->min());
    EXPECT_EQ(dateAxisOf(*levels)->max(), dateAxisOf(*perTask)->max());
    EXPECT_EQ(dateAxisOf(*levels)->min().date(), QDate(2026, 9, 14)) << "the period, from the first round";
    // The axis ends at the start of 01.10, which is the end of today, even though the last round
    // was on 22.09.
    EXPECT_EQ(dateAxisOf(*levels)->max().date(), QDate(2026, 10, 1)) << "to the end of today";
    // Both plots start at the same x and have the same width, so the same date lines up vertically
    // in both charts.
    EXPECT_NEAR(levels->chart()->plotArea().left(), perTask->chart()->plotArea().left(), 0.01);
    EXPECT_NEAR(levels->chart()->plotArea().width(), perTask->chart()->plotArea().width(), 0.01);
    EXPECT_GT(levels->chart()->plotArea().width(), levels->width() / 2);

    // Each line by name in the legend, the errors' and the seconds' apart.
    QStringList legend;
    // Only visible markers count, so any hidden legend entries are left out.
    for (QLegendMarker* marker : perTask->chart()->legend()->markers())
        if (marker->isVisible())
            legend << marker->label();
    EXPECT_EQ(legend,
        (QStringList { "Fehler je 100 Aufgaben, Schwierigkeit 1", "Sekunden je Aufgabe, Schwierigkeit 1",
            "Fehler je 100 Aufgaben, Schwierigkeit 2", "Sekunden je Aufgabe, Schwierigkeit 2" }));
}

// One round, today: a day of room on either side, and ticks a day apart, so no date twice.
TEST_F(ProgressWindowTest, ASingleRoundDoesNotRepeatItsDateOnTheAxis)
{
    writeLog("score.txt", { addiere("30.09.2026", 1, 5, 300, 20, 1) });
    openOn("score.txt");
    const QDateTimeAxis* dates = dateAxisOf(*child<QChartView>("chartStufen"));
    ASSERT_NE(dates, nullptr);
    // One day of room before the only round, the 30th.
    EXPECT_EQ(dates->min(), QDate(2026, 9, 29).startOfDay());
    EXPECT_EQ(dates->max(), QDate(2026, 10, 2).startOfDay());
    // Four ticks from 29.09 to 02.10 are exactly a day apart, so no label repeats a date.
    EXPECT_EQ(dates->tickCount(), 4);
}

TEST_F(ProgressWindowTest, ExplainsTheLevelsInGerman)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // The explanation goes through the scripted dialogs' information message, which records its
    // text.
    click("cmdStufen");
    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_TRUE(dialogs.informed.front().startsWith("Eine Runde beginnt auf Stufe 1. Jede Seite mit fünf "
                                                    "richtigen Antworten hebt die Stufe um eins"));
    EXPECT_TRUE(
        dialogs.informed.front().contains("„Letzte Stufe“ der mittlere Wert der letzten drei Runden"));
}

// A pupil's log lies in the pupil's folder, which lies in the class's.
TEST_F(ProgressWindowTest, OpensTheClassOfThePupilShown)
{
    // The class folder is the temporary folder, and Anna's folder lies inside it.
    QDir(folder.path()).mkpath("Anna");
    writeLog("Anna/score.txt", handMadeLog());
    openOn("Anna/score.txt");
    click("cmdKlasseOeffnen");
    // The class dialog starts two levels up from the log, in the folder holding the pupil's
    // folder.
    EXPECT_EQ(classFolderStarts, std::vector<std::filesystem::path> { folder.path().toStdString() });
}

// ---------------------------------------------------------------------------------------------
// For the teacher

TEST_F(ProgressWindowTest, AnotherLogOpensReadOnlyAndStaysByteForByteAsItWas)
{
    writeLog("score.txt", handMadeLog());
    QDir(folder.path()).mkpath("klasse");
    // Longer than the viewer keeps, with a line cut short at the end: nothing may cut or mend it.
    QByteArray pupilsLog;
    // 460 quoted, CRLF-ended records at difficulty 3.
    for (int round = 0; round < 460; ++round)
        pupilsLog += "\""
            + QByteArray::fromStdString(addiere("01.10.2026", 3, 1 + round % 8, 300, 20, round % 3))
            + "\"\r\n";
    // An unterminated partial record after the last line, counted as one unreadable line.
    pupilsLog += "\"01.10.2026        Addieren (3)     ";
    const QString pupil = folder.filePath("klasse/score.txt");
    QFile file(pupil);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pupilsLog);
    file.close();
    // The modification time and the folder listing are taken before opening, to show later that
    // nothing was written.
    const QDateTime modified = QFileInfo(pupil).lastModified();
    const QStringList entries
        = QDir(folder.filePath("klasse")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    openOn("score.txt");
    dialogs.logToOpen = pupil;
    click("cmdAndereDatei");

    // The open dialog starts in the folder of the log on screen.
    EXPECT_EQ(dialogs.logFolders, QStringList { folder.path() }) << "starts in the folder of the log shown";
    EXPECT_EQ(child<QLabel>("lblDatei")->accessibleName(), "Datei: " + pupil);
    EXPECT_EQ(exercisesOffered(), (QStringList { decimalsTopic, addieren }));
    // All 460 rounds are shown, although the file is longer than the viewer keeps.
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
    // The dialog returns a folder, which cannot be read as a log.
    dialogs.logToOpen = folder.path(); // a folder, not a file
    click("cmdAndereDatei");
    EXPECT_EQ(dialogs.informed, QStringList { "Die Datei " + folder.path() + " kann nicht gelesen werden." });
    // The exercises of the earlier log are still offered after the failed open.
    EXPECT_EQ(exercisesOffered(), (QStringList { decimalsTopic, addieren, quantitiesTopic, groessen }));
}

TEST_F(ProgressWindowTest, CancellingTheFileDialogChangesNothing)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // No logToOpen is set, so the dialog answers as if cancelled.
    click("cmdAndereDatei");
    EXPECT_EQ(dialogs.logFolders.size(), 1);
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(child<QLabel>("lblDatei")->accessibleName(), "Datei: " + folder.filePath("score.txt"));
}

// The inner widgets of a control (a table's viewport, a list's scroll bars, a box's pop-up list).
bool isPartOfAnotherControl(const QWidget& widget)
{
    // Walks up every ancestor; a widget inside any scroll area (the table too) or combo box is
    // that control's internal part and is not expected to have its own name.
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent))
            return true;
    return false;
}

// The table on the first page, then each exercise with rounds in the period on a page of its own,
// whichever is on screen; the name suggested holds the pupil's folder and today's date, no ":".
TEST_F(ProgressWindowTest, SavesEveryExerciseOfThePeriodInOneLandscapePdf)
{
    QDir(folder.path()).mkpath("Anna");
    writeLog("Anna/score.txt", handMadeLog());
    openOn("Anna/score.txt");
    // The save dialog returns this file; the name it was offered is recorded separately.
    dialogs.pdfFile = folder.filePath("verlauf.pdf");
    click("cmdPdf");

    ASSERT_EQ(dialogs.suggestedPdfs.size(), 1);
    // The folder's name and the fixed date make up the suggestion.
    EXPECT_EQ(QFileInfo(dialogs.suggestedPdfs.front()).fileName(), "Verlauf Anna 2026-09-30.pdf");
    const QByteArray pdf = fileBytes(dialogs.pdfFile);
    EXPECT_TRUE(testing_support::isA4LandscapePdf(pdf));
    // The PDF page tree's count entry gives the number of pages: the table's page plus one page
    // for each of Addieren and Größen.
    EXPECT_TRUE(pdf.contains("/Count 3")) << "the table's page and one page for each of the two exercises";
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

// What a spreadsheet in Germany opens by a double click: a byte order mark, one header line,
// semicolons and decimal commas.
TEST_F(ProgressWindowTest, SavesTheTableAsCsv)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    dialogs.csvFile = folder.filePath("verlauf.csv");
    click("cmdCsv");

    ASSERT_EQ(dialogs.suggestedCsvs.size(), 1);
    EXPECT_TRUE(dialogs.suggestedCsvs.front().endsWith(" 2026-09-30.csv"));
    // The file is split on LF only, so each line keeps its CR.
    const QList<QByteArray> lines = fileBytes(dialogs.csvFile).split('\n');
    // The final CRLF leaves an empty piece after the last row.
    ASSERT_EQ(lines.size(), 5) << "a header, three rows and the end of the last line";
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte order mark";
    EXPECT_EQ(QString::fromUtf8(lines[0].mid(3)),
        "Übung;Schwierigkeit;Runden;Runden davor;Stufe (Median);Stufe davor;Stufe: Veränderung;"
        "Fehler je 100 Aufgaben;Fehler davor;Fehler: Veränderung;Letzte Stufe (Median der letzten 3 Runden);"
        "Zuletzt geübt\r");
    // Größen's row holds the same values as its table row, separated by semicolons and with
    // decimal commas.
    EXPECT_EQ(QString::fromUtf8(lines[3]),
        "Größen;3;2;0;6,5;" + none + ";" + none + ";5,0;" + none + ";" + none + ";6,5;22.09.2026\r");
}

TEST_F(ProgressWindowTest, APdfThatCannotBeWrittenIsReported)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // The parent folders do not exist, so writing fails and must be reported.
    dialogs.pdfFile = folder.filePath("no/such/folder/verlauf.pdf");
    click("cmdPdf");
    EXPECT_EQ(
        dialogs.informed, QStringList { "Die Datei " + dialogs.pdfFile + " kann nicht geschrieben werden." });
}

TEST_F(ProgressWindowTest, PrintsThroughThePrintDialogOnA4)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // With a print target set, the scripted print dialog accepts and prints into this PDF file.
    dialogs.printToFile = folder.filePath("gedruckt.pdf");
    click("cmdDrucken");
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(testing_support::isA4LandscapePdf(fileBytes(dialogs.printToFile)));
}

TEST_F(ProgressWindowTest, CancellingThePrintDialogPrintsNothing)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // No print target set: the dialog is shown once and cancelled, and no error is reported.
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
    // Focus is placed first so the tab sequence starts from a known control.
    child<QComboBox>("cmbUebung")->setFocus();

    // Fifteen entries: the fourteen controls in tab order, then the first again to show that Tab
    // wraps around.
    const QStringList order { "cmbUebung", "cmbZeitraum", "dtpVon", "dtpBis", "chartStufen",
        "chartFehlerZeit", "tblUebersicht", "cmdStufen", "cmdKlasseOeffnen", "cmdAndereDatei", "cmdCsv",
        "cmdPdf", "cmdDrucken", "cmdSchliessen", "cmbUebung" };
    QStringList reached { QApplication::focusWidget()->objectName() };
    // Tabs from whichever widget has focus until the list is as long as the expected one, so a
    // missing stop shifts the later names.
    while (reached.size() < order.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached, order);

    // Escape must close the window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ProgressWindowTest, EveryControlHasANameAndTheButtonsReadTheirCaptions)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // Every widget that is not part of another control needs an object name; a failure names its
    // class.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!isPartOfAnotherControl(*control)) {
            EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
        }
    }
    // The accessible names come from the button captions, including the ellipsis on buttons that
    // open a dialog.
    const std::vector<std::pair<QString, QString>> buttons { { "cmdStufen", "Was bedeuten die Stufen?" },
        { "cmdKlasseOeffnen", "Klasse öffnen …" }, { "cmdAndereDatei", "Andere Datei öffnen …" },
        { "cmdCsv", "Als CSV speichern …" }, { "cmdPdf", "Als PDF speichern …" },
        { "cmdDrucken", "Drucken …" }, { "cmdSchliessen", "Fenster schließen" } };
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

    // The description gives, per difficulty, the rounds in the period, the median level and the
    // "zuletzt" level from the table.
    EXPECT_EQ(levels->text(QAccessible::Name), "Erreichte Stufe je Runde: " + addieren);
    EXPECT_EQ(levels->text(QAccessible::Description),
        addieren + ", Schwierigkeit 1: 3 Runden im Zeitraum, Stufe im Median 5, zuletzt 5. " + addieren
            + ", Schwierigkeit 2: 1 Runde im Zeitraum, Stufe im Median 4, zuletzt 4.");
    EXPECT_EQ(perTask->text(QAccessible::Name), "Fehler und Sekunden je Aufgabe: " + addieren);
    // 990 seconds over 58 tasks is about 17,1 seconds per task; difficulty 2's 200 seconds over 20
    // tasks gives 10,0.
    EXPECT_EQ(perTask->text(QAccessible::Description),
        addieren + ", Schwierigkeit 1: 29,3 Fehler je 100 Aufgaben und 17,1 Sekunden je Aufgabe. " + addieren
            + ", Schwierigkeit 2: 10,0 Fehler je 100 Aufgaben und 10,0 Sekunden je Aufgabe.");

    // The accessible interfaces obtained above are reused, so they must pick up the new exercise.
    QTest::keyClick(child<QComboBox>("cmbUebung"), Qt::Key_End);
    EXPECT_EQ(levels->text(QAccessible::Name), "Erreichte Stufe je Runde: " + groessen);
    EXPECT_EQ(perTask->text(QAccessible::Description),
        groessen + ", Schwierigkeit 3: 5,0 Fehler je 100 Aufgaben und 10,0 Sekunden je Aufgabe.")
        << "the round written across midnight has no time";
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
    // Twelve columns, each with the same header as the CSV's header line.
    ASSERT_EQ(cells->columnCount(), 12);
    EXPECT_EQ(cells->rowCount(), 3);
    const QStringList columns { "Übung", "Schwierigkeit", "Runden", "Runden davor", "Stufe (Median)",
        "Stufe davor", "Stufe: Veränderung", "Fehler je 100 Aufgaben", "Fehler davor", "Fehler: Veränderung",
        "Letzte Stufe (Median der letzten 3 Runden)", "Zuletzt geübt" };
    for (int column = 0; column < cells->columnCount(); ++column)
        EXPECT_EQ(cells->columnDescription(column), columns[column]);
    // Cells are reachable by row and column, and each carries its display text as its name.
    EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), groessen);
    EXPECT_EQ(cells->cellAt(2, 4)->text(QAccessible::Name), "6,5");
}

// The exercise list is read with its entry when it takes the focus, and a new entry is said.
TEST_F(ProgressWindowTest, TheChosenExerciseIsReadAndAChangeIsSaid)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    auto* choice = child<QComboBox>("cmbUebung");
    // The box's accessible description holds the current entry, so it is read when the box takes
    // focus.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Description), addieren);
    QTest::keyClick(choice, Qt::Key_End);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Description), groessen);
    const auto* announcer = window->findChild<ui::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    // A change of exercise is also announced through the window's announcer.
    EXPECT_EQ(announcer->lastSaid(), groessen);
}

// A screen reader reads a table that takes the focus by its current cell (heard in the desktop
// test with Orca), so there is one from the start.
TEST_F(ProgressWindowTest, TheTableHasACurrentCellToBeReadFrom)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    // A valid current index at the first cell exists right after opening, without any click or
    // key.
    const QModelIndex current = child<QTableView>("tblUebersicht")->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data().toString(), addieren);
}

// On a small screen, or at a large scale, the window fits the screen and its parts scroll into view.
TEST_F(ProgressWindowTest, ShowsEverythingOnTheScreenItOpensOn)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())); // laid out
    // The screen's available area leaves out panels and docks.
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    // A sample of controls from the top, the charts and the button row; each must be able to be
    // scrolled fully into view.
    for (const char* name : { "lblTitel", "cmbUebung", "cmbZeitraum", "dtpBis", "chartStufen",
             "chartFehlerZeit", "cmdStufen", "cmdDrucken", "cmdSchliessen" })
        EXPECT_TRUE(testing_support::canBeShownWhole(child<QWidget>(QString::fromLatin1(name)))) << name;
}

TEST_F(ProgressWindowTest, TakesAnySizeAndShowsAtLeastEightRows)
{
    writeLog("score.txt", handMadeLog());
    openOn("score.txt");
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // A second, larger size must give the chart both more width and more height.
    window->resize(1300, 800);
    QApplication::processEvents();
    const QSize before = child<QChartView>("chartStufen")->size();
    window->resize(1500, 1000);
    QApplication::processEvents();
    EXPECT_GT(child<QChartView>("chartStufen")->width(), before.width());
    EXPECT_GT(child<QChartView>("chartStufen")->height(), before.height());

    auto* table = child<QTableView>("tblUebersicht");
    // The number of rows of default height that fit in the visible area of the table.
    const int rowsRoom = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
    EXPECT_GE(rowsRoom, 8);
}

} // namespace
