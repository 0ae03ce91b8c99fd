/*
 * Sets up a read-only table view and, once it gains the focus, names the current cell to
 * accessibility clients. The constructor fixes every row at one height taken from the font and
 * sets a minimum height that holds four-line titles, eight rows, the frame and a scroll bar.
 * focusInEvent only schedules tellCurrentCell, which sends a Focus event for the current cell's
 * accessible child.
 */
#include "progress/CellReadingTableView.h"

#include "ui/Labels.h"
#include "ui/ScreenFit.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTimer>

namespace progress {

namespace {
constexpr double pointSize = 9;
constexpr int rowsShownAtLeast = 8;
// The titles wrap into this many lines at the most (see fitColumnsToTexts).
constexpr int titleLinesAtMost = 4;
} // namespace

CellReadingTableView::CellReadingTableView(
    const QString& name, const QString& accessibleName, QWidget* parent)
    : QTableView(parent)
{
    setObjectName(name);
    setAccessibleName(accessibleName);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setFont(ui::sansFont(pointSize));
    verticalHeader()->hide();
    QHeaderView* titles = horizontalHeader();
    titles->setFont(ui::sansFont(pointSize));
    // The titles wrap; QHeaderView takes the text flag among the alignment flags.
    titles->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // Rows are the font height plus 6, e.g. 15 gives 21; Fixed mode keeps every row at that, so
    // the minimum height below really holds eight rows.
    const int rowHeight = QFontMetrics(font()).height() + 6;
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Four line spacings plus 8, e.g. 15 gives 68; with rows of 21 the minimum is 68 + 168 + 2 ×
    // frame + scroll bar extent.
    const int titlesHeight = titleLinesAtMost * QFontMetrics(titles->font()).lineSpacing() + 8;
    setMinimumHeight(
        titlesHeight + rowsShownAtLeast * rowHeight + 2 * frameWidth() + ui::scrollBarExtent(this));
}

void CellReadingTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Deferred to the event loop, so the cell is named after the focus change itself has been
    // handled.
    QTimer::singleShot(0, this, [this] { tellCurrentCell(); });
}

void CellReadingTableView::tellCurrentCell()
{
    // By then the focus may have gone or no cell may be current; either way nothing is sent.
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    // Any step may give null (no interface, no table interface, no cell), and any null ends the
    // call without an event.
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell
        = cells ? cells->cellAt(currentIndex().row(), currentIndex().column()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focused);
}

} // namespace progress
