#pragma once

#include "drill/RoundEngine.h"
#include "ui/FrameChrome.h"
#include "ui/TaskRows.h"

#include <QWidget>

#include <functional>
#include <memory>

class QTimer;

namespace ui {

class Announcer;

// What the application hands every exercise window.
struct WindowServices {
    const drill::Clock& clock;
    const drill::DateSource& date;
    const drill::Session& session;
    drill::ScoreSink& scores;
    // A new random source for each window, seeded when the window is created.
    std::function<std::unique_ptr<drill::RandomSource>()> makeRandom;
};

// Arranges an exercise's task rows: which boxes and labels stand where, and how they read.
using TaskLayout = std::function<void(TaskRows& rows)>;

// An exercise window: its rules run by the round engine, shown through the task rows the
// layout filled and the chrome around them. It forwards every event to the engine (keys and
// edits in the boxes, the choices, Start/Stop, the timer's ticks, Zurück and the close box)
// and shows each view the engine reports.
class ExerciseWindow final : public QWidget {
    Q_OBJECT
public:
    ExerciseWindow(std::unique_ptr<drill::Exercise> rules, const WindowServices& services,
        const FrameDescription& description, const TaskLayout& layOut, QWidget* parent = nullptr);
    ~ExerciseWindow() override;

    const drill::RoundEngine& engine() const { return *engine_; }
    const drill::Exercise& exercise() const { return *exercise_; }
    const TaskRows& taskRows() const { return rows_; }

signals:
    // The pupil left the window (Zurück or the close box); the main window shows itself again.
    void returnedToMain();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void forwardBoxEvents();
    void forwardChoices();
    void startTicking();
    void showView(const drill::WindowView& view, drill::ViewChange change);
    void applyFocus(const drill::WindowView& view);
    void announce(const QString& announcement, const QString& focusReading);
    void goBack();

    std::unique_ptr<drill::Exercise> exercise_;
    std::unique_ptr<drill::RandomSource> random_;
    std::unique_ptr<drill::RoundEngine> engine_;
    QWidget* content_; // the window's controls, in a scroll area on a screen too small for them
    TaskRows rows_;
    FrameChrome* chrome_;
    QTimer* timer_ = nullptr;
    Announcer* announcer_;
};

} // namespace ui
