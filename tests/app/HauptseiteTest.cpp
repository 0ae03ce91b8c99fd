/*
 * Tests of the main window through the shell fixture: its start picture, title, menus and keyboard
 * keys, where it reopens, how start-up reads the settings file and creates the log, how it hands
 * the screen to exercise windows and progress views and takes it back, and how the program ends.
 * Most tests call startWindow, drive the window through actions found by object name, and then
 * check what the fixture records: its dialogs, session, progress views, program ends and the files
 * in the working folder. Several tests point the session's log path at a path where nothing can be
 * written, so records are left waiting. They then check when those records are tried again.
 */
#include "BlockingAlarm.h"
#include "ScoreLogText.h"
#include "ShellFixture.h"
#include "StdStrings.h"
#include "app/Settings.h"
#include "app/StartPicture.h"
#include "app/WindowPlace.h"
#include "windows/Catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {

using testing_support::ShellTest;
using namespace std::string_literals;

const QColor lightOrange(255, 192, 128);

// Collects the top-level widgets visible at the moment of the call. Hidden windows that are still
// alive, such as an exercise window after Zurück, do not count, so comparing the result with a
// one-window list proves which window alone is shown.
QWidgetList visibleWindows()
{
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            shown << widget;
    return shown;
}

// Delivers all pending deferred deletions at once, so a window whose deletion was posted is
// destroyed now. A QPointer to it then reads null before the test checks it.
void flushClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Notes whether the main window is shown at the moment the watched window is hidden.
class MainShownWhenHidden final : public QObject {
public:
    explicit MainShownWhenHidden(const QWidget& main)
        : main_(main)
    {
    }
    // Returns false so the Hide event still reaches the watched object; each Hide overwrites the
    // note, so the last one wins.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            mainShown = main_.isVisible();
        return false;
    }
    // Stays false until a Hide is seen, so a test that expects true also proves that the Hide
    // arrived.
    bool mainShown = false;

private:
    const QWidget& main_;
};

class HauptseiteTest : public ShellTest {
protected:
    // The exercise window the menu entry opens, when it is the one window shown.
    ui::ExerciseWindow* open(const QString& entry)
    {
        // The entry is expected to hide the main window and show the exercise window, so exactly
        // one visible window is required. A null return lets callers stop with ASSERT instead of
        // using a wrong window.
        action(entry)->trigger();
        const QWidgetList shown = visibleWindows();
        EXPECT_EQ(shown.size(), 1);
        return shown.size() == 1 ? qobject_cast<ui::ExerciseWindow*>(shown.front()) : nullptr;
    }
    static void clickBack(ui::ExerciseWindow* exercise)
    {
        // The button is found by its object name, so renaming it in the exercise window breaks
        // this helper and every test that uses it.
        exercise->findChild<QPushButton*>("Zurück")->click();
    }
    static void choose(ui::ExerciseWindow* exercise, const char* option)
    {
        exercise->findChild<QRadioButton*>(option)->click();
    }
    static bool chosen(ui::ExerciseWindow* exercise, const char* option)
    {
        return exercise->findChild<QRadioButton*>(option)->isChecked();
    }
    // The viewer is built when first opened.
    bool viewerShown() const
    {
        // Looked up by object name each time; the viewer does not exist until first opened, so a
        // missing viewer counts as not shown.
        const auto* viewer = window->findChild<ui::PictureArea*>("picErgebnis");
        return viewer != nullptr && viewer->isVisible();
    }
    bool onlyMainWindowShown() const { return visibleWindows() == QWidgetList { window.get() }; }
};

// ---------------------------------------------------------------------------------------------
// The window

TEST_F(HauptseiteTest, ShowsTheStartPictureWithItsTitleAndTooltip)
{
    startWindow();
    EXPECT_EQ(window->objectName(), "Hauptseite");
    EXPECT_EQ(window->windowTitle(), "Trelomat 6 - Version 2.0");
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(onlyMainWindowShown());

    EXPECT_TRUE(picture("picBild")->isVisible());
    EXPECT_FALSE(viewerShown());
    EXPECT_EQ(picture("picBild")->toolTip(), "\"Bitte auswählen!");
    const QImage drawn = picture("picBild")->grab().toImage();
    // Compares the centre pixel with one near the corner; a blank picture would show the same
    // background at both points.
    EXPECT_NE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), drawn.pixelColor(1, 1))
        << "the start picture is drawn";

    auto* title = child<QLabel>("rechnen");
    EXPECT_EQ(title->text(), "Mathe-Zorpel 6");
    EXPECT_EQ(title->font().family(), "Times New Roman");
    EXPECT_EQ(title->font().pointSizeF(), 36);
    EXPECT_EQ(title->palette().color(QPalette::WindowText), lightOrange);
    EXPECT_FALSE(title->autoFillBackground());
    auto* credit = child<QLabel>("credit");
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_EQ(credit->font().pointSizeF(), 14.25);
    EXPECT_EQ(credit->palette().color(QPalette::WindowText), lightOrange);
}

// Run on small screens by CTest as well: the window stays within the screen and the picture
// and the viewer's buttons can be scrolled into view.
TEST_F(HauptseiteTest, ShowsEverythingOnTheScreenItOpensOn)
{
    startWindow();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    // Opening the viewer makes its buttons exist before canBeShownWhole is asked about them.
    action("mnuzeig")->trigger();
    for (const char* name : { "rechnen", "credit", "cmdoben", "cmdunten" })
        EXPECT_TRUE(testing_support::canBeShownWhole(child<QWidget>(name))) << name;
}

// A caption as the menu shows it, without the mark of its key.
QString shownCaption(const QAction* action) { return QString(action->text()).remove(QLatin1Char('&')); }

TEST_F(HauptseiteTest, ComesBackWhereItStoodWhenTheProgramLastEnded)
{
    startWindow();
    // Closing stores the place; the second startWindow builds a new window that must read it back.
    window->move(130, 140);
    window->close();
    startWindow();
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(130, 140));
}

TEST_F(HauptseiteTest, APlaceThatNoScreenShowsNowIsNotUsed)
{
    startWindow();
    window->close();
    // A stored x far beyond any screen used here; the restored window must land inside the
    // available area of its screen instead.
    app::keepWindowPlace(QPoint(20000, 300));
    startWindow();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry().topLeft()));
}

struct PlaceCase {
    QRect frame;
    bool used;
};

class WindowPlaces : public testing::TestWithParam<PlaceCase> { };

TEST_P(WindowPlaces, AreUsedWhereTheTitleBarLiesOnAScreen)
{
    // The first screen covers x 0 to 1365 and y 0 to 767; the second starts at x 1366 and reaches
    // x 3285 and y 1079. Frame (2000,900) has its top on the second screen, so it counts. Frame
    // (3400,100) lies right of both screens, so it does not.
    const QList<QRect> screens { QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080) };
    EXPECT_EQ(app::isOnAScreen(GetParam().frame, screens), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, WindowPlaces,
    testing::Values(PlaceCase { QRect(100, 100, 800, 600), true },
        // Partly beyond the screen's bottom or right edge, with the title bar on it.
        PlaceCase { QRect(1000, 500, 800, 600), true },
        // On the second screen only.
        PlaceCase { QRect(2000, 900, 800, 600), true },
        // Title bar above the screen, or left of it, or on a screen since removed.
        PlaceCase { QRect(100, -30, 800, 600), false }, PlaceCase { QRect(-200, 100, 800, 600), false },
        PlaceCase { QRect(3400, 100, 800, 600), false }));

TEST_F(HauptseiteTest, MenuHasEveryEntryWithItsCaptionInOrder)
{
    startWindow();
    // Written out: a new exercise of the menu adds its entry here.
    const std::vector<std::pair<std::string, std::vector<std::string>>> menus {
        { "MnuAuswahl:Auswahl",
            { "mnukuerzen:Kürzen und Erweitern", "mnubruchdez:Brüche in Prozent umwandeln",
                "mnugemzahl:Gemischte Zahlen", "MnuAnteilBruch:Anteil als Bruch", "MnuAnteil:Anteile in %",
                "MnuAddiere:Addieren von Dezimalbrüchen", "MnuMult:Multiplizieren von Dezimalbrüchen",
                "mnugross:Größen" } },
        { "mnuprogramm:Programm",
            { "mnuZeit:Zeitmessung", "mnuzeig:Leistungen anzeigen", "mnuVerlauf:Verlauf anzeigen",
                "mnuKlasse:Klassenübersicht", "Mnudruck:Leistungen drucken", "mnuHilfe:Hilfe",
                "mnuBeenden:Beenden" } },
    };
    QStringList shownMenus;
    for (QAction* menuAction : window->menuBar()->actions())
        shownMenus << menuAction->menu()->objectName() + ":" + shownCaption(menuAction);
    // Checked before the loop indexes the two expected menus.
    ASSERT_EQ(shownMenus.size(), 2) << testing::PrintToString(testing_support::stdStrings(shownMenus));
    for (std::size_t index = 0; index < menus.size(); ++index) {
        EXPECT_EQ(shownMenus[static_cast<int>(index)].toStdString(), menus[index].first);
        QStringList entries;
        for (QAction* entry : window->menuBar()->actions()[static_cast<int>(index)]->menu()->actions())
            entries << entry->objectName() + ":" + shownCaption(entry);
        EXPECT_EQ(testing_support::stdStrings(entries), menus[index].second);
    }
}

TEST_F(HauptseiteTest, EveryMenuAndEntryHasAKeyOfItsOwnForTheKeyboard)
{
    startWindow();
    // The key is the character after the first '&', lowered so that 'A' and 'a' count as the same
    // key; a caption without '&' gives a null QChar.
    const auto keyOf = [](const QAction* action) {
        const qsizetype marked = action->text().indexOf(QLatin1Char('&'));
        return marked < 0 ? QChar() : action->text().at(marked + 1).toLower();
    };
    std::set<QChar> menuKeys;
    for (QAction* menuAction : window->menuBar()->actions()) {
        EXPECT_TRUE(menuKeys.insert(keyOf(menuAction)).second) << menuAction->text().toStdString();
        std::set<QChar> entryKeys;
        for (QAction* entry : menuAction->menu()->actions())
            EXPECT_TRUE(!keyOf(entry).isNull() && entryKeys.insert(keyOf(entry)).second)
                << entry->text().toStdString();
    }
    EXPECT_FALSE(menuKeys.contains(QChar()));
}

TEST_F(HauptseiteTest, EveryExerciseEntryIsEnabledWhilePrintingStaysHidden)
{
    startWindow();
    // Every entry of the exercise catalogue must be shown and usable, while printing stays hidden
    // and disabled and timing starts switched on.
    for (const windows::ExerciseEntry& entry : windows::catalogue()) {
        SCOPED_TRACE(entry.action.toStdString());
        EXPECT_TRUE(action(entry.action)->isVisible());
        EXPECT_TRUE(action(entry.action)->isEnabled());
    }
    EXPECT_FALSE(action("Mnudruck")->isVisible());
    EXPECT_FALSE(action("Mnudruck")->isEnabled());
    EXPECT_TRUE(action("mnuZeit")->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Start-up

TEST_F(HauptseiteTest, FirstStartCreatesTheSettingsFileAndTheLogInTheDataFolder)
{
    startWindow();
    // The first start writes the default score directory as one quoted field ending in CR LF, and
    // creates the log there empty.
    EXPECT_EQ(work.read("mzorpel.ini"), QByteArray("\"c:\\programme\"\r\n"));
    EXPECT_EQ(window->scoreDirectory(), "c:\\programme");
    EXPECT_EQ(services.session.scoreFilePath, defaultLog());
    EXPECT_TRUE(std::filesystem::is_regular_file(defaultLog()));
    EXPECT_EQ(std::filesystem::file_size(defaultLog()), 0u);
    EXPECT_TRUE(services.session.timingEnabled);
}

TEST_F(HauptseiteTest, StartLeavesAnExistingLogUntouched)
{
    work.write("mzorpel.ini", "\"punkte\"\r\n");
    work.write("punkte/score.txt", "\"alt\"\r\n");
    startWindow();
    // Start neither truncates nor rewrites a log that is already there.
    EXPECT_EQ(work.read("punkte/score.txt"), QByteArray("\"alt\"\r\n"));
}

struct StartCase {
    const char* name;
    std::string settings;
    const char* log; // relative to the working directory
};

class HauptseiteSettingsFile : public HauptseiteTest, public ::testing::WithParamInterface<StartCase> { };

TEST_P(HauptseiteSettingsFile, StartsWithTheLogWhereTheFirstFieldSays)
{
    // The first field of the settings file names the score directory, and the log is score.txt in
    // it, relative to the working folder. Both an empty file and an empty quoted field fall back
    // to the working folder itself. An unquoted field ends at its comma, and an unterminated quote
    // runs to the line end, its backslash separating folders.
    const QByteArray settings = QByteArray::fromStdString(GetParam().settings);
    work.write("mzorpel.ini", settings);
    startWindow();
    EXPECT_TRUE(onlyMainWindowShown());
    EXPECT_EQ(services.session.scoreFilePath, std::filesystem::path(GetParam().log));
    EXPECT_TRUE(QFileInfo(work.filePath(GetParam().log)).isFile());
    // The settings file that was there is left byte for byte as written.
    EXPECT_EQ(work.read("mzorpel.ini"), settings);
}

INSTANTIATE_TEST_SUITE_P(Settings, HauptseiteSettingsFile,
    ::testing::Values(StartCase { "empty", "", "score.txt" },
        StartCase { "quotedEmpty", "\"\"\r\n", "score.txt" },
        StartCase { "unquotedWithComma", "punkte,\"c:\\programme\"\r\n", "punkte/score.txt" },
        StartCase { "unterminatedQuote", "\"klasse6\\punkte\r\n\"x\"\r\n", "klasse6/punkte/score.txt" },
        StartCase { "binaryBytes", "bin\x01\x7F\x02\xFE\x00\x03"s, "bin\x01\x7F\x02\xC3\xBE/score.txt" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HauptseiteTest, MegabytesLongSettingsLineStillStarts)
{
    // A directory name of four megabytes cannot be created, so creating the log fails and is
    // reported on stderr. The window must still start, and the viewer must say that the scores
    // cannot be read.
    work.write("mzorpel.ini", "\"" + QByteArray(4 * 1024 * 1024, 'x') + "\"\r\n");
    // The failures to create the log name the whole path; keep them out of the test's output.
    ::testing::internal::CaptureStderr();
    startWindow();
    action("mnuzeig")->trigger();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(onlyMainWindowShown());
    ASSERT_GT(viewerLines().size(), 2);
    EXPECT_EQ(viewerLines()[2], "Die Leistungen können nicht gelesen werden.")
        << "after header and empty line";
    EXPECT_FALSE(reported.empty());
}

TEST_F(HauptseiteTest, AFifoAtTheLogsPathStartsAtOnceAndIsReported)
{
    std::filesystem::create_directories(defaultLog().parent_path());
    // Opening a fifo for reading blocks until a writer opens it, so the start and the viewer run
    // inside the alarm's scope. The fifo must be reported, shown in the viewer and left in place.
    ASSERT_EQ(::mkfifo(defaultLog().c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    {
        const testing_support::BlockingAlarm alarm(10);
        startWindow();
        action("mnuzeig")->trigger();
    }
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(onlyMainWindowShown());
    EXPECT_TRUE(viewerLines().contains("An ihrer Stelle steht keine gewöhnliche Datei."))
        << "said in the viewer";
    EXPECT_TRUE(reported.starts_with("score log: skipped ")) << reported;
    EXPECT_TRUE(std::filesystem::is_fifo(defaultLog()));
}

TEST_F(HauptseiteTest, SettingsFileThatCannotBeCreatedStartsWithTheDefaultDirectory)
{
    // A folder at the settings file's path makes creating the file fail; start still uses the
    // default directory and creates the default log.
    ASSERT_TRUE(QDir(work.filePath({})).mkdir("mzorpel.ini"));
    startWindow();
    EXPECT_TRUE(onlyMainWindowShown());
    EXPECT_EQ(window->scoreDirectory(), "c:\\programme");
    EXPECT_EQ(services.session.scoreFilePath, defaultLog());
    EXPECT_TRUE(std::filesystem::is_regular_file(defaultLog()));
}

TEST_F(HauptseiteTest, ScoreDirectoryThatCannotBeCreatedStillStartsAndPlays)
{
    // A plain file used as the parent folder means the score directory cannot be made. The log is
    // then missing, which the viewer explains, while exercises still open and return.
    work.write("datei", "kein Ordner");
    work.write("mzorpel.ini", "\"" + work.filePath("datei/punkte").toUtf8() + "\"\r\n");
    startWindow();
    EXPECT_TRUE(onlyMainWindowShown());
    EXPECT_FALSE(std::filesystem::exists(services.session.scoreFilePath));
    action("mnuzeig")->trigger();
    EXPECT_TRUE(viewerLines().contains("Ihr Ordner fehlt und lässt sich nicht anlegen."))
        << "said in the viewer";
    ui::ExerciseWindow* exercise = open("MnuAddiere");
    ASSERT_NE(exercise, nullptr);
    clickBack(exercise);
    EXPECT_TRUE(onlyMainWindowShown());
}

// ---------------------------------------------------------------------------------------------
// Opening and leaving exercise windows

TEST_F(HauptseiteTest, ZurueckReturnsToTheMainWindowAndKeepsTheExerciseWindow)
{
    startWindow();
    // A QPointer, so the checks below can tell whether the window was deleted.
    QPointer<ui::ExerciseWindow> exercise = open("MnuAddiere");
    ASSERT_TRUE(exercise);
    EXPECT_EQ(exercise->objectName(), "Addiere");
    EXPECT_FALSE(window->isVisible());
    choose(exercise, "Option3");

    clickBack(exercise);
    // Deletions are flushed first, so the window is still alive only if Zurück hid it and did not
    // delete it.
    flushClosedWindows();
    EXPECT_TRUE(onlyMainWindowShown());
    ASSERT_TRUE(exercise);

    // The same window object comes back, still holding the option chosen before.
    EXPECT_EQ(open("MnuAddiere"), exercise.data());
    EXPECT_TRUE(chosen(exercise, "Option3"));
}

TEST_F(HauptseiteTest, ComesBackWhereItWasAfterAnExercise)
{
    startWindow();
    window->move(123, 77);
    const QPoint before = window->pos();
    QPointer<ui::ExerciseWindow> exercise = open("MnuAddiere");
    ASSERT_TRUE(exercise);
    window->move(400, 300); // as a window manager may place a hidden window anew
    clickBack(exercise);
    // The main window is put back where it stood when the exercise opened, not where it was moved
    // while hidden.
    EXPECT_EQ(window->pos(), before);
}

TEST_F(HauptseiteTest, CloseBoxReturnsAndTheNextOpeningBuildsAFreshWindow)
{
    startWindow();
    QPointer<ui::ExerciseWindow> exercise = open("MnuAddiere");
    ASSERT_TRUE(exercise);
    choose(exercise, "Option3");

    // The close box shows the main window at once. After the flush the exercise window is gone, so
    // the next opening builds a fresh one with Option1 chosen.
    exercise->close();
    EXPECT_TRUE(onlyMainWindowShown());
    flushClosedWindows();
    EXPECT_FALSE(exercise) << "the closed window is gone";

    ui::ExerciseWindow* fresh = open("MnuAddiere");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(chosen(fresh, "Option1"));
}

TEST_F(HauptseiteTest, ReturningRereadsTheSettingsFile)
{
    startWindow();
    ui::ExerciseWindow* exercise = open("MnuAddiere");
    ASSERT_NE(exercise, nullptr);
    // The settings file is rewritten while the exercise window is open; the return must read it
    // again and create the new log.
    work.write("mzorpel.ini", "\"neu\"\r\n");
    clickBack(exercise);
    EXPECT_EQ(services.session.scoreFilePath, std::filesystem::path("neu/score.txt"));
    EXPECT_TRUE(QFileInfo(work.filePath("neu/score.txt")).isFile());
}

TEST_F(HauptseiteTest, ReturningClosesAnOpenViewer)
{
    startWindow();
    action("mnuzeig")->trigger();
    ASSERT_TRUE(viewerShown());
    ui::ExerciseWindow* exercise = open("MnuAddiere");
    ASSERT_NE(exercise, nullptr);
    clickBack(exercise);
    EXPECT_FALSE(viewerShown());
    EXPECT_TRUE(picture("picBild")->isVisible());
}

TEST_F(HauptseiteTest, WindowSystemActivationAndMessageBoxesRunNoStartUpWork)
{
    startWindow();
    action("mnuzeig")->trigger();
    // Once the settings file is removed, any start-up work run by activation or by the help box
    // would write it again. Its absence afterwards, with the viewer still shown, proves that
    // neither ran that work.
    QFile::remove(work.filePath("mzorpel.ini"));

    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    window->activateWindow();
    action("mnuHilfe")->trigger();

    EXPECT_TRUE(viewerShown());
    EXPECT_FALSE(QFileInfo::exists(work.filePath("mzorpel.ini")));
}

// ---------------------------------------------------------------------------------------------
// Menu commands

TEST_F(HauptseiteTest, ZeitmessungSwitchesTheTimingOfTheExerciseWindows)
{
    startWindow();
    action("mnuZeit")->trigger();
    EXPECT_FALSE(action("mnuZeit")->isChecked());
    EXPECT_FALSE(services.session.timingEnabled);

    ui::ExerciseWindow* exercise = open("MnuAddiere");
    ASSERT_NE(exercise, nullptr);
    clickBack(exercise);
    // On each return the session takes the timing switch from the menu's check mark again.
    EXPECT_FALSE(services.session.timingEnabled) << "a return takes the switch from the menu again";

    action("mnuZeit")->trigger();
    EXPECT_TRUE(services.session.timingEnabled);
}

TEST_F(HauptseiteTest, VerlaufTakesTheMainWindowsPlaceOnTheLogAndHandsItBackWhenClosed)
{
    startWindow();
    window->move(123, 77);
    const QPoint before = window->pos();
    action("mnuVerlauf")->trigger();
    ASSERT_TRUE(progressViews.view);
    // Installed on the view, so the Hide caused by its closing notes whether the main window was
    // already visible at that moment.
    MainShownWhenHidden going(*window);
    progressViews.view->installEventFilter(&going);
    EXPECT_EQ(visibleWindows(), QWidgetList { progressViews.view.data() });
    // The view is opened on the session's current log path, once.
    EXPECT_EQ(progressViews.openedOn, std::vector { services.session.scoreFilePath });

    window->move(400, 300); // as a window manager may place a hidden window anew
    progressViews.view->close();
    flushClosedWindows();
    EXPECT_FALSE(progressViews.view) << "the closed view is gone";
    EXPECT_TRUE(onlyMainWindowShown());
    EXPECT_EQ(window->pos(), before);
    EXPECT_TRUE(going.mainShown)
        << "the main window is back before the view goes, so a window is always shown";
}

TEST_F(HauptseiteTest, VerlaufWithoutItsModuleSaysSoAndStays)
{
    startWindow();
    // With the module reported missing, the menu entry only informs and the main window stays
    // shown.
    progressViews.moduleThere = false;
    action("mnuVerlauf")->trigger();
    EXPECT_EQ(dialogs.informed, QStringList { "Der Verlauf kann nicht angezeigt werden." });
    EXPECT_TRUE(onlyMainWindowShown());
}

TEST_F(HauptseiteTest, TheClassOverviewTakesTheMainWindowsPlaceAndHandsItBack)
{
    startWindow();
    action("mnuKlasse")->trigger();
    ASSERT_TRUE(progressViews.view);
    EXPECT_EQ(progressViews.view->objectName(), "Klassenübersicht");
    EXPECT_EQ(visibleWindows(), QWidgetList { progressViews.view.data() });
    EXPECT_EQ(progressViews.classOpenedFrom, std::vector { services.session.scoreFilePath });

    progressViews.view->close();
    flushClosedWindows();
    EXPECT_TRUE(onlyMainWindowShown());
}

TEST_F(HauptseiteTest, TheClassOverviewWithoutAClassChosenOrItsModuleLeavesTheMainWindow)
{
    startWindow();
    // No class chosen behaves as a cancel: nothing is said and the main window stays.
    progressViews.classChosen = false;
    action("mnuKlasse")->trigger();
    EXPECT_TRUE(dialogs.informed.isEmpty()) << "the teacher cancelled; nothing to say";
    EXPECT_TRUE(onlyMainWindowShown());

    progressViews.moduleThere = false;
    action("mnuKlasse")->trigger();
    EXPECT_EQ(dialogs.informed, QStringList { "Die Klassenübersicht kann nicht angezeigt werden." });
    EXPECT_TRUE(onlyMainWindowShown());
}

TEST_F(HauptseiteTest, HilfeNamesAContactAddress)
{
    startWindow();
    action("mnuHilfe")->trigger();
    ASSERT_EQ(dialogs.informed.size(), 1);
    EXPECT_TRUE(dialogs.informed.front().startsWith("Informationen bei "));
    // The message must run more than five characters past its prefix, so some contact follows it.
    EXPECT_GT(dialogs.informed.front().size(), QString("Informationen bei ").size() + 5);
}

struct FarewellCase {
    const char* name;
    std::function<void(app::Hauptseite&)> leave;
};

class HauptseiteFarewell : public HauptseiteTest, public ::testing::WithParamInterface<FarewellCase> { };

TEST_P(HauptseiteFarewell, WritesTheFarewellThenSaysGoodbyeAndEndsTheProgram)
{
    startWindow();
    action("mnuzeig")->trigger();
    std::vector<ui::PictureArea::PrintedLine> writtenBeforeTheBox;
    bool viewerShownDuringTheBox = true;
    int endsBeforeTheBoxClosed = -1;
    // Captures the state at the moment the goodbye box is shown: the lines printed on the start
    // picture, whether the viewer is shown and how often the program has ended.
    dialogs.onInform = [&](const QString&) {
        writtenBeforeTheBox = picture("picBild")->printedLines();
        viewerShownDuringTheBox = viewerShown();
        endsBeforeTheBoxClosed = programEnds;
    };

    GetParam().leave(*window);

    EXPECT_EQ(dialogs.informed, QStringList { "Bis zum nächsten Mal!" });
    ASSERT_EQ(writtenBeforeTheBox.size(), 1u);
    const ui::PictureArea::PrintedLine& farewell = writtenBeforeTheBox.front();
    EXPECT_EQ(farewell.text, " Tschüß! Bis zum nächsten Mal!");
    EXPECT_EQ(farewell.position, QPoint(35, 160));
    EXPECT_EQ(farewell.colour, QColor(255, 255, 0));
    EXPECT_EQ(farewell.font.pointSizeF(), 26);
    EXPECT_FALSE(viewerShownDuringTheBox);
    // The program must not end until the box has been shown.
    EXPECT_EQ(endsBeforeTheBoxClosed, 0);

    const QFontMetrics metrics(farewell.font);
    const QRect written(farewell.position, QSize(metrics.horizontalAdvance(farewell.text), metrics.height()));
    const QRect picture = window->findChild<QWidget*>("picBild")->rect();
    // The farewell's text rectangle must not overlap zorpelArea.
    EXPECT_FALSE(written.intersects(app::zorpelArea(picture.size()).toRect())) << "covers Zorpel";
    // A margin of 20 pixels on each side for the frame and some room.
    constexpr int frameAndRoom = 20;
    EXPECT_TRUE(picture.adjusted(frameAndRoom, frameAndRoom, -frameAndRoom, -frameAndRoom).contains(written))
        << "runs to the picture's frame";
    const QWidget* startPicture = window->findChild<QWidget*>("picBild");
    // The box must be told the farewell's rectangle in screen coordinates, mapped from the start
    // picture, so that it can leave the text readable.
    EXPECT_EQ(dialogs.keptReadable, QRect(startPicture->mapToGlobal(written.topLeft()), written.size()))
        << "the goodbye box leaves the farewell readable";
    EXPECT_EQ(programEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(Leaving, HauptseiteFarewell,
    ::testing::Values(FarewellCase { "Beenden",
                          [](app::Hauptseite& main) { main.findChild<QAction*>("mnuBeenden")->trigger(); } },
        FarewellCase { "closeBox", [](app::Hauptseite& main) { main.close(); } }),
    [](const auto& info) { return std::string(info.param.name); });

// Records that could not be written get a last try at the end; those still left are shown in a
// box before the farewell, so that they can be copied by hand.
TEST_F(HauptseiteTest, AtTheEndWaitingRecordsAreTriedOnceMoreAndThoseLostAreShown)
{
    startWindow();
    // Nothing can be created under /proc, so this append leaves the record waiting. The path stays
    // unwritable at the end, so the last try fails too and the lost record is shown before the
    // farewell.
    services.session.scoreFilePath = "/proc/mz/score.txt";
    scoreLog.append("12.12.2026        Addieren (1)  8");

    action("mnuBeenden")->trigger();

    ASSERT_EQ(dialogs.informed.size(), 2);
    EXPECT_EQ(dialogs.informed[0].toStdString(), scoreLog.lostNotice());
    EXPECT_TRUE(dialogs.informed[0].contains("\n12.12.2026        Addieren (1)  8\n"));
    EXPECT_EQ(dialogs.informed[1], "Bis zum nächsten Mal!");
}

TEST_F(HauptseiteTest, AtTheEndWaitingRecordsThatCanBeWrittenGoIn)
{
    startWindow();
    services.session.scoreFilePath = "/proc/mz/score.txt";
    scoreLog.append("Runde 0");
    // The path is switched to the writable default log before the end, so the last try succeeds
    // and only the farewell is shown.
    services.session.scoreFilePath = defaultLog();

    action("mnuBeenden")->trigger();

    EXPECT_EQ(dialogs.informed, QStringList { "Bis zum nächsten Mal!" });
    EXPECT_EQ(testing_support::recordsIn(defaultLog()), std::vector<std::string> { "Runde 0" });
}

// While the main window is shown, waiting records are tried again now and then, without a
// word; hidden behind an exercise window, it leaves that to the exercise's next round.
TEST_F(HauptseiteTest, WhileShownItTriesWaitingRecordsAgainNowAndThen)
{
    startWindow();
    // Direct children only, so a timer of a child widget with the same name is not taken.
    auto* timer = window->findChild<QTimer*>("waitingRecordsTimer", Qt::FindDirectChildrenOnly);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    services.session.scoreFilePath = "/proc/mz/score.txt";
    scoreLog.append("Runde 0");
    ASSERT_TRUE(scoreLog.anyWaiting());
    services.session.scoreFilePath = defaultLog();

    // A 1 ms interval lets the retry fire at once; qWaitFor runs the event loop for up to 5000 ms
    // until nothing waits.
    timer->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scoreLog.anyWaiting(); }, 5000));

    EXPECT_EQ(testing_support::recordsIn(defaultLog()), std::vector<std::string> { "Runde 0" });
    EXPECT_TRUE(dialogs.informed.isEmpty());
    // Hiding the main window stops the timer and showing it starts it again.
    window->hide();
    EXPECT_FALSE(timer->isActive());
    window->show();
    EXPECT_TRUE(timer->isActive());
}

// Records an earlier run left waiting go in when the program starts.
TEST_F(HauptseiteTest, AtTheStartWaitingRecordsGoIn)
{
    // The record is left waiting before the window exists; startWindow sets the log path from the
    // settings and must drain the record into the default log.
    services.session.scoreFilePath = "/proc/mz/score.txt";
    scoreLog.append("Runde 0");

    startWindow();

    EXPECT_FALSE(scoreLog.anyWaiting());
    EXPECT_EQ(testing_support::recordsIn(defaultLog()), std::vector<std::string> { "Runde 0" });
}

// SIGTERM and SIGHUP end the program as the close box does, but without a box to wait for:
// the records that wait get their last try, and the window's place is kept.
TEST_F(HauptseiteTest, EndingOnASignalWritesWhatWaitsWithoutABox)
{
    startWindow();
    services.session.scoreFilePath = "/proc/mz/score.txt";
    scoreLog.append("Runde 0");
    services.session.scoreFilePath = defaultLog();

    // The same end as the close box, but no box is shown; the waiting record still goes into the
    // log.
    window->endWithoutAWord();

    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(dialogs.informed.isEmpty());
    EXPECT_EQ(testing_support::recordsIn(defaultLog()), std::vector<std::string> { "Runde 0" });
    EXPECT_FALSE(scoreLog.anyWaiting());
}

TEST_F(HauptseiteTest, EndingTheProgramRunsNoHandlerOfAnExerciseWindow)
{
    startWindow();
    QPointer<ui::ExerciseWindow> exercise = open("MnuAddiere");
    ASSERT_TRUE(exercise);
    clickBack(exercise);
    // The spy is attached after the return, so it counts only the signals sent while the program
    // ends; zero shows that no return handler of the exercise window ran.
    QSignalSpy handedBack(exercise.data(), &ui::ExerciseWindow::returnedToMain);

    action("mnuBeenden")->trigger();
    flushClosedWindows();

    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(exercise) << "the exercise window was not closed";
    EXPECT_EQ(handedBack.count(), 0);
    // Ending the program records no score for the exercise.
    EXPECT_TRUE(services.scores.records.empty());
}

} // namespace
