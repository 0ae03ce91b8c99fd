#pragma once

#include <QPushButton>

namespace ui {

// A command button that Enter presses as well as Space, as buttons do on the platform the
// program comes from, and that shows plainly when it has the focus.
class KeyButton final : public QPushButton {
    Q_OBJECT
public:
    explicit KeyButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
