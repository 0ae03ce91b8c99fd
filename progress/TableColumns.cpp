#include "progress/TableColumns.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace progress {

namespace {
// Room on either side of a cell's text, as the table's style draws it.
constexpr int cellPadding = 14;
constexpr int headerPadding = 8;
// A long title is given the width to wrap into this many lines at most.
constexpr int titleLines = 3;
} // namespace

void fitColumnsToTexts(QTableView& view)
{
    const QAbstractItemModel* model = view.model();
    QHeaderView* header = view.horizontalHeader();
    const QFontMetrics cells(view.font());
    const QFontMetrics titles(header->font());
    // A table that sorts draws its mark beside the sorted column's title.
    const QStyle* style = header->style();
    const int markRoom = view.isSortingEnabled()
        ? style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header)
            + 6 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)
        : 0;
    int headerHeight = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        int width = titles.horizontalAdvance(title) / titleLines;
        for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, titles.horizontalAdvance(word));
        width += markRoom;
        for (int row = 0; row < model->rowCount(); ++row)
            width = std::max(width, cells.horizontalAdvance(model->index(row, column).data().toString()));
        width += cellPadding;
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, width);
        const QRect wrapped = titles.boundingRect(
            QRect(0, 0, width - headerPadding - markRoom, 0), Qt::AlignCenter | Qt::TextWordWrap, title);
        headerHeight = std::max(headerHeight, wrapped.height());
    }
    header->setFixedHeight(headerHeight + headerPadding);
}

} // namespace progress
