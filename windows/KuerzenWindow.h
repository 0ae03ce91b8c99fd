#pragma once

#include "windows/FractionGridWindow.h"

namespace exercises {

// "Kürzen / Erweitern": reduce or expand each row's fraction to the given denominator.
class KuerzenWindow final : public FractionGridWindow {
    Q_OBJECT
public:
    explicit KuerzenWindow(const ui::WindowServices& services, QWidget* parent = nullptr);
};

} // namespace exercises
