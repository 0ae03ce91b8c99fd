#pragma once

#include "app/ExerciseMenu.h"
#include "ui/ExerciseFrame.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

namespace drill {
class ScoreKeeper;
struct Session;
} // namespace drill
namespace ui {
class Dialogs;
class PictureArea;
class Printer;
} // namespace ui

namespace app {

class ScoreViewer;

// What the main window works with; the program hands in the real ones, tests their fakes.
struct ShellServices {
    drill::Session& session; // set here, read by every exercise window through `windows`
    ui::WindowServices windows;
    ui::Dialogs& dialogs;
    ui::Printer& printer;
    drill::ScoreKeeper& scoreLog; // the viewer's way to the log, and the records still waiting
    QString appDataFolder; // where score directories named with a drive letter live
    std::function<void()> endProgram; // ends the program at once, without closing any other window
};

// The main window `Hauptseite`: the start picture, the menu that opens the exercise windows,
// the timing switch, the score log viewer, help and the farewell.
class Hauptseite final : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptseite(ShellServices services, std::vector<ExerciseEntry> entries = exerciseEntries());
    ~Hauptseite() override;

    // Program start: the start-up work, then the window.
    void start();
    // The start-up work: settings file, score log path, timing switch, score log. It runs at
    // program start and whenever an exercise window hands back, never on the window system's
    // own activations, so a message box closing leaves an open viewer alone.
    void form_activate();
    // Printing the log; its menu entry stays hidden and disabled, so nothing else reaches it.
    void Mnudruck_Click();

    const QString& scoreDirectory() const { return scoreDirectory_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenu();
    ScoreViewer& viewer();
    void hideViewer();
    QAction* addEntry(QMenu* menu, const QString& name, const QString& caption);
    void openExercise(std::size_t entry);
    void exerciseReturned();
    void mnuZeit_Click();
    void mnuzeig_Click();
    void mnuHilfe_Click();
    void mnuBeenden_Click();
    void form_Unload();

    ShellServices services_;
    std::vector<ExerciseEntry> entries_;
    std::vector<QPointer<ui::ExerciseFrame>> windows_; // one per entry, while it exists
    QPoint placeBeforeExercise_;
    ui::PictureArea* picBild_ = nullptr;
    ScoreViewer* picErgebnis_ = nullptr; // the viewer, once opened
    QAction* mnuZeit_ = nullptr;
    QString scoreDirectory_;
};

} // namespace app
