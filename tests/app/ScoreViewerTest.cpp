/*
 * Checks the score viewer opened by the main window's mnuzeig action. It shows a header, an empty
 * line and a page of 15 records, starting with the newest, and pages through the log with its
 * buttons, Page Up and Down, the mouse wheel, Home and End. Screen readers get the lines as
 * accessible children, a name that counts records from the newest, and announcements while paging.
 * Opening reads the log anew each time, writes records left waiting, creates a missing log and
 * cuts a log of more than 451 records to its newest 201 after reading it. Damaged and very long
 * lines still show.
 */
#include "app/ScoreViewer.h"
#include "ScoreLogText.h"
#include "ShellFixture.h"
#include "scores/LogNotices.h"
#include "scores/ScoreLog.h"
#include "ui/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using testing_support::numberedRecords;
using testing_support::numberedTexts;
using testing_support::ShellTest;

const QString viewerHeader = "Datum....Programm(Schwierigkeit)....erreichte Stufe...Zeit..Aufgaben..Fehler";

// Expected viewer lines: the header, an empty line, then the shown records from oldest to newest.
QStringList page(const QStringList& records) { return QStringList { viewerHeader, QString() } + records; }

class ScoreViewerTest : public ShellTest {
protected:
    void SetUp() override { startWindow(); }
    void writeLog(const std::vector<std::string>& records) const
    {
        testing_support::writeLogOf(defaultLog(), records);
    }
    void openViewer() { action("mnuzeig")->trigger(); }
    void click(const QString& button) { child<QPushButton>(button)->click(); }
};

enum class Button { None, Up, Down };

// Each step's pair is an inclusive range of record numbers, and 0 to -1 means no record shows.
struct PagingCase {
    const char* name;
    int records;
    std::vector<std::pair<Button, std::pair<int, int>>> steps; // button, then records shown
};

class ScoreViewerPaging : public ScoreViewerTest, public ::testing::WithParamInterface<PagingCase> { };

TEST_P(ScoreViewerPaging, ButtonsPageThroughTheLog)
{
    writeLog(numberedRecords(GetParam().records));
    openViewer();
    ASSERT_TRUE(picture("picErgebnis")->isVisible());
    int stepNumber = 0;
    for (const auto& [button, shown] : GetParam().steps) {
        if (button == Button::Up)
            click("cmdoben");
        else if (button == Button::Down)
            click("cmdunten");
        SCOPED_TRACE("step " + std::to_string(stepNumber++));
        EXPECT_EQ(viewerLines(), page(numberedTexts(shown.first, shown.second)));
    }
}

// Pages hold 15 records and stop at both ends: with 40 records the viewer opens on 25 to 39, Up
// moves 15 back to 10 to 24, the next Up stops at 0 to 14 rather than going to -5, and Down from
// there reaches 15 to 29 and then only 25 to 39. With ten records or none, every button leaves the
// page as it was.
INSTANTIATE_TEST_SUITE_P(Viewer, ScoreViewerPaging,
    ::testing::Values(
        PagingCase { "empty", 0,
            { { Button::None, { 0, -1 } }, { Button::Up, { 0, -1 } }, { Button::Down, { 0, -1 } } } },
        PagingCase {
            "ten", 10, { { Button::None, { 0, 9 } }, { Button::Up, { 0, 9 } }, { Button::Down, { 0, 9 } } } },
        PagingCase { "forty", 40,
            { { Button::None, { 25, 39 } }, { Button::Up, { 10, 24 } }, { Button::Up, { 0, 14 } },
                { Button::Up, { 0, 14 } }, { Button::Down, { 15, 29 } }, { Button::Down, { 25, 39 } } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreViewerTest, PageKeysAndTheMouseWheelPageLikeTheButtons)
{
    writeLog(numberedRecords(40));
    openViewer();
    QWidget* viewer = picture("picErgebnis");
    // Sends a wheel event with the given vertical angle at a point inside the viewer: 120 turns
    // like Up, -120 like Down.
    const auto wheel = [viewer](int turn) {
        const QPointF inside(10, 10);
        QWheelEvent event(inside, viewer->mapToGlobal(inside), {}, { 0, turn }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer, &event);
    };
    QTest::keyClick(viewer, Qt::Key_PageUp);
    EXPECT_EQ(viewerLines(), page(numberedTexts(10, 24))) << "Page Up";
    wheel(120);
    EXPECT_EQ(viewerLines(), page(numberedTexts(0, 14)));
    wheel(-120);
    EXPECT_EQ(viewerLines(), page(numberedTexts(15, 29)));
    // Page keys reach the viewer even while a button has the focus.
    QTest::keyClick(child<QPushButton>("cmdoben"), Qt::Key_PageDown);
    EXPECT_EQ(viewerLines(), page(numberedTexts(25, 39))) << "Page Down, with the focus on a button";
}

TEST_F(ScoreViewerTest, HomeAndEndGoToTheOldestAndTheNewestRecords)
{
    writeLog(numberedRecords(100));
    openViewer();
    QWidget* viewer = picture("picErgebnis");
    // With 100 records, Home shows the oldest page, 0 to 14, and End the newest, 85 to 99; holding
    // Ctrl makes no difference.
    QTest::keyClick(viewer, Qt::Key_Home);
    EXPECT_EQ(viewerLines(), page(numberedTexts(0, 14))) << "Home";
    QTest::keyClick(viewer, Qt::Key_End);
    EXPECT_EQ(viewerLines(), page(numberedTexts(85, 99))) << "End";
    QTest::keyClick(child<QPushButton>("cmdweg"), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewerLines(), page(numberedTexts(0, 14))) << "Ctrl+Home, with the focus on a button";
    QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewerLines(), page(numberedTexts(85, 99))) << "Ctrl+End";
}

// What a screen reader finds on the viewer, in order: its lines of text, then its buttons.
QStringList readByScreenReader(QWidget* viewer)
{
    QStringList read;
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(viewer);
    for (int index = 0; index < area->childCount(); ++index) {
        QAccessibleInterface* child = area->child(index);
        // Each child must report the index it was fetched at, so that child and indexOfChild agree
        // both ways.
        EXPECT_EQ(area->indexOfChild(child), index);
        read << child->text(QAccessible::Name);
    }
    return read;
}

TEST_F(ScoreViewerTest, ScreenReadersReadTheHeaderAndTheRecordsLineByLine)
{
    writeLog(numberedRecords(20));
    openViewer();
    const QStringList buttons { QStringLiteral("nach oben"), QStringLiteral("Fenster schließen"),
        QStringLiteral("nach unten") };
    QWidget* viewer = picture("picErgebnis");
    // With 20 records the page is 5 to 19; the empty line below the header is not among the
    // children, and the three buttons follow the records.
    EXPECT_EQ(readByScreenReader(viewer), QStringList { viewerHeader } + numberedTexts(5, 19) + buttons);
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(viewer)->child(0);
    EXPECT_EQ(header->role(), QAccessible::StaticText);
    // The header's reported screen rectangle starts inside the viewer.
    EXPECT_TRUE(viewer->rect().contains(viewer->mapFromGlobal(header->rect().topLeft())));

    click("cmdoben");
    EXPECT_EQ(readByScreenReader(viewer), QStringList { viewerHeader } + numberedTexts(0, 14) + buttons);
}

TEST_F(ScoreViewerTest, AScreenReaderHearsWhichRecordsAreShownCountedFromTheNewest)
{
    writeLog(numberedRecords(40));
    openViewer();
    QWidget* viewer = picture("picErgebnis");
    // Entries are counted from the newest: records 25 to 39 of 40 are entries 1 to 15.
    EXPECT_EQ(viewer->accessibleName(), "Leistungen, Einträge 1 bis 15 von 40");
    const auto said = [viewer] { return viewer->parentWidget()->findChild<ui::Announcer*>()->lastSaid(); };
    QTest::keyClick(viewer, Qt::Key_PageUp);
    // Page Up shows records 10 to 24, which are entries 16 to 30; this is both said and put into
    // the viewer's name.
    EXPECT_EQ(said(), "Einträge 16 bis 30 von 40");
    EXPECT_EQ(viewer->accessibleName(), "Leistungen, Einträge 16 bis 30 von 40");
    QTest::keyClick(viewer, Qt::Key_Home);
    // Home shows records 0 to 14, the oldest, so entries 26 to 40; cmdunten then moves to 15 to
    // 29, which are entries 11 to 25.
    EXPECT_EQ(said(), "Einträge 26 bis 40 von 40");
    click("cmdunten");
    EXPECT_EQ(said(), "Einträge 11 bis 25 von 40");
    QTest::keyClick(viewer, Qt::Key_End);
    EXPECT_EQ(said(), "Einträge 1 bis 15 von 40");
}

TEST_F(ScoreViewerTest, TheArrowKeysReadTheShownRecordsOneByOneAndLeaveThePictureAsItIs)
{
    writeLog(numberedRecords(20));
    openViewer();
    QWidget* viewer = picture("picErgebnis");
    const auto said = [viewer] { return viewer->parentWidget()->findChild<ui::Announcer*>()->lastSaid(); };
    const QStringList shown = numberedTexts(5, 19);
    QTest::keyClick(viewer, Qt::Key_Down);
    // The first Down says the top record of the page, with its blanks collapsed as simplified
    // does.
    EXPECT_EQ(said(), shown.front().simplified()) << "a line no window writes is said as it stands";
    QTest::keyClick(viewer, Qt::Key_Down);
    EXPECT_EQ(said(), shown[1].simplified());
    QTest::keyClick(viewer, Qt::Key_Up);
    QTest::keyClick(viewer, Qt::Key_Up);
    EXPECT_EQ(said(), shown.front().simplified()) << "not past the top of the page";
    // Reading line by line never pages: the picture still shows the same records.
    EXPECT_EQ(viewerLines(), page(shown));
    QTest::keyClick(viewer, Qt::Key_PageUp);
    QTest::keyClick(viewer, Qt::Key_Up);
    EXPECT_EQ(said(), numberedTexts(0, 14).back().simplified()) << "a new page: Up starts at its bottom";
}

TEST_F(ScoreViewerTest, AnEmptyLogIsSaidToHaveNoRecords)
{
    openViewer();
    EXPECT_EQ(picture("picErgebnis")->accessibleName(), "Leistungen, keine Einträge");
}

TEST_F(ScoreViewerTest, EscapeClosesTheViewerAsFensterSchliessenDoes)
{
    writeLog(numberedRecords(3));
    openViewer();
    QWidget* viewer = picture("picErgebnis");
    QTest::keyClick(viewer, Qt::Key_Escape);
    EXPECT_FALSE(viewer->isVisible());
    QWidget* beneath = picture("picBild");
    // Closing shows the picture beneath again and gives it both the focus and its accessible name.
    EXPECT_TRUE(beneath->isVisible());
    EXPECT_EQ(window->focusWidget(), beneath);
    EXPECT_EQ(beneath->accessibleName(), "Mathe-Zorpel 6");
}

TEST_F(ScoreViewerTest, EnterPressesTheFocusedButton)
{
    openViewer();
    QPushButton* away = child<QPushButton>("cmdweg");
    away->setFocus();
    QTest::keyClick(away, Qt::Key_Return);
    EXPECT_FALSE(picture("picErgebnis")->isVisible());
}

TEST_F(ScoreViewerTest, HeaderIsBoldArialAndTheButtonsAreLaidOutAsNamed)
{
    writeLog(numberedRecords(3));
    openViewer();
    const auto& lines = picture("picErgebnis")->printedLines();
    // Three records make five lines: the header, the empty line and the three records.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].font.family(), "Arial");
    EXPECT_EQ(lines[0].font.pointSizeF(), 10);
    EXPECT_TRUE(lines[0].font.bold());
    EXPECT_FALSE(lines[2].font.bold());
    EXPECT_GT(lines[2].position.y(), lines[0].position.y());
    EXPECT_EQ(picture("picErgebnis")->palette().color(QPalette::Window), QColor(255, 255, 192));

    const std::vector<std::pair<QString, QString>> buttons { { "cmdoben", "nach oben" },
        { "cmdweg", "Fenster schließen" }, { "cmdunten", "nach unten" } };
    int previousLeft = -1;
    for (const auto& [name, caption] : buttons) {
        auto* button = child<QPushButton>(name);
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->font().family(), "Times New Roman");
        EXPECT_EQ(button->font().pointSizeF(), 12);
        // Buttons stand left to right in the listed order, all below the last line of text.
        EXPECT_GT(button->x(), previousLeft);
        EXPECT_GT(button->y(), lines.back().position.y()) << "below the text";
        previousLeft = button->x();
    }
}

TEST_F(ScoreViewerTest, FensterSchliessenShowsTheStartPictureAgain)
{
    openViewer();
    click("cmdweg");
    EXPECT_FALSE(picture("picErgebnis")->isVisible());
    EXPECT_TRUE(picture("picBild")->isVisible());
}

TEST_F(ScoreViewerTest, OpeningCreatesAMissingLog)
{
    // With the log removed, opening makes an empty regular file and shows an empty page.
    std::filesystem::remove(defaultLog());
    openViewer();
    EXPECT_TRUE(std::filesystem::is_regular_file(defaultLog()));
    EXPECT_EQ(viewerLines(), page({}));
}

TEST_F(ScoreViewerTest, A452RecordLogIsCutToItsNewest201AfterShowingTheNewest)
{
    writeLog(numberedRecords(452));
    openViewer();
    // 452 is one more than the 451 the log may hold, so it is cut to the newest 201, records 251
    // to 451, but only after the viewer has read all of them.
    EXPECT_EQ(viewerLines(), page(numberedTexts(437, 451)));

    const std::vector<std::string> all = numberedRecords(452);
    EXPECT_EQ(
        testing_support::recordsIn(defaultLog()), std::vector<std::string>(all.begin() + 251, all.end()));
    click("cmdoben");
    // Records 422 to 436 were just cut from the file, yet this page shows them.
    EXPECT_EQ(viewerLines(), page(numberedTexts(422, 436))) << "the viewer keeps what it read";

    openViewer();
    // Opening again reads the cut file, whose newest page is the same.
    EXPECT_EQ(viewerLines(), page(numberedTexts(437, 451)));
}

TEST_F(ScoreViewerTest, A451RecordLogStaysAsItIs)
{
    writeLog(numberedRecords(451));
    const QByteArray before = work.read("appdata/c/programme/score.txt");
    openViewer();
    EXPECT_EQ(viewerLines(), page(numberedTexts(436, 450)));
    // At exactly 451 records the file is left byte for byte as it was.
    EXPECT_EQ(work.read("appdata/c/programme/score.txt"), before);
}

TEST_F(ScoreViewerTest, DamagedLinesShowAsWellAsTheyCan)
{
    work.write("appdata/c/programme/score.txt",
        "\"erste\"\r\n"
        "\r\n"
        "ohne Anf\xFChrungszeichen\r\n"
        "   \r\n"
        "\"Gr\xF6\xDF"
        "en (1)\"\r\n"
        "\"offen bis zum Zeilenende\r\n"
        "\"danach\"\n"
        "\"letzte ohne Zeilenende\"");
    openViewer();
    // Empty and blank lines are dropped, and a line without quotes shows as it stands. A quote
    // left open ends with its line, a bare line feed ends a line as CR LF does, and a last line
    // with no line end is still read.
    EXPECT_EQ(viewerLines(),
        page({ "erste", "ohne Anführungszeichen", "Größen (1)", "offen bis zum Zeilenende", "danach",
            "letzte ohne Zeilenende" }));
}

TEST_F(ScoreViewerTest, AHundredThousandRecordsShowTheNewestAndPageThroughAll)
{
    writeLog(numberedRecords(100000));
    openViewer();
    // Even 100000 records open on the newest page, 99985 to 99999, and the file keeps only 99799
    // to 99999, which is 201 records.
    EXPECT_EQ(viewerLines(), page(numberedTexts(99985, 99999)));
    click("cmdoben");
    EXPECT_EQ(viewerLines(), page(numberedTexts(99970, 99984)));

    const std::vector<std::string> kept = testing_support::recordsIn(defaultLog());
    ASSERT_EQ(kept.size(), 201u);
    EXPECT_EQ(kept.front(), "Runde 99799");
    EXPECT_EQ(kept.back(), "Runde 99999");
}

TEST_F(ScoreViewerTest, AMegabyteLineShowsCutShort)
{
    work.write("appdata/c/programme/score.txt", "\"" + QByteArray(1024 * 1024, 'x') + "\"\r\n");
    openViewer();
    // A line of a million characters shows as its first 200 followed by an ellipsis.
    EXPECT_EQ(viewerLines(), page({ QString(200, QLatin1Char('x')) + "…" }));
}

TEST_F(ScoreViewerTest, RecordsThatWaitAreWrittenWhenItOpens)
{
    // The append goes to a path under /proc, so the record waits; the path is set back before
    // opening, which then writes the record to the log and shows it.
    services.session.scoreFilePath = "/proc/mz/score.txt";
    scoreLog.append("Runde 0");
    services.session.scoreFilePath = defaultLog();
    openViewer();
    EXPECT_EQ(viewerLines(), page({ "Runde 0" }));
    EXPECT_EQ(testing_support::recordsIn(defaultLog()), std::vector<std::string> { "Runde 0" });
}

// What is wrong stands below the room of a full page, in red, within the viewer's width and
// above its buttons, however long the paths and whatever page is shown: records waiting in
// memory, or in the spool.
TEST(ScoreViewerNotice, StandsBelowAFullPageInRedAboveTheButtons)
{
    // A separate viewer, 600 by 400, opened directly with records and a notice rather than through
    // the main window.
    app::ScoreViewer viewer;
    viewer.setGeometry(0, 0, 600, 400);
    const scores::LogFailure busy(scores::LogProblem::Busy, "flock");
    const std::string longPath = "/srv/schule/" + std::string(120, 'k') + "/score.txt";
    const std::string longSpool
        = "/home/" + std::string(60, 's') + "/.local/share/mathezorpel/wartende-ergebnisse.txt";
    const std::vector<std::string> records = testing_support::numberedRecords(40);

    // Both notice forms, each with long paths, are tried with no records, with three, and with all
    // 40, which more than fill a page.
    for (const std::string& text :
        { scores::waitingNotice(3, busy, longPath), scores::spooledNotice(3, busy, longPath, longSpool) })
        for (const std::size_t shown : { std::size_t { 0 }, std::size_t { 3 }, records.size() }) {
            SCOPED_TRACE(std::to_string(shown) + " records, " + text.substr(0, 20));
            const QString notice = QString::fromStdString(text);
            viewer.open(
                { std::vector<std::string>(records.begin(), records.begin() + static_cast<long>(shown)),
                    notice.toStdString() });
            const auto& lines = viewer.printedLines();
            // The notice is the run of lines from the first dark red one to the end; every one of
            // them must be red and no wider than the viewer.
            const auto first = std::find_if(lines.begin(), lines.end(),
                [](const ui::PictureArea::PrintedLine& line) { return line.colour == QColor(160, 0, 0); });
            ASSERT_NE(first, lines.end());
            QStringList noticeLines;
            for (auto line = first; line != lines.end(); ++line) {
                const QFontMetrics metrics(line->font);
                EXPECT_EQ(line->colour, QColor(160, 0, 0)) << line->text.toStdString();
                EXPECT_LE(metrics.horizontalAdvance(line->text), viewer.width()) << line->text.toStdString();
                noticeLines << line->text;
            }
            // Wrapping breaks only at blanks or line breaks and drops them, so the lines joined by
            // blanks give back the notice.
            EXPECT_EQ(noticeLines.join(' '), QString(notice).replace('\n', ' '));
            const QFontMetrics metrics(first->font);
            EXPECT_GE(first->position.y(), 17 * metrics.lineSpacing())
                << "below header, empty line and 15 records";
            for (const char* button : { "cmdoben", "cmdweg", "cmdunten" }) {
                // The bottom of the last notice line, its top plus the font height, must not pass
                // any button's top.
                EXPECT_LE(
                    lines.back().position.y() + metrics.height(), viewer.findChild<QWidget*>(button)->y())
                    << button;
            }
        }
}

TEST_F(ScoreViewerTest, EachOpeningReadsTheLogAnew)
{
    writeLog(numberedRecords(3));
    openViewer();
    // A record appended after the first opening shows at the second, so nothing from the first
    // reading is reused.
    ASSERT_TRUE(scores::appendScoreRecords(defaultLog(), { "Runde 3" }));
    openViewer();
    EXPECT_EQ(viewerLines(), page(numberedTexts(0, 3)));
}

} // namespace
