#pragma once

#include "ui/ExerciseWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

namespace drill {
struct Session;
}
namespace scores {
class ScoreKeeper;
}
namespace ui {
class Dialogs;
class PictureArea;
class Printer;
} // namespace ui

namespace app {

class ProgressViews;
class ScoreViewer;

// What the main window works with; the program hands in the real ones, tests their fakes.
struct ShellServices {
    drill::Session& session; // set here, read by every exercise window through `windows`
    ui::WindowServices windows;
    ui::Dialogs& dialogs;
    ui::Printer& printer;
    ProgressViews& progress; // the window "Verlauf"
    scores::ScoreKeeper& scoreLog; // the viewer's way to the log, and the records still waiting
    QString appDataFolder; // where score directories named with a drive letter live
    std::function<void()> endProgram; // ends the program at once, without closing any other window
};

// The main window `Hauptseite`: the start picture, the menu that opens the exercise windows,
// the timing switch, the score log viewer, the progress view, help and the farewell.
class Hauptseite final : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptseite(ShellServices services);
    ~Hauptseite() override;

    // Program start: the start-up work, then the window.
    void start();
    // Ends the program as the close box does (the window's place kept, the waiting records tried
    // once more, in the spool they stay for the next start), but without a box to wait for: for
    // SIGTERM and SIGHUP, which come when nobody may be there to close one.
    void endWithoutAWord();
    // The start-up work: settings file, score log path, timing switch, score log. It runs at
    // program start and whenever an exercise window hands back, never on the window system's
    // own activations, so a message box closing leaves an open viewer alone.
    void readSettingsAndReset();
    // Printing the log; its menu entry stays hidden and disabled, so nothing else reaches it.
    void printScores();

    const QString& scoreDirectory() const { return scoreDirectory_; }

    // How often waiting records are tried again while the window is shown.
    static constexpr int waitingRecordsRetryMilliseconds = 60'000;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void returnToLastPlace();
    void buildWindow();
    void buildMenu();
    void fitToScreen();
    ScoreViewer& viewer();
    void hideViewer();
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption, QChar key);
    void openExercise(std::size_t entry);
    void exerciseReturned();
    void stepAside();
    void comeBack();
    void placeOnceMapped();
    void switchTiming();
    void showScores();
    void showProgress();
    void showClassOverview();
    void showTeacherView(QWidget* view);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showHelp();
    void quitFromMenu();
    void sayFarewellAndEnd();
    bool keepPlaceAndWriteWhatWaits();
    void retryWaitingRecords();

    ShellServices services_;
    std::vector<QPointer<ui::ExerciseWindow>> windows_; // one per catalogue entry, while it exists
    // Where the window stood before an exercise window or the progress view took its place: its
    // frame, and its own area within the frame.
    QPoint frameBeforeHiding_;
    QPoint areaBeforeHiding_;
    bool placingOnMap_ = false; // shown again, and not yet mapped by the window manager
    QPointer<QWidget> progressView_;
    QWidget* pictureArea_ = nullptr; // the start picture and the viewer over it
    ui::PictureArea* startPicture_ = nullptr;
    ScoreViewer* scoreViewer_ = nullptr; // the viewer, once opened
    QAction* timingEntry_ = nullptr;
    QString scoreDirectory_;
    QTimer* waitingRecordsTimer_ = nullptr; // runs while the window is shown
};

} // namespace app
