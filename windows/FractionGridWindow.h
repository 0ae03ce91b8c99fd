#pragma once

#include "ui/ExerciseFrame.h"

namespace exercises {

// The layout `kuerzen` and `GemZahl` share: inside the frame `frmZeiten`, five rows of
// whole number, fraction, "  =", fraction, the hidden "Kürzen!" and the row's mark, built
// from the 25 boxes `Zahl3_0` .. `Zahl3_24` (box k in row k mod 5, group k div 5).
class FractionGridWindow : public ui::ExerciseFrame {
    Q_OBJECT
public:
    enum class WholeNumbers { Shown, Hidden };

protected:
    FractionGridWindow(std::unique_ptr<drill::Exercise> exercise, const ui::WindowServices& services,
        const ui::FrameDescription& description, WholeNumbers wholeNumbers, QWidget* parent);

private:
    void layOutRow(QGridLayout* grid, int row);
};

} // namespace exercises
