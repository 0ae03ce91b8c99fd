#pragma once

#include "drill/RoundEngine.h"

#include <QFrame>

namespace ui {

// The white area `Picture1` with the bar `Zeitbalken` hanging from its top; the bar's
// full height of 3300 twips is drawn to scale (15 twips to a pixel).
class TimeBar final : public QFrame {
    Q_OBJECT
public:
    explicit TimeBar(QWidget* parent = nullptr);
    void display(float heightInTwips, drill::Rgb colour);
    // The part of the page time left, in whole percent, as screen readers announce it.
    int percentLeft() const { return percentLeft_; }

private:
    QWidget* bar_;
    int percentLeft_ = 100;
};

int twipsToPixels(double twips);

} // namespace ui
