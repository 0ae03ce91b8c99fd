#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QChart;
class QPagedPaintDevice;
class QWidget;

namespace progress {

class TeacherDialogs;

// A part of a report: a heading, charts and a table, on pages of its own.
struct ReportSection {
    ReportSection();
    ReportSection(ReportSection&&) noexcept;
    ReportSection& operator=(ReportSection&&) noexcept;
    ~ReportSection();

    QString heading;
    std::vector<std::unique_ptr<QChart>> charts; // laid out anew for the page
    QStringList columns;
    std::vector<QStringList> rows;
};

// What the teacher saves or prints: a title (the pupil or the class), a few notes (the period,
// the date, the file) and the sections.
struct Report {
    QString title;
    QStringList notes;
    std::vector<ReportSection> sections;
};

// Paints the report on the device's pages, top to bottom, in vector form, so that it prints
// sharp. False when the device cannot be painted on (a file that cannot be written).
bool paintReport(QPagedPaintDevice& device, const Report& report);

// The teacher's views put reports on paper this way only: A4 landscape, in a PDF or on a
// printer the teacher chooses. Failures are told through the dialogs.
void saveReportAsPdf(const Report& report, const QString& file, TeacherDialogs& dialogs, QWidget* parent);
void printReport(const Report& report, TeacherDialogs& dialogs, QWidget* parent);

} // namespace progress
