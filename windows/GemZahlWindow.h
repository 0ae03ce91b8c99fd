#pragma once

#include "windows/FractionGridWindow.h"

namespace exercises {

// "Gemischte Zahlen": turn mixed numbers into improper fractions and back.
class GemZahlWindow final : public FractionGridWindow {
    Q_OBJECT
public:
    explicit GemZahlWindow(const ui::WindowServices& services, QWidget* parent = nullptr);
};

} // namespace exercises
