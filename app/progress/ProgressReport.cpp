#include "app/progress/ProgressReport.h"

#include "ui/Labels.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>

namespace progress {

namespace {

constexpr double titlePointSize = 14;
constexpr double textPointSize = 9;
constexpr int headerLines = 4;
// The shape a chart is laid out in for the page: taller than on screen, as a page has the room.
constexpr QSizeF chartShape(720, 350);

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

    void text(const QString& text, const QFont& font)
    {
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        const QRectF area(0, place(metrics.lineSpacing()), width(), metrics.lineSpacing());
        painter_.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // A chart at the full width of the page, drawn as lines and text rather than as a picture.
    void chart(QChart& chart)
    {
        QGraphicsScene scene;
        scene.addItem(&chart);
        chart.resize(chartShape);
        const double height = width() * chartShape.height() / chartShape.width();
        scene.render(&painter_, QRectF(0, place(height), width(), height), QRectF(QPointF(0, 0), chartShape));
        scene.removeItem(&chart);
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

Report::Report() = default;
Report::Report(Report&&) noexcept = default;
Report::~Report() = default;

bool paintReport(QPagedPaintDevice& device, const Report& report)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PageWriter page(device, painter);
    const QFont text = ui::sansFont(textPointSize);
    page.text(report.title, ui::sansFont(titlePointSize, true));
    for (const QString& note : report.notes)
        page.text(note, text);
    page.skip(QFontMetricsF(text, &device).lineSpacing());
    for (const std::unique_ptr<QChart>& chart : report.charts)
        page.chart(*chart);
    page.skip(QFontMetricsF(text, &device).lineSpacing());
    page.tableRow(report.columns, ui::sansFont(textPointSize, true), headerLines);
    for (const QStringList& row : report.rows)
        page.tableRow(row, text, 1);
    return painter.end();
}

} // namespace progress
