/*
 * Drives the class overview window over a temporary class folder of pupils' score logs, which
 * small helpers write one record per topic. A fixture opens the window on a fixed day, with
 * scripted teacher dialogs and a callback that records each pupil the window asks to open. Its
 * helpers read the table's model by row or by column title and click titles as a mouse does.
 * Expected cells are worked out by hand from the logs, so changing a log, today or a period
 * changes them too. The tests cover the shown values, periods, sorting, opening a pupil, the
 * copies, the keyboard, the screen reader and the window's size.
 */
#include "progress/ClassOverviewWindow.h"
#include "FileTreeState.h"
#include "NamedChild.h"
#include "ScoreLogText.h"
#include "ScriptedTeacherDialogs.h"
#include "WindowFakes.h"
#include "app/ScoredExercises.h"
#include "drill/ScoreRecord.h"
#include "progress/ExportFiles.h"
#include "progress/ProgressReport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The class overview as the teacher uses it: who needs a look and with what, sorted by any
// column, a pupil opened for the same period, the copies on paper and for a spreadsheet, the
// logs left exactly as they were.
namespace {

namespace fs = std::filesystem;

using testing_support::fileBytes;
using testing_support::ScriptedTeacherDialogs;

// The day the tests run on: the last four weeks are 16 November to 13 December 2026, the four
// weeks before them 19 October to 15 November.
const QDate today(2026, 12, 13);

// In every record only the date, the topic's label, the gap, the level, the tasks and the errors
// vary; the other values are the same for all.
std::string record(const char* date, std::string_view label, int gap, int level, int tasks, int errors)
{
    return drill::composeScoreRecord({ date, label, gap, 1, level, 185.0, tasks, errors });
}

// One record of each topic: Dezimalbrüche, Brüche, Anteile und Prozent, Größen.
std::string addieren(const char* date, int level, int tasks, int errors)
{
    return record(date, "Addieren (", 22, level, tasks, errors);
}
std::string kuerzen(const char* date, int level, int tasks, int errors)
{
    return record(date, "Kürzen (", 26, level, tasks, errors);
}
std::string anteilAlsBruch(const char* date, int level, int tasks, int errors)
{
    return record(date, "Anteil als Bruch (", 12, level, tasks, errors);
}
std::string groessen(const char* date, int level, int tasks, int errors)
{
    return record(date, "Größen (", 24, level, tasks, errors);
}

// One call of the window's open callback; the defaulted == lets a whole vector of them be compared
// at once.
struct Opened {
    fs::path log;
    progress::PeriodChoice choice;
    scores::Period period;
    bool operator==(const Opened&) const = default;
};

// Gives googletest a readable line for an Opened in a failure message, with the dates written as
// day.month.year.
void PrintTo(const Opened& opened, std::ostream* out)
{
    *out << opened.log << " choice " << static_cast<int>(opened.choice) << " from " << opened.period.from.day
         << "." << opened.period.from.month << "." << opened.period.from.year << " to "
         << opened.period.to.day << "." << opened.period.to.month << "." << opened.period.to.year;
}

class ClassOverviewWindowTest : public ::testing::Test {
protected:
    // The class folder "Klasse 7b" lies in a fresh temporary directory, and each pupil's log is
    // score.txt inside a folder named after the pupil.
    fs::path classFolder() const { return root.filePath("Klasse 7b").toStdString(); }
    fs::path logOf(const std::string& pupil) const { return classFolder() / pupil / "score.txt"; }

    // Anna's errors in Dezimalbrüche rose from 15 to 35 per 100 tasks, and she did Brüche long
    // ago; Ben did Größen better but three weeks ago; Carla's log cannot be read; Dora did as well
    // in Anteile und Prozent as before. The names of Anna and Ben need quoting in a CSV file.
    void makeClass() const
    {
        // Anna's decimal rounds: 20.10 and 10.11 fall in the four weeks before, 6 errors in 40
        // tasks, 15,0; 01.12 and 10.12 fall in the last four weeks, 14 in 40, 35,0, so +20,0. The
        // note line is the one that cannot be read. Her Kürzen round of 1 October lies 73 days
        // before 13 December.
        testing_support::writeLogOf(logOf("Anna \"A\""),
            { addieren("20.10.2026", 4, 20, 2), addieren("10.11.2026", 5, 20, 4),
                kuerzen("01.10.2026", 3, 10, 1), "Notiz: Elternabend", addieren("01.12.2026", 6, 20, 6),
                addieren("10.12.2026", 6, 20, 8) });
        testing_support::writeLogOf(logOf("Ben;B"),
            { groessen("01.11.2026", 6, 20, 3), groessen("20.11.2026", 7, 20, 1),
                groessen("22.11.2026", 8, 20, 0) });
        fs::create_directories(logOf("Carla")); // a folder where the log should be
        testing_support::writeLogOf(logOf("Dora"),
            { anteilAlsBruch("01.11.2026", 4, 10, 1), anteilAlsBruch("01.12.2026", 5, 20, 2) });
    }

    progress::ClassOverviewWindow& open(const fs::path& folder)
    {
        // The lambda reads window only when it runs, after this assignment, so the comparison sees
        // the window that asked to open the pupil.
        window
            = std::make_unique<progress::ClassOverviewWindow>(folder, app::scoredExercises(), today, dialogs,
                [this](const fs::path& log, progress::PeriodChoice choice, const scores::Period& period,
                    QWidget* overview) {
                    EXPECT_EQ(overview, window.get()) << "the pupil's view opens beside the overview";
                    opened.push_back({ log, choice, period });
                });
        window->show();
        return *window;
    }

    template <typename Child> Child* child(const QString& name) const
    {
        return testing_support::namedChild<Child>(*window, name);
    }

    // Every reading below goes through the table's model, whose rows the tests expect in the order
    // the view shows them.
    QTableView* table() const { return child<QTableView>("tblKlasse"); }

    QStringList row(int row) const
    {
        const QAbstractItemModel* model = table()->model();
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        return cells;
    }

    QStringList column(const QString& title) const
    {
        const QAbstractItemModel* model = table()->model();
        const int column = columnTitled(title);
        QStringList cells;
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }

    int columnTitled(const QString& title) const
    {
        const QAbstractItemModel* model = table()->model();
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == title)
                return column;
        // A missing title fails the test but still returns column 0, so the caller goes on and
        // reports its own mismatch as well.
        ADD_FAILURE() << "no column " << title.toStdString();
        return 0;
    }

    // A click on the column's title, as the teacher sorts.
    void clickTitle(const QString& title) const
    {
        QHeaderView* header = table()->horizontalHeader();
        const int column = columnTitled(title);
        // The column is scrolled into view first, because a title outside the viewport has no
        // visible place to click.
        table()->scrollTo(table()->model()->index(0, column));
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        // The click lands in the middle of the title's section, in the coordinates of the header's
        // viewport.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }

    void choosePeriod(const QString& choice) const
    {
        auto* list = child<QComboBox>("cmbZeitraum");
        // A text that is not in the list makes findText return -1, which leaves the box without a
        // current item.
        list->setCurrentIndex(list->findText(choice));
    }

    QStringList unreadable() const
    {
        QStringList items;
        const auto* list = child<QListWidget>("lstNichtLesbar");
        for (int item = 0; item < list->count(); ++item)
            items << list->item(item)->text();
        return items;
    }

    void click(const QString& button) const { child<QPushButton>(button)->click(); }

    // The temporary directory is removed at the end of each test, with the class folder and every
    // file written into it.
    QTemporaryDir root;
    ScriptedTeacherDialogs dialogs;
    std::vector<Opened> opened;
    // Declared last, so it is destroyed first among the members, before the dialogs and the
    // folder.
    std::unique_ptr<progress::ClassOverviewWindow> window;
};

// Two columns for the pupil and the marks, then five for each of four topics: 2 + 4 × 5 = 22.
const QStringList columnTitles { "Schüler", "Hinweis", "Brüche: Runden", "Brüche: Stufe (Median)",
    "Brüche: Fehler je 100 Aufgaben", "Brüche: Veränderung", "Brüche: Tage seit zuletzt geübt",
    "Anteile und Prozent: Runden", "Anteile und Prozent: Stufe (Median)",
    "Anteile und Prozent: Fehler je 100 Aufgaben", "Anteile und Prozent: Veränderung",
    "Anteile und Prozent: Tage seit zuletzt geübt", "Dezimalbrüche: Runden", "Dezimalbrüche: Stufe (Median)",
    "Dezimalbrüche: Fehler je 100 Aufgaben", "Dezimalbrüche: Veränderung",
    "Dezimalbrüche: Tage seit zuletzt geübt", "Größen: Runden", "Größen: Stufe (Median)",
    "Größen: Fehler je 100 Aufgaben", "Größen: Veränderung", "Größen: Tage seit zuletzt geübt" };

// The rows of makeClass() for the last four weeks, in order by name.
const QStringList anna { "Anna \"A\"", "Fehler steigen (Dezimalbrüche)", "0", "–", "–", "–", "73", "0", "–",
    "–", "–", "nie", "2", "6", "35,0", "mehr Fehler (+20,0)", "3", "0", "–", "–", "–", "nie" };
// Ben's Größen: 1 error in the 40 tasks of 20.11 and 22.11 gives 2,5, against 3 in 20, 15,0, on
// 01.11; levels 7 and 8 give the median 7,5; 22.11 lies 21 days back, enough for the mark.
const QStringList ben { "Ben;B", "seit 21 Tagen nichts geübt", "0", "–", "–", "–", "nie", "0", "–", "–", "–",
    "nie", "0", "–", "–", "–", "nie", "2", "7,5", "2,5", "weniger Fehler (−12,5)", "21" };
// Dora's Anteile: 2 errors in 20 on 01.12 and 1 in 10 on 01.11 both make 10,0, hence "gleich"; 12
// days since 01.12 are fewer than 14, so she has no mark.
const QStringList dora { "Dora", "", "0", "–", "–", "–", "nie", "1", "5", "10,0", "gleich", "12", "0", "–",
    "–", "–", "nie", "0", "–", "–", "–", "nie" };

// ---------------------------------------------------------------------------------------------
// What the window shows

TEST_F(ClassOverviewWindowTest, ShowsEveryPupilByTopicWithTheMarksInWords)
{
    makeClass();
    open(classFolder());

    EXPECT_EQ(window->objectName(), "Klassenübersicht");
    EXPECT_EQ(window->windowTitle(), "Klassenübersicht");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    EXPECT_EQ(child<QLabel>("lblTitel")->text(), "Klassenübersicht");
    EXPECT_EQ(child<QLabel>("lblKlasse")->text(), "Klasse: Klasse 7b");
    // The default period ends today and begins 27 days earlier, on 16 November, four weeks
    // counting both ends.
    EXPECT_EQ(child<QComboBox>("cmbZeitraum")->currentText(), "letzte 4 Wochen");
    EXPECT_EQ(child<QDateEdit>("dtpVon")->date(), QDate(2026, 11, 16));
    EXPECT_EQ(child<QDateEdit>("dtpBis")->date(), today);

    QStringList titles;
    for (int column = 0; column < table()->model()->columnCount(); ++column)
        titles << table()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titles, columnTitles);
    // Carla's unreadable log leaves three rows, in order by name.
    ASSERT_EQ(table()->model()->rowCount(), 3);
    EXPECT_EQ(row(0), anna);
    EXPECT_EQ(row(1), ben);
    EXPECT_EQ(row(2), dora);
}

struct MarksCase {
    const char* pupil;
    std::vector<std::string> log;
    QString marks;
};

// Errors rising in a topic, against the four weeks before; nothing practised for 14 days.
TEST_F(ClassOverviewWindowTest, TheMarksSayInWordsWhatAsksForALook)
{
    // Worked: Kürzen goes from 1 to 3 errors in 20 and Addieren from 0 to 2, so both rise, and
    // 02.12 lies only 11 days back. 20.11 lies 23 days back. 29.11 lies exactly 14 days back and
    // gets the mark, while 30.11 at 13 days does not. A log holding only a note counts as nothing
    // practised.
    const MarksCase cases[] = {
        { "Fehler in zwei Themen",
            { kuerzen("01.11.2026", 5, 20, 1), addieren("02.11.2026", 5, 20, 0),
                kuerzen("01.12.2026", 5, 20, 3), addieren("02.12.2026", 5, 20, 2) },
            "Fehler steigen (Brüche, Dezimalbrüche)" },
        { "Fehler und Pause", { groessen("01.11.2026", 5, 20, 0), groessen("20.11.2026", 5, 20, 4) },
            "Fehler steigen (Größen); seit 23 Tagen nichts geübt" },
        { "Nie geübt", { "Notiz: neu in der Klasse" }, "noch nichts geübt" },
        { "Vierzehn Tage", { addieren("29.11.2026", 5, 20, 1) }, "seit 14 Tagen nichts geübt" },
        { "Dreizehn Tage", { addieren("30.11.2026", 5, 20, 1) }, "" },
    };
    for (const MarksCase& pupil : cases)
        testing_support::writeLogOf(logOf(pupil.pupil), pupil.log);
    open(classFolder());

    // Pupils are looked up by name, so this test does not depend on the order of the rows.
    const QStringList pupils = column("Schüler");
    const QStringList marks = column("Hinweis");
    for (const MarksCase& pupil : cases) {
        SCOPED_TRACE(pupil.pupil);
        // With a fallback, value() turns a missing pupil into a plain mismatch instead of an
        // out-of-range read.
        EXPECT_EQ(marks.value(pupils.indexOf(pupil.pupil), "no such pupil"), pupil.marks);
    }
}

TEST_F(ClassOverviewWindowTest, ListsTheLogsThatCannotBeReadWithNameAndReasonAndShowsTheOthers)
{
    makeClass();
    open(classFolder());

    EXPECT_EQ(column("Schüler"), (QStringList { "Anna \"A\"", "Ben;B", "Dora" }));
    // Anna keeps her row, built from her readable lines, and only the skipped line is listed.
    // Carla, whose log path is a folder, is left out of the table.
    EXPECT_EQ(unreadable(),
        (QStringList { "Anna \"A\": 1 Zeile nicht lesbar und übersprungen.",
            "Carla: Die Leistungen können nicht gelesen werden. Ergebnisdatei: "
                + QString::fromStdString(logOf("Carla").string())
                + " An ihrer Stelle steht keine gewöhnliche Datei." }));
}

TEST_F(ClassOverviewWindowTest, AClassFolderThatIsMissingIsListedAsUnreadable)
{
    open(classFolder());
    EXPECT_EQ(table()->model()->rowCount(), 0);
    ASSERT_EQ(unreadable().size(), 1);
    // Only the start of the text is fixed; the reason in parentheses is not compared.
    EXPECT_TRUE(unreadable().front().startsWith("Klasse 7b: Der Ordner kann nicht gelesen werden ("))
        << unreadable().front().toStdString();
}

struct PeriodCase {
    const char* choice;
    QDate from;
    QDate to;
    QStringList annasDecimals; // Runden, Stufe (Median), Fehler je 100 Aufgaben, Veränderung
};

// "alles" reaches back to the class's first round, Anna's in Brüche on 1 October.
TEST_F(ClassOverviewWindowTest, ChangingThePeriodReadsTheClassAgain)
{
    makeClass();
    open(classFolder());

    // Worked for Anna's decimals: the half year and "alles" both hold all four rounds, with levels
    // 4, 5, 6, 6, a median of 5,5 and 20 errors in 80 tasks, 25,0. Both show no change, "–", while
    // the four weeks show +20,0 against the 15,0 of the weeks before.
    const PeriodCase cases[] = {
        { "dieses Schulhalbjahr", { 2026, 8, 1 }, { 2027, 1, 31 }, { "4", "5,5", "25,0", "–" } },
        { "alles", { 2026, 10, 1 }, { 2026, 12, 13 }, { "4", "5,5", "25,0", "–" } },
        { "letzte 4 Wochen", { 2026, 11, 16 }, { 2026, 12, 13 },
            { "2", "6", "35,0", "mehr Fehler (+20,0)" } },
    };
    for (const PeriodCase& period : cases) {
        SCOPED_TRACE(period.choice);
        choosePeriod(period.choice);
        EXPECT_EQ(child<QDateEdit>("dtpVon")->date(), period.from);
        EXPECT_EQ(child<QDateEdit>("dtpBis")->date(), period.to);
        // Columns 12 to 15 are the rounds, the median level, the errors per 100 tasks and the
        // change in Dezimalbrüche.
        EXPECT_EQ(row(0).mid(12, 4), period.annasDecimals);
    }

    // The teacher's own dates: 1 to 30 November holds Anna's round of 10 November only.
    child<QDateEdit>("dtpVon")->setDate({ 2026, 11, 1 });
    // Setting a date by hand switches the choice to the teacher's own period and reads the class
    // again.
    child<QDateEdit>("dtpBis")->setDate({ 2026, 11, 30 });
    EXPECT_EQ(child<QComboBox>("cmbZeitraum")->currentText(), "eigener Zeitraum");
    // The round of 10 November has 4 errors in 20, 20,0, against the 10,0 of the round of 20
    // October, which lies before the period.
    EXPECT_EQ(row(0).mid(12, 4), (QStringList { "1", "5", "20,0", "mehr Fehler (+10,0)" }));
}

TEST_F(ClassOverviewWindowTest, AnotherClassIsChosenFromBesideTheOne)
{
    makeClass();
    testing_support::writeLogOf(
        root.filePath("Klasse 8a/Emil/score.txt").toStdString(), { addieren("12.12.2026", 7, 20, 1) });
    open(classFolder());

    // The dialog starts in the folder that holds the current class; cancelling it leaves the three
    // rows as they were.
    click("cmdKlasseOeffnen"); // cancelled
    EXPECT_EQ(dialogs.classFolders, QStringList { root.path() });
    EXPECT_EQ(table()->model()->rowCount(), 3);

    dialogs.classFolder = root.filePath("Klasse 8a");
    click("cmdKlasseOeffnen");
    EXPECT_EQ(child<QLabel>("lblKlasse")->text(), "Klasse: Klasse 8a");
    EXPECT_EQ(column("Schüler"), QStringList { "Emil" });
    // The new class has no unreadable log, so the list from Klasse 7b is emptied.
    EXPECT_TRUE(unreadable().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Sorting

// Four pupils whose rounds and errors sort differently as numbers than as texts; Paul has no
// round in Dezimalbrüche, so that his cells there are empty.
void makeNumbersClass(const fs::path& folder)
{
    // 2 errors in 20 tasks in each round make 10,0 for Nina's nine rounds.
    std::vector<std::string> nine(9, addieren("01.12.2026", 5, 20, 2)); // 10,0 errors per 100 tasks
    std::vector<std::string> ten(8, addieren("01.12.2026", 5, 20, 2)); // with two more: 9,0
    // Theo: 8 × 2 + 2 × 1 = 18 errors in 200 tasks, 9,0, over ten rounds. As texts, "10" would
    // sort before "9" and "10,0" before "9,0".
    ten.push_back(addieren("02.12.2026", 5, 20, 1));
    ten.push_back(addieren("02.12.2026", 5, 20, 1));
    testing_support::writeLogOf(folder / "Nina" / "score.txt", nine);
    testing_support::writeLogOf(folder / "Theo" / "score.txt", ten);
    testing_support::writeLogOf(folder / "Zoe" / "score.txt",
        { addieren("03.12.2026", 5, 20, 1), addieren("03.12.2026", 5, 20, 0) }); // 2,5
    // Paul practised only Größen, so his Dezimalbrüche show 0 rounds, "–" and "nie".
    testing_support::writeLogOf(folder / "Paul" / "score.txt", { groessen("03.12.2026", 5, 20, 0) });
}

struct SortCase {
    const char* column;
    int clicks; // once up, twice down
    QStringList pupils;
};

TEST_F(ClassOverviewWindowTest, SortsByAClickOnAnyTitleNumbersAsNumbersEmptyCellsLast)
{
    makeNumbersClass(classFolder());
    open(classFolder());

    // Rounds sort 0, 2, 9, 10. Errors sort 2,5, 9,0, 10,0, with Paul's "–" last both ways. The
    // days since 03.12, 02.12 and 01.12 are 10, 11 and 12, with "nie" last.
    const SortCase cases[] = {
        { "Dezimalbrüche: Runden", 1, { "Paul", "Zoe", "Nina", "Theo" } },
        { "Dezimalbrüche: Runden", 2, { "Theo", "Nina", "Zoe", "Paul" } },
        { "Dezimalbrüche: Fehler je 100 Aufgaben", 1, { "Zoe", "Theo", "Nina", "Paul" } },
        { "Dezimalbrüche: Fehler je 100 Aufgaben", 2, { "Nina", "Theo", "Zoe", "Paul" } },
        { "Dezimalbrüche: Tage seit zuletzt geübt", 1, { "Zoe", "Theo", "Nina", "Paul" } },
        { "Dezimalbrüche: Tage seit zuletzt geübt", 2, { "Nina", "Theo", "Zoe", "Paul" } },
        { "Schüler", 1, { "Nina", "Paul", "Theo", "Zoe" } },
        { "Schüler", 2, { "Zoe", "Theo", "Paul", "Nina" } },
    };
    for (const SortCase& sort : cases) {
        SCOPED_TRACE(std::string(sort.column) + (sort.clicks == 1 ? " up" : " down"));
        clickTitle("Hinweis"); // from another column, so that the first click sorts up
        for (int click = 0; click < sort.clicks; ++click)
            clickTitle(sort.column);
        EXPECT_EQ(column("Schüler"), sort.pupils);
    }
}

TEST_F(ClassOverviewWindowTest, TheSortingAndThePupilLookedAtStayWhenThePeriodChanges)
{
    makeNumbersClass(classFolder());
    open(classFolder());
    clickTitle("Dezimalbrüche: Runden");
    clickTitle("Dezimalbrüche: Runden");
    // Sorted down by rounds the order is Theo 10, Nina 9, Zoe 2, Paul 0, so row 2 is Zoe.
    table()->setCurrentIndex(table()->model()->index(2, 0));
    ASSERT_EQ(table()->currentIndex().data().toString(), "Zoe");

    choosePeriod("alles");

    // Reading the class again for "alles" keeps both the order and Zoe as the current pupil.
    EXPECT_EQ(column("Schüler"), (QStringList { "Theo", "Nina", "Zoe", "Paul" }));
    EXPECT_EQ(table()->currentIndex().data().toString(), "Zoe");
}

// ---------------------------------------------------------------------------------------------
// Opening a pupil

TEST_F(ClassOverviewWindowTest, EnterAndADoubleClickOpenThePupilOfTheRowForThePeriodShown)
{
    makeClass();
    open(classFolder());
    choosePeriod("dieses Schulhalbjahr");
    clickTitle("Schüler"); // down: Dora, Ben, Anna
    const scores::Period halfYear { { 2026, 8, 1 }, { 2027, 1, 31 } };

    table()->setFocus();
    table()->setCurrentIndex(table()->model()->index(1, 0));
    // Return and the keypad's Enter each open Ben, the current row at index 1, so he is opened
    // twice.
    QTest::keyClick(table(), Qt::Key_Return);
    QTest::keyClick(table(), Qt::Key_Enter, Qt::KeypadModifier);
    const QModelIndex dora = table()->model()->index(0, 3);
    // A double click as the system delivers it: a click, then the second press as a double click.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(dora).center());
    // Only the double click opens Dora. The click before it opens no one, since the list ends up
    // holding just three openings.
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, table()->visualRect(dora).center());

    // Each opening carries the period chosen at the time, the school half year, not the four weeks
    // shown first.
    const Opened ben { logOf("Ben;B"), progress::PeriodChoice::SchoolHalfYear, halfYear };
    EXPECT_EQ(opened,
        (std::vector<Opened> {
            ben, ben, { logOf("Dora"), progress::PeriodChoice::SchoolHalfYear, halfYear } }));
}

// ---------------------------------------------------------------------------------------------
// Reading only

TEST_F(ClassOverviewWindowTest, NothingInTheClassFolderChangesWhateverTheTeacherDoes)
{
    makeClass();
    // Longer than the viewer keeps, beside an archive: a cut would show.
    testing_support::writeLogOf(
        logOf("Jan"), std::vector<std::string>(500, addieren("05.12.2026", 8, 20, 1)));
    // The archive beside the log adds 10 rounds at level 7 to Jan's 500 rounds at level 8.
    testing_support::writeLogOf(classFolder() / "Jan" / "scorearchiv.txt",
        std::vector<std::string>(10, addieren("01.12.2026", 7, 20, 1)));
    testing_support::dateBack(classFolder());
    // The state is taken after dateBack, so the comparison at the end covers everything the window
    // does from opening on.
    const auto before = testing_support::stateOf(classFolder());

    open(classFolder());
    // Each period choice reads the class again from the same files.
    for (const char* period : { "alles", "dieses Schulhalbjahr", "letzte 4 Wochen" })
        choosePeriod(period);
    clickTitle("Dezimalbrüche: Runden");
    clickTitle("Dezimalbrüche: Runden"); // down: Jan first
    table()->setCurrentIndex(table()->model()->index(0, 0));
    QTest::keyClick(table(), Qt::Key_Return);

    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened.front().log, logOf("Jan"));
    // 500 + 10 = 510 rounds, and with 500 of them at level 8 the median is 8.
    EXPECT_EQ(row(0).mid(12, 2), (QStringList { "510", "8" })) << "every round of Jan's archive and log";
    EXPECT_EQ(testing_support::stateOf(classFolder()), before);
}

// ---------------------------------------------------------------------------------------------
// Copies

TEST_F(ClassOverviewWindowTest, SavesTheTableAsShownForASpreadsheet)
{
    makeClass();
    open(classFolder());
    clickTitle("Schüler"); // down
    dialogs.csvFile = root.filePath("klasse.csv");
    click("cmdCsv");

    // The suggested name joins the title, the class and today's date, written year-month-day,
    // inside the export folder.
    EXPECT_EQ(dialogs.suggestedCsvs,
        QStringList { QDir(progress::exportFolder()).filePath("Klassenübersicht Klasse 7b 2026-12-13.csv") });
    // The bytes start with the UTF-8 byte order mark. Fields are split by semicolons, lines end in
    // CR LF and rows follow the sort on screen. A field holding a semicolon or a quote is put in
    // quotes, with each quote doubled.
    const QByteArray expected
        = "\xEF\xBB\xBF"
          "Schüler;Hinweis;Brüche: Runden;Brüche: Stufe (Median);Brüche: Fehler je 100 "
          "Aufgaben;Brüche: Veränderung;Brüche: Tage seit zuletzt geübt;Anteile und "
          "Prozent: Runden;Anteile und Prozent: Stufe (Median);Anteile und Prozent: Fehler "
          "je 100 Aufgaben;Anteile und Prozent: Veränderung;Anteile und Prozent: Tage seit "
          "zuletzt geübt;Dezimalbrüche: Runden;Dezimalbrüche: Stufe (Median);Dezimalbrüche: "
          "Fehler je 100 Aufgaben;Dezimalbrüche: Veränderung;Dezimalbrüche: Tage seit "
          "zuletzt geübt;Größen: Runden;Größen: Stufe (Median);Größen: Fehler je 100 "
          "Aufgaben;Größen: Veränderung;Größen: Tage seit zuletzt geübt\r\n"
          "Dora;;0;–;–;–;nie;1;5;10,0;gleich;12;0;–;–;–;nie;0;–;–;–;nie\r\n"
          "\"Ben;B\";seit 21 Tagen nichts geübt;0;–;–;–;nie;0;–;–;–;nie;0;–;–;–;nie;2;7,5;"
          "2,5;weniger Fehler (−12,5);21\r\n"
          "\"Anna \"\"A\"\"\";Fehler steigen (Dezimalbrüche);0;–;–;–;73;0;–;–;–;nie;2;6;"
          "35,0;mehr Fehler (+20,0);3;0;–;–;–;nie\r\n";
    EXPECT_EQ(fileBytes(dialogs.csvFile), expected);
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(ClassOverviewWindowTest, ACsvFileThatCannotBeWrittenIsReported)
{
    makeClass();
    open(classFolder());
    // The folder "kein/Ordner" does not exist in the temporary directory, so the file cannot be
    // created there.
    dialogs.csvFile = root.filePath("kein/Ordner/klasse.csv");
    click("cmdCsv");
    EXPECT_EQ(
        dialogs.informed, QStringList { "Die Datei " + dialogs.csvFile + " kann nicht geschrieben werden." });
}

// The report names the class, the period, the day, the folder and whom it leaves out, and holds the table a
// topic at a time, as 22 columns do not fit across a page.
TEST_F(ClassOverviewWindowTest, TheReportHoldsTheTableATopicAtATimeInTheOrderShown)
{
    makeClass();
    open(classFolder());
    clickTitle("Schüler"); // down

    // The report is taken straight from the window, with no file involved, after the sort by name
    // downwards.
    const progress::Report report = window->report();
    EXPECT_EQ(report.title, "Klassenübersicht Klasse 7b");
    // Only Carla is named as not readable, because Anna's skipped line does not leave her out of
    // the table.
    EXPECT_EQ(report.notes,
        (QStringList { "Zeitraum: 16.11.2026 bis 13.12.2026", "Erstellt am 13.12.2026",
            "Ordner: " + QString::fromStdString(classFolder().string()), "Nicht lesbar: Carla" }));
    QStringList headings;
    for (const progress::ReportSection& section : report.sections)
        headings << section.heading;
    EXPECT_EQ(
        headings, (QStringList { "Hinweise", "Brüche", "Anteile und Prozent", "Dezimalbrüche", "Größen" }));
    // Five sections: the marks, then one for each topic in the table's column order, each starting
    // with the pupil's name.
    ASSERT_EQ(report.sections.size(), 5U);
    EXPECT_EQ(report.sections[0].columns, (QStringList { "Schüler", "Hinweis" }));
    EXPECT_EQ(report.sections[0].rows,
        (std::vector<QStringList> { { "Dora", "" }, { "Ben;B", "seit 21 Tagen nichts geübt" },
            { "Anna \"A\"", "Fehler steigen (Dezimalbrüche)" } }));
    EXPECT_EQ(report.sections[3].columns,
        (QStringList { "Schüler", "Runden", "Stufe (Median)", "Fehler je 100 Aufgaben", "Veränderung",
            "Tage seit zuletzt geübt" }));
    // Section 3 is Dezimalbrüche, with the rows in the same order: Dora, Ben, Anna.
    EXPECT_EQ(report.sections[3].rows,
        (std::vector<QStringList> { { "Dora", "0", "–", "–", "–", "nie" },
            { "Ben;B", "0", "–", "–", "–", "nie" },
            { "Anna \"A\"", "2", "6", "35,0", "mehr Fehler (+20,0)", "3" } }));
}

TEST_F(ClassOverviewWindowTest, SavesAnA4LandscapePdfTitledWithTheClass)
{
    makeClass();
    open(classFolder());
    dialogs.pdfFile = root.filePath("klasse.pdf");
    click("cmdPdf");

    EXPECT_EQ(dialogs.suggestedPdfs,
        QStringList { QDir(progress::exportFolder()).filePath("Klassenübersicht Klasse 7b 2026-12-13.pdf") });
    const QByteArray pdf = fileBytes(dialogs.pdfFile);
    EXPECT_TRUE(testing_support::isA4LandscapePdf(pdf));
    // The document's title, in UTF-16 with a byte order mark, as the PDF's metadata holds it.
    const QString title = "Klassenübersicht Klasse 7b";
    // Two bytes per character, high byte first, after the big-endian byte order mark; every
    // character of this title fits in one UTF-16 unit.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar character : title) {
        utf16 += static_cast<char>(character.unicode() >> 8);
        utf16 += static_cast<char>(character.unicode() & 0xFF);
    }
    EXPECT_TRUE(pdf.contains("/Title (" + utf16 + ")")) << "the title of the PDF names the class";
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

TEST_F(ClassOverviewWindowTest, PrintsOnA4LandscapeThroughThePrintDialog)
{
    makeClass();
    open(classFolder());
    click("cmdDrucken"); // cancelled
    // The dialog is counted each time it is shown, whether it is cancelled or not.
    EXPECT_EQ(dialogs.printDialogs, 1);
    dialogs.printToFile = root.filePath("gedruckt.pdf");
    click("cmdDrucken");
    EXPECT_EQ(dialogs.printDialogs, 2);
    EXPECT_TRUE(testing_support::isA4LandscapePdf(fileBytes(dialogs.printToFile)));
    EXPECT_TRUE(dialogs.informed.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Keyboard, screen reader and size

// The focus widgets Tab reaches from the period list until it comes back, each once however
// many Tabs it takes (a date box steps through its day, month and year first).
QStringList tabbingRound()
{
    // The round starts with the widget that has the focus, cmbZeitraum in the test below.
    QStringList reached { QApplication::focusWidget()->objectName() };
    // At most 30 Tabs, so a focus chain that never comes back ends the loop with an incomplete
    // round instead of hanging.
    for (int step = 0; step < 30; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        // Repeated names, such as a date box's sections, are counted once.
        if (name != reached.back())
            reached << name;
        // Coming back to the first widget closes the round, which then names it at both ends.
        if (name == reached.front())
            break;
    }
    return reached;
}

TEST_F(ClassOverviewWindowTest, TabReachesEveryControlInOrderAndEscapeCloses)
{
    makeClass();
    open(classFolder());
    window->activateWindow();
    // Keyboard focus goes only to an active window, so the test waits for that before it tabs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    child<QComboBox>("cmbZeitraum")->setFocus();

    EXPECT_EQ(tabbingRound(),
        (QStringList { "cmbZeitraum", "dtpVon", "dtpBis", "tblKlasse", "lstNichtLesbar", "cmdKlasseOeffnen",
            "cmdCsv", "cmdPdf", "cmdDrucken", "cmdSchliessen", "cmbZeitraum" }));

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// The inner widgets of a control (a table's viewport, a list's scroll bars, a box's pop-up list).
bool isPartOfAnotherControl(const QWidget& widget)
{
    // Walks up through every ancestor, so a widget nested several levels inside a table, list,
    // spin box or combo box still counts as part of it.
    for (const QWidget* parent = widget.parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)
            || qobject_cast<const QComboBox*>(parent))
            return true;
    return false;
}

TEST_F(ClassOverviewWindowTest, EveryControlHasANameAndTheButtonsReadTheirCaptions)
{
    makeClass();
    open(classFolder());
    // findChildren returns every descendant, not only the direct children.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!isPartOfAnotherControl(*control)) {
            EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
        }
    }
    const std::vector<std::pair<QString, QString>> buttons { { "cmdKlasseOeffnen", "Andere Klasse öffnen …" },
        { "cmdCsv", "Als CSV speichern …" }, { "cmdPdf", "Als PDF speichern …" },
        { "cmdDrucken", "Drucken …" }, { "cmdSchliessen", "Fenster schließen" } };
    // Each button's accessible name must equal its caption, the text a screen reader reads out.
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(child<QPushButton>(name))->text(QAccessible::Name),
            caption);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(child<QListWidget>("lstNichtLesbar"))->text(QAccessible::Name),
        "Nicht lesbar");
}

TEST_F(ClassOverviewWindowTest, TheTableIsAnItemViewWithNamedColumnsAndTheMarksInItsText)
{
    makeClass();
    open(classFolder());
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->role(), QAccessible::Table);
    EXPECT_EQ(view->text(QAccessible::Name), "Klassenübersicht");
    QAccessibleTableInterface* cells = view->tableInterface();
    ASSERT_NE(cells, nullptr);
    // 22 columns as in columnTitles, and three rows because Carla's log cannot be read.
    ASSERT_EQ(cells->columnCount(), 22);
    ASSERT_EQ(cells->rowCount(), 3);
    for (int column = 0; column < cells->columnCount(); ++column)
        EXPECT_EQ(cells->columnDescription(column), columnTitles[column]);
    // Column 1 holds the marks; columns 15 and 20 hold the changes in Dezimalbrüche and Größen.
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), "Fehler steigen (Dezimalbrüche)");
    EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "seit 21 Tagen nichts geübt");
    EXPECT_EQ(cells->cellAt(0, 15)->text(QAccessible::Name), "mehr Fehler (+20,0)");
    EXPECT_EQ(cells->cellAt(1, 20)->text(QAccessible::Name), "weniger Fehler (−12,5)");
    // A current cell from the start, for the screen reader to read when the table takes the focus.
    EXPECT_EQ(table()->currentIndex().data().toString(), "Anna \"A\"");
}

// Run on small screens by CTest as well: the window stays within the screen and every control
// can be scrolled into view; on the usual test screen nothing scrolls.
TEST_F(ClassOverviewWindowTest, ShowsEverythingOnTheScreenItOpensOn)
{
    makeClass();
    open(classFolder());
    // Geometry is read only once the window is exposed, when its layout has taken effect.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())); // laid out
    const QRect screen = window->screen()->availableGeometry();
    // The frame, title bar included, must fit the screen's available area, which leaves out panels
    // such as a task bar.
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    for (const char* name : { "lblTitel", "lblKlasse", "cmbZeitraum", "dtpBis", "lstNichtLesbar",
             "cmdKlasseOeffnen", "cmdDrucken", "cmdSchliessen" })
        EXPECT_TRUE(testing_support::canBeShownWhole(child<QWidget>(QString::fromLatin1(name)))) << name;
    // The table, wider than a small screen, comes into view at its current cell, as the focus brings it.
    testing_support::canBeShownWhole(table());
    // The current cell's rectangle, mapped from the viewport into window coordinates, must lie
    // within the part of the table that is shown.
    const QRect cell = table()->visualRect(table()->currentIndex());
    EXPECT_TRUE(testing_support::viewOf(table()).contains(
        QRect(table()->viewport()->mapTo(window.get(), cell.topLeft()), cell.size())));
}

TEST_F(ClassOverviewWindowTest, CanBeResizedAndMaximisedAndShowsEightRowsAtItsSmallest)
{
    // Twelve pupils make more rows than the eight that must fit at the smallest size.
    for (int pupil = 1; pupil <= 12; ++pupil)
        testing_support::writeLogOf(classFolder() / ("Kind " + std::to_string(pupil)) / "score.txt",
            { addieren("01.12.2026", 5, 20, 1) });
    open(classFolder());
    // Different minimum and maximum sizes mean the window can be resized.
    EXPECT_NE(window->minimumSize(), window->maximumSize());

    // A size below the minimum is raised to the minimum, so this gives the smallest window.
    window->resize(1, 1); // as small as it goes
    // Lets the resize and the new layout take effect before the rows are measured.
    QApplication::processEvents();
    int rowsInView = 0;
    // Only rows whose first cell lies wholly inside the viewport are counted.
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        if (table()->viewport()->rect().contains(table()->visualRect(table()->model()->index(row, 0))))
            ++rowsInView;
    EXPECT_GE(rowsInView, 8);

    const QSize small = window->size();
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
    // Maximising must make the window wider than it was at its smallest.
    EXPECT_GT(window->width(), small.width());
}

} // namespace
