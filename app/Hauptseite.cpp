#include "app/Hauptseite.h"

#include "app/ProgressModule.h"
#include "app/ScorePrinting.h"
#include "app/ScoreViewer.h"
#include "app/Settings.h"
#include "app/StartPicture.h"
#include "app/WindowPlace.h"
#include "drill/Session.h"
#include "scores/ScoreLog.h"
#include "ui/Dialogs.h"
#include "ui/FixedWindow.h"
#include "ui/Labels.h"
#include "ui/Palette.h"
#include "ui/PictureArea.h"
#include "ui/ProgramName.h"
#include "ui/ScreenFit.h"
#include "windows/Catalogue.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace app {

namespace {
constexpr QSize pictureSize(600, 400);
const QColor lightOrange(255, 192, 128);
const QColor farewellYellow(255, 255, 0);
constexpr double titlePointSize = 36;
constexpr double creditPointSize = 14.25;
constexpr double farewellPointSize = 26;
constexpr QPoint farewellPosition(35, 160);
constexpr char contactAddress[] = "Mathe-Werkstatt der Gesamtschule Zorpelheim, "
                                  "Am Rechenberg 6, 12345 Zorpelheim, mathe@gesamtschule-zorpelheim.example";

// The caption with its letter marked for Alt and the key: "&Programm".
QString withKey(QString caption, QChar key)
{
    const qsizetype at = caption.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        caption.insert(at, QLatin1Char('&'));
    return caption;
}

QLabel* makeOrangeLabel(QWidget* parent, const QString& name, const QString& text, double pointSize)
{
    QLabel* label = ui::makeLabel(parent, name, text, ui::serifFont(pointSize), lightOrange);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}
} // namespace

Hauptseite::Hauptseite(ShellServices services)
    : QMainWindow(nullptr, ui::fixedWindowFlags)
    , services_(std::move(services))
    , windows_(windows::catalogue().size())
{
    setObjectName(QStringLiteral("Hauptseite"));
    setWindowTitle(QStringLiteral("Trelomat 6 - Version 2.0"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ui::mainWindowGrey);
    setPalette(palette);
    buildWindow();
    buildMenu();
    fitToScreen();
    setFixedSize(sizeHint());
    waitingRecordsTimer_ = new QTimer(this);
    waitingRecordsTimer_->setObjectName(QStringLiteral("waitingRecordsTimer"));
    waitingRecordsTimer_->setInterval(waitingRecordsRetryMilliseconds);
    connect(waitingRecordsTimer_, &QTimer::timeout, this, &Hauptseite::retryWaitingRecords);
}

// The exercise windows have no parent, so that each is a window of its own; they go with
// the main window, deleted outright so that none of their close handlers runs.
Hauptseite::~Hauptseite()
{
    for (const QPointer<ui::ExerciseWindow>& window : windows_)
        delete window.data();
}

void Hauptseite::buildWindow()
{
    auto* area = new QWidget(this);
    area->setFixedSize(pictureSize);
    pictureArea_ = area;

    startPicture_ = new ui::PictureArea(ui::mainWindowGrey, area);
    startPicture_->setObjectName(QStringLiteral("picBild"));
    startPicture_->setGeometry(QRect(QPoint(0, 0), pictureSize));
    startPicture_->setPicture(paintStartPicture);
    startPicture_->setToolTip(QStringLiteral("\"Bitte auswählen!"));
    startPicture_->setAccessibleName(ui::programName());
    startPicture_->setFocusPolicy(Qt::ClickFocus);
    QLabel* title
        = makeOrangeLabel(startPicture_, QStringLiteral("rechnen"), ui::programName(), titlePointSize);
    title->setGeometry(0, 24, pictureSize.width(), 70);
    QLabel* credit = makeOrangeLabel(startPicture_, QStringLiteral("credit"),
        QStringLiteral("Gemalt und geschrieben von der Mathe-Werkstatt Zorpelheim"), creditPointSize);
    credit->setGeometry(0, pictureSize.height() - 56, pictureSize.width(), 30);
    startPicture_->hide();
}

// After the menu, whose height the screen must have room for as well.
void Hauptseite::fitToScreen()
{
    setCentralWidget(ui::fittedToScreen(pictureArea_, this, QSize(0, menuBar()->sizeHint().height())));
}

// Built when first opened: most sessions never look at the log, and start-up stays short.
ScoreViewer& Hauptseite::viewer()
{
    if (!scoreViewer_) {
        scoreViewer_ = new ScoreViewer(pictureArea_);
        scoreViewer_->setGeometry(QRect(QPoint(0, 0), pictureSize));
        // The focus stays in the window, on the start picture, which a screen reader names.
        connect(scoreViewer_, &ScoreViewer::closed, startPicture_, [this] { startPicture_->setFocus(); });
    }
    return *scoreViewer_;
}

void Hauptseite::hideViewer()
{
    if (scoreViewer_)
        scoreViewer_->hide();
}

QAction* Hauptseite::addEntry(QMenu* menu, const QString& name, const QString& caption, QChar key)
{
    QAction* action = menu->addAction(withKey(caption, key));
    action->setObjectName(name);
    return action;
}

void Hauptseite::buildMenu()
{
    QMenu* choice = menuBar()->addMenu(withKey(QStringLiteral("Auswahl"), u'A'));
    choice->setObjectName(QStringLiteral("MnuAuswahl"));
    const std::vector<windows::ExerciseEntry>& entries = windows::catalogue();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        QAction* action
            = addEntry(choice, entries[index].action, entries[index].menuText, entries[index].menuKey);
        connect(action, &QAction::triggered, this, [this, index] { openExercise(index); });
    }

    QMenu* program = menuBar()->addMenu(withKey(QStringLiteral("Programm"), u'P'));
    program->setObjectName(QStringLiteral("mnuprogramm"));
    timingEntry_ = addEntry(program, QStringLiteral("mnuZeit"), QStringLiteral("Zeitmessung"), u'Z');
    timingEntry_->setCheckable(true);
    timingEntry_->setChecked(true);
    connect(timingEntry_, &QAction::triggered, this, &Hauptseite::switchTiming);
    connect(addEntry(program, QStringLiteral("mnuzeig"), QStringLiteral("Leistungen anzeigen"), u'L'),
        &QAction::triggered, this, &Hauptseite::showScores);
    connect(addEntry(program, QStringLiteral("mnuVerlauf"), QStringLiteral("Verlauf anzeigen"), u'V'),
        &QAction::triggered, this, &Hauptseite::showProgress);
    connect(addEntry(program, QStringLiteral("mnuKlasse"), QStringLiteral("Klassenübersicht"), u'K'),
        &QAction::triggered, this, &Hauptseite::showClassOverview);
    QAction* print
        = addEntry(program, QStringLiteral("Mnudruck"), QStringLiteral("Leistungen drucken"), u'd');
    print->setVisible(false);
    print->setEnabled(false);
    connect(print, &QAction::triggered, this, &Hauptseite::printScores);
    connect(addEntry(program, QStringLiteral("mnuHilfe"), QStringLiteral("Hilfe"), u'H'), &QAction::triggered,
        this, &Hauptseite::showHelp);
    connect(addEntry(program, QStringLiteral("mnuBeenden"), QStringLiteral("Beenden"), u'B'),
        &QAction::triggered, this, &Hauptseite::quitFromMenu);
}

void Hauptseite::start()
{
    readSettingsAndReset();
    // Records an earlier run could not write go in now, where the settings put the log.
    services_.scoreLog.retry();
    returnToLastPlace();
    show();
}

// Where the window stood when the program last ended, unless no screen now shows that place;
// otherwise the window manager places it.
void Hauptseite::returnToLastPlace()
{
    const std::optional<QPoint> place = lastWindowPlace();
    if (!place)
        return;
    QList<QRect> screenAreas;
    for (const QScreen* screen : QGuiApplication::screens())
        screenAreas << screen->availableGeometry();
    if (isOnAScreen(QRect(*place, frameGeometry().size()), screenAreas))
        move(*place);
}

void Hauptseite::readSettingsAndReset()
{
    scoreDirectory_ = readScoreDirectory(QString::fromLatin1(settingsFileName));
    services_.session.scoreFilePath = scoreLogPath(scoreDirectory_, services_.appDataFolder);
    hideViewer();
    startPicture_->show();
    services_.session.timingEnabled = timingEntry_->isChecked();
    scores::ensureScoreLog(services_.session.scoreFilePath);
}

void Hauptseite::openExercise(std::size_t entry)
{
    QPointer<ui::ExerciseWindow>& window = windows_[entry];
    if (!window) {
        window = windows::openWindow(windows::catalogue()[entry], services_.windows);
        connect(window, &ui::ExerciseWindow::returnedToMain, this, &Hauptseite::exerciseReturned);
    }
    stepAside();
    window->show();
}

// Runs while the exercise window is still open (Zurück hides it afterwards, the close box
// destroys it), so there is never a moment without a window.
void Hauptseite::exerciseReturned()
{
    comeBack();
    readSettingsAndReset();
}

// The pupil expects the main window back where it stood, wherever the window manager or the
// pupil had put it.
void Hauptseite::stepAside()
{
    frameBeforeHiding_ = frameGeometry().topLeft();
    areaBeforeHiding_ = geometry().topLeft();
    hide();
}

// A window whose position the program never set is placed anew by the window manager each time it
// is shown: openbox puts it beside the window still open. So the position is set, by the window's
// own area: a hidden window has no frame, and Qt would take the frame's corner for the area's.
// The widget takes the position only where it differs from the one it knows; its window takes
// it as set even where it has not changed. Should the window manager place the window elsewhere
// all the same, it is moved back once mapped.
void Hauptseite::comeBack()
{
    setGeometry(QRect(areaBeforeHiding_, size()));
    QWindow* handle = windowHandle();
    handle->setPosition(areaBeforeHiding_);
    handle->installEventFilter(this);
    placingOnMap_ = true;
    show();
}

void Hauptseite::placeOnceMapped()
{
    placingOnMap_ = false;
    if (frameGeometry().topLeft() != frameBeforeHiding_)
        move(frameBeforeHiding_);
}

void Hauptseite::switchTiming() { services_.session.timingEnabled = timingEntry_->isChecked(); }

void Hauptseite::showScores() { viewer().open(services_.scoreLog.openForViewer()); }

void Hauptseite::showProgress()
{
    QWidget* view = services_.progress.open(services_.session.scoreFilePath, this);
    if (!view) {
        services_.dialogs.inform(QStringLiteral("Der Verlauf kann nicht angezeigt werden."));
        return;
    }
    showTeacherView(view);
}

void Hauptseite::showClassOverview()
{
    if (!services_.progress.available()) {
        services_.dialogs.inform(QStringLiteral("Die Klassenübersicht kann nicht angezeigt werden."));
        return;
    }
    if (QWidget* view = services_.progress.openClassOverview(services_.session.scoreFilePath, this))
        showTeacherView(view);
}

// The teacher's views take the main window's place as an exercise window does, so that one
// window is shown at a time; they only read the logs.
void Hauptseite::showTeacherView(QWidget* view)
{
    progressView_ = view;
    view->installEventFilter(this);
    stepAside();
    view->show();
}

// The main window comes back while the progress view is still closing, so that there is never
// a moment without a window.
bool Hauptseite::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == progressView_ && event->type() == QEvent::Close)
        comeBack();
    else if (placingOnMap_ && watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed())
        placeOnceMapped();
    return QMainWindow::eventFilter(watched, event);
}

void Hauptseite::printScores()
{
    printScoreLog(services_.session.scoreFilePath, services_.dialogs, services_.printer);
}

void Hauptseite::showHelp()
{
    services_.dialogs.inform(QStringLiteral("Informationen bei ") + QString::fromUtf8(contactAddress));
}

void Hauptseite::quitFromMenu()
{
    hideViewer();
    startPicture_->show();
    close();
}

void Hauptseite::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    waitingRecordsTimer_->start();
}

void Hauptseite::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    waitingRecordsTimer_->stop();
}

// Quietly: the pupil was told when the records began to wait, and is told at the end.
void Hauptseite::retryWaitingRecords()
{
    if (services_.scoreLog.anyWaiting())
        services_.scoreLog.retry();
}

void Hauptseite::closeEvent(QCloseEvent* event)
{
    sayFarewellAndEnd();
    event->accept();
}

// What the end keeps: the window's place, and the records that wait, which get a last try; true
// when none is left.
bool Hauptseite::keepPlaceAndWriteWhatWaits()
{
    keepWindowPlace(isVisible() ? frameGeometry().topLeft() : frameBeforeHiding_);
    return services_.scoreLog.retry();
}

void Hauptseite::endWithoutAWord()
{
    keepPlaceAndWriteWhatWaits();
    services_.endProgram();
}

// Records that could not be written get a last try; the pupil is told of any still left.
void Hauptseite::sayFarewellAndEnd()
{
    if (!keepPlaceAndWriteWhatWaits())
        services_.dialogs.inform(QString::fromStdString(services_.scoreLog.lostNotice()));
    hideViewer();
    startPicture_->show();
    startPicture_->setPrintFont(ui::sansFont(farewellPointSize));
    startPicture_->setTextPosition(farewellPosition);
    startPicture_->setTextColour(farewellYellow);
    startPicture_->printLine(QStringLiteral(" Tschüß! Bis zum nächsten Mal!"));
    const QRect farewell = startPicture_->lineRect(startPicture_->printedLines().back());
    services_.dialogs.informBeside(QStringLiteral("Bis zum nächsten Mal!"),
        QRect(startPicture_->mapToGlobal(farewell.topLeft()), farewell.size()));
    services_.endProgram();
}

} // namespace app
