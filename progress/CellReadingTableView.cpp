#include "progress/CellReadingTableView.h"

#include <QAccessible>
#include <QTimer>

namespace progress {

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
}

void CellReadingTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    QTimer::singleShot(0, this, [this] { tellCurrentCell(); });
}

void CellReadingTableView::tellCurrentCell()
{
    if (!hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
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
