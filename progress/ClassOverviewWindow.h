#pragma once

#include "app/ProgressViewPlugin.h"
#include "progress/ClassTable.h"
#include "progress/PeriodChooser.h"
#include "progress/TeacherWindow.h"
#include "progress/Topics.h"
#include "scores/ClassOverview.h"
#include "scores/ScoreRecordParser.h"

#include <QDate>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QModelIndex;
class QTableView;

namespace progress {

class TeacherDialogs;
struct Report;

// The window "Klassenübersicht": who in a class needs a look, and with what. One row per pupil
// of a class folder, a group of columns per topic for the period chosen, the marks in words; a
// double click or Enter opens the pupil's own view for the same period. It reads the logs only,
// asks scores:: for every figure and shows what it is given.
class ClassOverviewWindow final : public TeacherWindow {
    Q_OBJECT
public:
    // Opens the pupil's view on `log` for the period the overview shows, beside the overview.
    using OpenPupil = std::function<void(const std::filesystem::path& log, PeriodChoice choice,
        const scores::Period& period, QWidget* overview)>;

    ClassOverviewWindow(const std::filesystem::path& classFolder, std::vector<app::ScoredExercise> exercises,
        QDate today, TeacherDialogs& dialogs, OpenPupil openPupil, QWidget* parent = nullptr);
    ~ClassOverviewWindow() override;

    // Reads the class folder for the period chosen and shows it; nothing is written.
    void showClass(const std::filesystem::path& classFolder);
    // The table in the order shown, a topic at a time.
    Report report() const override;

protected:
    std::vector<QStringList> tableAsShown() const override;
    QString exportTitle() const override;

private:
    QWidget* buildHeading();
    void buildTable();
    QWidget* buildUnreadableList();
    QWidget* buildButtons();
    void readClass();
    scores::ClassOverview readForPeriod(const scores::Period& period) const;
    void listUnreadable(const scores::ClassOverview& overview);
    void openPupilOf(const QModelIndex& index);
    std::vector<QStringList> rowsAsShown(const std::vector<int>& columns) const;
    void openOtherClass();

    TopicList topics_;
    scores::ScoreRecordParser parser_;
    OpenPupil openPupil_;
    std::filesystem::path classFolder_;
    ClassTable table_;
    ClassTableSorting sorted_;
    QStringList unreadableNames_; // of the pupils missing from the table

    QLabel* classLabel_ = nullptr;
    PeriodChooser* chooser_ = nullptr;
    QTableView* tableView_ = nullptr;
    QListWidget* unreadableList_ = nullptr;
};

} // namespace progress
