#pragma once

#include <QFrame>

namespace ui {

// The white area `Picture1` with the bar `Zeitbalken` hanging from its top: its height shows
// the page time left, its colour the level. The bar's full height of 3300 twips is drawn to
// scale (15 twips to a pixel).
class TimeBar final : public QFrame {
    Q_OBJECT
public:
    explicit TimeBar(QWidget* parent = nullptr);
    // `timeLeft` is the share of the page time left, 1 for a full bar.
    void display(double timeLeft, int colourLevel);
    // On a screen too small for the full 3300 twips, the bar is drawn `pixels` high, to scale.
    void fitHeight(int pixels);
    // The part of the page time left, in whole percent, as screen readers announce it.
    int percentLeft() const { return percentLeft_; }

private:
    QWidget* bar_;
    double timeLeft_ = 1;
    int colourLevel_ = 1;
    int percentLeft_ = 100;
};

int twipsToPixels(double twips);

} // namespace ui
