#pragma once

#include "drill/Exercise.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

namespace ui {

// A single-line answer box whose typed characters pass a hook before the box takes them,
// as character codes (8 backspace, 13 Enter, then the characters themselves).
// Keys without a character (arrows, Home, Delete) edit the box as usual. Pasted text passes the
// same hook character by character; where the hook changed it, the box's description says so.
class AnswerBox final : public QLineEdit {
    Q_OBJECT
public:
    using KeyHook = std::function<drill::KeyAction(char32_t code)>;

    explicit AnswerBox(QWidget* parent = nullptr);
    void setKeyHook(KeyHook hook) { hook_ = std::move(hook); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pasteThroughHook(const QString& pasted);

    KeyHook hook_;
};

// How a layout shapes an answer box: its font, where its text stands, and one width for its
// life that holds at least `width` pixels and each of the widest texts whole.
struct BoxStyle {
    double pointSize;
    int width = 0;
    QStringList widestTexts = {};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

void styleAnswerBox(AnswerBox* box, const BoxStyle& style);

} // namespace ui
