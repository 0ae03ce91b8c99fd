#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QChart;
class QPagedPaintDevice;

namespace progress {

// What the teacher saves or prints of the exercise shown: a heading, a few notes, the charts and
// the rows of the table.
struct Report {
    Report();
    Report(Report&&) noexcept;
    ~Report();

    QString title;
    QStringList notes;
    std::vector<std::unique_ptr<QChart>> charts; // laid out anew for the page
    QStringList columns;
    std::vector<QStringList> rows;
};

// Paints the report on the device's pages, top to bottom, in vector form, so that it prints
// sharp. False when the device cannot be painted on (a file that cannot be written).
bool paintReport(QPagedPaintDevice& device, const Report& report);

} // namespace progress
