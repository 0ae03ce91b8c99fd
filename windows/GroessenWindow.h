#pragma once

#include "ui/ExerciseFrame.h"

#include <array>
#include <vector>

class QFrame;
class QGridLayout;
class QStackedLayout;

namespace exercises {

// "Größen umwandeln": five single-conversion rows "Zahl1 E1 = Zahl3 E2" and, over the same
// area, the frame `frmZeiten` with five rows of a quantity in two units. A round shows the rows
// of its variant; between rounds the last page stays as it was.
class GroessenWindow final : public ui::ExerciseFrame {
    Q_OBJECT
public:
    explicit GroessenWindow(const ui::WindowServices& services, QWidget* parent = nullptr);

protected:
    void showOwnControls(const drill::WindowView& view) override;

private:
    enum class RowLayout { SingleConversions, Frame };

    QWidget* buildSingleRows();
    QFrame* buildFrameRows();
    QWidget* buildMarks();
    void layOutSingleRow(QGridLayout* grid, int row);
    void layOutFrameRow(QGridLayout* grid, int row);
    void alignRows(const std::vector<QGridLayout*>& grids);
    void showRows(RowLayout layout);

    QStackedLayout* rowsArea_ = nullptr;
    QWidget* singleRows_ = nullptr;
    QFrame* frameRows_ = nullptr;
    RowLayout shown_ = RowLayout::SingleConversions;
    std::array<std::vector<ui::ReadingPart>, drill::rowsPerPage> singleReadings_;
    std::array<std::vector<ui::ReadingPart>, drill::rowsPerPage> frameReadings_;
};

} // namespace exercises
