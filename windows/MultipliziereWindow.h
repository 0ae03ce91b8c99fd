#pragma once

#include "windows/OperandRowsWindow.h"

namespace exercises {

// "Multiplizieren und Dividieren": five rows "Zahl1 RZ Zahl2 = Zahl3 imgJN" and a fourth
// difficulty, "große Zahlen".
class MultipliziereWindow final : public OperandRowsWindow {
    Q_OBJECT
public:
    explicit MultipliziereWindow(const ui::WindowServices& services, QWidget* parent = nullptr);
};

} // namespace exercises
