#pragma once

#include "app/ProgressViewPlugin.h"
#include "progress/SummaryTable.h"
#include "scores/ScoreHistory.h"
#include "scores/ScoreRecordParser.h"

#include <QWidget>

#include <filesystem>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableView;

namespace ui {
class Announcer;
}

namespace progress {

class TeacherDialogs;
struct ExerciseRounds;
struct Report;

// The window "Verlauf": how each exercise went over time, read from a score log that it never
// writes. A choice of exercise, a chart of the levels reached and one of errors and time per
// task for it, a table that sums up every exercise and difficulty, and the teacher's functions:
// another log, a PDF, a printout.
class ProgressWindow final : public QWidget {
    Q_OBJECT
public:
    ProgressWindow(
        const app::ProgressViewRequest& request, TeacherDialogs& dialogs, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Reads the log anew and shows it; nothing is written, created or cut.
    void showLog(const std::filesystem::path& log);
    // Writes the charts and the table of the exercise shown to a PDF on A4 pages.
    void savePdf(const QString& file);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow(QWidget* content);
    QWidget* buildHeading();
    QWidget* buildButtons();
    QChartView* makeChartView(const QString& name);
    void fillExerciseChoice();
    void showExercise();
    ExerciseRounds roundsShown() const;
    Report reportOfExerciseShown();
    void openOtherLog();
    void chooseAndSavePdf();
    void printReport();

    std::vector<app::ScoredExercise> exercises_;
    scores::ScoreRecordParser parser_;
    TeacherDialogs& dialogs_;
    std::filesystem::path log_;
    std::vector<scores::RoundSeries> series_;
    SummaryTable table_;

    QComboBox* exerciseChoice_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QLabel* readLabel_ = nullptr;
    QChartView* levelView_ = nullptr;
    QChartView* perTaskView_ = nullptr;
    QTableView* tableView_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    ui::Announcer* announcer_ = nullptr;
};

} // namespace progress
