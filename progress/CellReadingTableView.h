#pragma once

#include <QTableView>

namespace progress {

// A table of the teacher's windows, to be read and not edited: a row is chosen whole, Tab leaves
// the table and the arrows move within it, the titles wrap and there is room for eight rows
// however small the window is made. On taking the focus it tells screen readers which cell is
// current, so that they read it with its column's title; Qt tells them only of the table.
class CellReadingTableView final : public QTableView {
    Q_OBJECT
public:
    CellReadingTableView(const QString& name, const QString& accessibleName, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void tellCurrentCell();
};

} // namespace progress
