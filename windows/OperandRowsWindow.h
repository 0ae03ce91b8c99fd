#pragma once

#include "ui/ExerciseFrame.h"

namespace exercises {

// The frame of the windows whose rows read "Zahl1 RZ Zahl2 = Zahl3 imgJN": two operands around
// an operator label and one answer box per row (`Addiere`, `Multipliziere`).
class OperandRowsWindow : public ui::ExerciseFrame {
    Q_OBJECT
public:
    OperandRowsWindow(std::unique_ptr<drill::Exercise> exercise, const ui::WindowServices& services,
        const ui::FrameDescription& description, QWidget* parent = nullptr);

private:
    void layOutRow(int row);
};

} // namespace exercises
