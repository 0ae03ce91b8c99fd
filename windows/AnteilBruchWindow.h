#pragma once

#include "windows/ShareRowsWindow.h"

namespace exercises {

// "Anteil als Bruch": fraction, whole or part of "n/d von G ergibt T".
class AnteilBruchWindow final : public ShareRowsWindow {
    Q_OBJECT
public:
    explicit AnteilBruchWindow(const ui::WindowServices& services, QWidget* parent = nullptr);
};

} // namespace exercises
