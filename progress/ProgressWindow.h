#pragma once

#include "app/ProgressViewPlugin.h"
#include "progress/PeriodChooser.h"
#include "progress/SummaryTable.h"
#include "progress/TeacherWindow.h"
#include "progress/Topics.h"
#include "scores/ScoreHistory.h"
#include "scores/ScoreRecordParser.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace ui {
class Announcer;
}

namespace progress {

class ElidingLabel;
class TeacherDialogs;
struct ChartData;
struct Report;

// Opens the class overview beside `from`, asking for the class folder first, starting at
// `startFolder`.
using OpenClassOverview = std::function<void(const std::filesystem::path& startFolder, QWidget* from)>;

// The window "Verlauf": how a pupil's exercises went over a period, read from a score log that it
// never writes. A choice of an exercise or a topic, a chart of the levels reached and one of
// errors and time per task, by week or round by round, a table that compares every exercise and
// difficulty with the period before, and the teacher's functions: another log, the class,
// CSV, PDF, a printout.
class ProgressWindow final : public TeacherWindow {
    Q_OBJECT
public:
    ProgressWindow(const app::ProgressViewRequest& request, TeacherDialogs& dialogs,
        OpenClassOverview openClassOverview = {}, QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Reads the log anew and shows it; nothing is written, created or cut.
    void showLog(const std::filesystem::path& log);
    // Shows another view's period.
    void choosePeriod(PeriodChoice choice, const scores::Period& period);
    // The table, then every exercise with rounds in the period with its charts.
    Report report() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<QStringList> tableAsShown() const override;
    QString exportTitle() const override;

private:
    void buildWindow(QWidget* content, QDate today);
    QWidget* buildHeading();
    QWidget* buildButtons();
    QTableView* buildTable();
    QChartView* makeChartView(const QString& name);
    void fillChoice();
    void showPeriod();
    void showChoice();
    void alignCharts();
    void chooseExerciseOfRow(const QModelIndex& index);
    ChartData chartDataOf(int choiceIndex) const;
    ChartData chartDataOfExercise(std::size_t exercise) const;
    QString pupilName() const;
    void explainLevels();
    void openClass();
    void openOtherLog();

    std::vector<app::ScoredExercise> exercises_;
    TopicList topics_;
    scores::ScoreRecordParser parser_;
    OpenClassOverview openClassOverview_;
    std::filesystem::path log_;
    std::vector<scores::RoundSeries> series_; // by exercise and difficulty
    std::vector<std::vector<scores::ParsedRecord>> roundsOfExercise_; // every difficulty, by date
    SummaryTable table_;

    PeriodChooser* period_ = nullptr;
    QLabel* comparedLabel_ = nullptr;
    QComboBox* choice_ = nullptr;
    ElidingLabel* fileLabel_ = nullptr;
    QLabel* readLabel_ = nullptr;
    QChartView* levelView_ = nullptr;
    QChartView* perTaskView_ = nullptr;
    QTableView* tableView_ = nullptr;
    ui::Announcer* announcer_ = nullptr;
};

} // namespace progress
