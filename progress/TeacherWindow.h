#pragma once

#include "progress/ProgressReport.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;

namespace progress {

class TeacherDialogs;

// What the teacher's windows share: the look, a content that scrolls where the screen is too
// small for it, Escape to close, and saving or printing what they show, through the one dialog
// seam and the one print path.
class TeacherWindow : public QWidget {
    Q_OBJECT
public:
    // The table as shown in a CSV file; the report in a PDF on A4 landscape pages. A file that
    // cannot be written is told of.
    void saveCsv(const QString& file);
    void savePdf(const QString& file);
    // What a PDF and the printer get.
    virtual Report report() const = 0;

protected:
    TeacherWindow(const QString& name, TeacherDialogs& dialogs, QDate today, QWidget* parent);

    // The window's content, at `preferred` size or the screen's where that is smaller; it can be
    // made as small as the content allows, and where the screen is smaller still, the content
    // scrolls, following the focus.
    void setContent(QWidget* content, QSize preferred);

    // A button of the window's own, before those it shares with the other teacher's windows.
    struct Button {
        QString name;
        QString caption;
        std::function<void()> action;
    };
    // The window's row of buttons: its own, then saving as CSV and as PDF and printing, and at
    // the far end closing the window.
    QWidget* buildButtonRow(const std::vector<Button>& own);
    // The buttons that save or print, for a window to disable while there is nothing to save.
    const std::vector<QPushButton*>& exportButtons() const { return exportButtons_; }

    // The table as shown, its header first.
    virtual std::vector<QStringList> tableAsShown() const = 0;
    // What the saved files are named after: "Verlauf Anna", "Klassenübersicht Klasse 7b".
    virtual QString exportTitle() const = 0;

    void chooseAndSaveCsv();
    void chooseAndSavePdf();
    void print();
    void keyPressEvent(QKeyEvent* event) override;

    TeacherDialogs& dialogs() const { return dialogs_; }
    QDate today() const { return today_; }

private:
    TeacherDialogs& dialogs_;
    QDate today_;
    std::vector<QPushButton*> exportButtons_;
};

} // namespace progress
