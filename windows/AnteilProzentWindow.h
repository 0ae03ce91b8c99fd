#pragma once

#include "windows/ShareRowsWindow.h"

namespace exercises {

// "Anteile in Prozent": percentage, base value or part of "p % von G ergibt T".
class AnteilProzentWindow final : public ShareRowsWindow {
    Q_OBJECT
public:
    explicit AnteilProzentWindow(const ui::WindowServices& services, QWidget* parent = nullptr);
};

} // namespace exercises
