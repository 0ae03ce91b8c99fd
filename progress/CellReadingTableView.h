#pragma once

#include <QTableView>

namespace progress {

// A table that, on taking the focus, tells screen readers which cell is current, so that they
// read it with its column's title; Qt tells them only of the table.
class CellReadingTableView final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void tellCurrentCell();
};

} // namespace progress
