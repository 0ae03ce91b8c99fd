#include "progress/ProgressReport.h"

#include "progress/ProgressCharts.h"
#include "progress/TeacherDialogs.h"
#include "ui/Labels.h"
#include "ui/ProgramName.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace progress {

namespace {

constexpr double reportTitlePointSize = 14;
constexpr double reportHeadingPointSize = 12;
constexpr double reportTextPointSize = 9;
constexpr int headerLines = 4;
// The shape a chart is laid out in for the page: two fit on a landscape page above each other.
constexpr QSizeF chartShape(1000, 300);
const QMarginsF pageMargins(12, 12, 12, 12); // millimetres

void setUpPage(QPagedPaintDevice& device)
{
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, pageMargins, QPageLayout::Millimeter));
}

// Paints from the top of the page down and begins a new page when the next piece does not fit.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter)
        : device_(device)
        , painter_(painter)
    {
    }

    double width() const { return device_.width(); }

    // The top of a piece of the given height, on a new page when this one is too full.
    double place(double height)
    {
        if (top_ > 0 && top_ + height > device_.height()) {
            device_.newPage();
            top_ = 0;
        }
        const double top = top_;
        top_ += height;
        return top;
    }

    void skip(double height) { top_ += height; }

    void newPage()
    {
        if (top_ > 0)
            device_.newPage();
        top_ = 0;
    }

    void text(const QString& text, const QFont& font)
    {
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        const QRectF area(0, place(metrics.lineSpacing()), width(), metrics.lineSpacing());
        painter_.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // The charts of a section at the full width of the page, drawn as lines and text rather
    // than as pictures, with their plots aligned.
    void charts(const std::vector<std::unique_ptr<QChart>>& charts)
    {
        QGraphicsScene scene;
        double below = 0; // one below the other, so that each renders alone
        for (const std::unique_ptr<QChart>& chart : charts) {
            scene.addItem(chart.get());
            chart->setPos(0, below);
            chart->resize(chartShape);
            below += chartShape.height() * 2;
        }
        if (charts.size() == 2)
            alignPlotAreas(*charts[0], *charts[1]);
        const double height = width() * chartShape.height() / chartShape.width();
        for (const std::unique_ptr<QChart>& chart : charts) {
            const QRectF shape(chart->pos(), chartShape);
            scene.render(&painter_, QRectF(0, place(height), width(), height), shape);
        }
        for (const std::unique_ptr<QChart>& chart : charts)
            scene.removeItem(chart.get());
    }

    void tableRow(const QStringList& cells, const QFont& font, int lines)
    {
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        const double height = metrics.lineSpacing() * lines + metrics.height() * 0.5;
        const double top = place(height);
        const double cellWidth = width() / std::max<qsizetype>(1, cells.size());
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QRectF cell(static_cast<double>(column) * cellWidth, top, cellWidth, height);
            painter_.drawText(
                cell.adjusted(metrics.averageCharWidth() / 2, 0, -metrics.averageCharWidth() / 2, 0),
                Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, cells[column]);
        }
        painter_.drawLine(QPointF(0, top + height), QPointF(width(), top + height));
    }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    double top_ = 0;
};

} // namespace

ReportSection::ReportSection() = default;
ReportSection::ReportSection(ReportSection&&) noexcept = default;
ReportSection& ReportSection::operator=(ReportSection&&) noexcept = default;
ReportSection::~ReportSection() = default;

bool paintReport(QPagedPaintDevice& device, const Report& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter page(device, painter);
    const QFont text = ui::sansFont(reportTextPointSize);
    const double blankLine = QFontMetricsF(text, &device).lineSpacing();
    page.text(report.title, ui::sansFont(reportTitlePointSize, true));
    for (const QString& note : report.notes)
        page.text(note, text);
    for (std::size_t index = 0; index < report.sections.size(); ++index) {
        const ReportSection& section = report.sections[index];
        // An exercise's charts begin a page of their own, so that they stand together.
        if (index > 0 && !section.charts.empty())
            page.newPage();
        page.skip(blankLine);
        if (!section.heading.isEmpty())
            page.text(section.heading, ui::sansFont(reportHeadingPointSize, true));
        page.charts(section.charts);
        if (section.columns.isEmpty())
            continue;
        page.skip(blankLine);
        page.tableRow(section.columns, ui::sansFont(reportTextPointSize, true), headerLines);
        for (const QStringList& row : section.rows)
            page.tableRow(row, text, 1);
    }
    return painter.end();
}

void saveReportAsPdf(const Report& report, const QString& file, TeacherDialogs& dialogs, QWidget* parent)
{
    QPdfWriter writer(file);
    setUpPage(writer);
    writer.setTitle(report.title);
    writer.setCreator(ui::programName());
    if (!paintReport(writer, report))
        dialogs.inform(parent, QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(file));
}

void printReport(const Report& report, TeacherDialogs& dialogs, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPage(printer);
    printer.setDocName(report.title);
    if (dialogs.choosePrinter(parent, printer) && !paintReport(printer, report))
        dialogs.inform(parent, QStringLiteral("Der Bericht kann nicht gedruckt werden."));
}

} // namespace progress
