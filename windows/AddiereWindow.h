#pragma once

#include "windows/OperandRowsWindow.h"

namespace exercises {

// "Addieren und Subtrahieren": five rows "Zahl1 RZ Zahl2 = Zahl3 imgJN".
class AddiereWindow final : public OperandRowsWindow {
    Q_OBJECT
public:
    explicit AddiereWindow(const ui::WindowServices& services, QWidget* parent = nullptr);
};

} // namespace exercises
