#pragma once

#include "ui/ExerciseFrame.h"

namespace exercises {

// "Bruch / Dezimalzahl / Prozent": write each row's share as fraction, decimal and percentage.
// Inside the frame `frmZeiten` every row holds numerator `Zahl3_(i+5)` over denominator
// `Zahl3_(i+10)`, "  =", the decimal `Zahl3_i`, "  =", the percentage `Zahl3_(i+15)`, " %",
// a further "  %", the hint `Label2_i` and the row's mark.
class BruchDezWindow final : public ui::ExerciseFrame {
    Q_OBJECT
public:
    explicit BruchDezWindow(const ui::WindowServices& services, QWidget* parent = nullptr);

private:
    void layOutRow(QGridLayout* grid, int row);
};

} // namespace exercises
