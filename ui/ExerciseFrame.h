#pragma once

#include "drill/RoundEngine.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace ui {

class AnswerBox;
class TimeBar;

// What the application hands every exercise window.
struct WindowServices {
    const drill::Clock& clock;
    const drill::DateSource& date;
    const drill::Session& session;
    drill::ScoreSink& scores;
    // A new random source for each window, seeded when the window is created.
    std::function<std::unique_ptr<drill::RandomSource>()> makeRandom;
};

// The parts of the shared layout that differ between windows.
struct FrameDescription {
    QString windowName; // objectName, e.g. "Addiere"
    QString caption; // window title
    QString titleName; // "Text3" or "Titel"
    QString titleText;
    QString option4Caption; // empty when the window has three difficulties
    QStringList variants; // entries of `cmbAuswahl`; empty when there is no list
    QString variantsCaption = {}; // a caption over the list (`Text4`); empty for none
    bool variantsVisible = true;
    int initialVariant = 0;
};

// One piece of a task row as a screen reader reads it: a control's text or a fixed text.
struct ReadingPart {
    ReadingPart(QWidget* control)
        : widget(control)
    {
    }
    ReadingPart(QString fixed)
        : text(std::move(fixed))
    {
    }
    QWidget* widget = nullptr;
    QString text;
};

// The frame every exercise window shares: title, the row area a window fills, marks, time bar,
// difficulty buttons, variant list, level, Start/Stop, Zurück and the summary. It owns the round
// engine, forwards every event to it and shows the engine's view after each one.
class ExerciseFrame : public QWidget {
    Q_OBJECT
public:
    ExerciseFrame(std::unique_ptr<drill::Exercise> exercise, const WindowServices& services,
        const FrameDescription& description, QWidget* parent = nullptr);
    ~ExerciseFrame() override;

    const drill::RoundEngine& engine() const { return *engine_; }
    const drill::Exercise& exercise() const { return *exercise_; }

signals:
    // The pupil left the window (Zurück or the close box); the main window shows itself again.
    void returnedToMain();

protected:
    // For the window's own layout: the grid of the five task rows, its boxes and marks.
    QGridLayout* rowGrid() const { return rowGrid_; }
    // The frame `frmZeiten` around the task rows, placed in the row grid; returns the frame's
    // grid. Width the window has to spare goes to `spareColumn`, right of the rows, so that
    // each row stays together.
    QGridLayout* addTaskFrame(int spareColumn);
    AnswerBox* answerBox(int box) const { return boxes_.at(static_cast<std::size_t>(box)); }
    QLabel* mark(int row) const { return marks_.at(static_cast<std::size_t>(row)); }
    // A label of an indexed array ("Zahl1" index 2 is `Zahl1_2`); page texts of that column show in it.
    QLabel* rowLabel(const QString& column, int index, const QString& text, double pointSize);
    // The label beside `row` that shows the row's hint; hidden while there is none. It keeps
    // room for `widestHint` so that nothing moves when a hint comes or goes.
    QLabel* hintLabel(const QString& column, int row, double pointSize, const QString& widestHint);
    // How a screen reader reads `row`: its parts left to right. Each answer box of the row is
    // then named "Aufgabe n: " and the row's texts, an empty box read as "?", then its role.
    void describeRow(int row, std::vector<ReadingPart> parts);
    void setBoxRole(int box, const QString& role);
    // Call once the rows are laid out.
    void finishLayout();
    // For a window's own controls that follow the round, e.g. a frame shown for some variants.
    virtual void showOwnControls(const drill::WindowView& view);

    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls(const FrameDescription& description);
    QWidget* buildSelection(const FrameDescription& description);
    QWidget* buildLevelAndButtons();
    void refresh();
    void showPage(const drill::WindowView& view);
    void showMarks(const drill::WindowView& view);
    void showHints(const drill::WindowView& view);
    void nameBoxesForScreenReaders();
    QString readRow(int row) const;
    void showRoundControls(const drill::WindowView& view);
    void applyFocus(const drill::WindowView& view);
    void goBack();

    std::unique_ptr<drill::Exercise> exercise_;
    std::unique_ptr<drill::RandomSource> random_;
    std::unique_ptr<drill::RoundEngine> engine_;

    QGridLayout* rowGrid_ = nullptr;
    std::vector<AnswerBox*> boxes_;
    std::array<QLabel*, drill::rowsPerPage> marks_ {};
    QHash<QString, QLabel*> rowLabels_;
    std::array<QLabel*, drill::rowsPerPage> hintLabels_ {};
    std::array<std::vector<ReadingPart>, drill::rowsPerPage> rowReadings_;
    std::vector<QString> boxRoles_;
    TimeBar* timeBar_ = nullptr;
    std::vector<QRadioButton*> options_;
    QComboBox* variants_ = nullptr;
    QLabel* level_ = nullptr;
    QPushButton* startStop_ = nullptr;
    QPushButton* back_ = nullptr;
    std::array<QLabel*, 3> summary_ {};
    QTimer* timer_ = nullptr;
    int appliedFocusRequest_ = 0;
};

} // namespace ui
