#pragma once

#include "ui/ExerciseFrame.h"

namespace exercises {

// The layout `AnteilProzent` and `AnteilBruch` share: the headings `L1_0` .. `L4_0` over four
// columns and, inside the frame `frmZeiten`, five rows of share, whole, "ergibt" (`Label1` ..
// `Label5`) and part in the 20 boxes `Zahl3_0` .. `Zahl3_19` (box k in row k mod 5, column
// k div 5), then the row's mark.
class ShareRowsWindow : public ui::ExerciseFrame {
    Q_OBJECT
public:
    // A percentage box beside its fixed "% von" box, or a numerator box over a denominator
    // box followed by "von" (`Label6` .. `Label10`) and a hint label `lbl_r` after the part.
    enum class ShareShape { Percent, Fraction };

protected:
    ShareRowsWindow(std::unique_ptr<drill::Exercise> exercise, const ui::WindowServices& services,
        const ui::FrameDescription& description, ShareShape shape, QWidget* parent);

private:
    void layOutHeadings(QGridLayout* grid, ShareShape shape);
    void layOutPercentRow(QGridLayout* grid, int row);
    void layOutFractionRow(QGridLayout* grid, int row);
    QWidget* layOutWholeAndPart(QGridLayout* grid, int row, const QStringList& widestTexts);
};

} // namespace exercises
