#pragma once

#include <QWidget>

namespace ui {

// Says a few words through the screen reader at once, wherever the focus is: a verdict, a new
// level, the end of a round, the time left. It takes no room and draws nothing.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    void say(const QString& words);
    // The words said last, for tests; empty before the first.
    const QString& lastSaid() const { return lastSaid_; }

private:
    QWidget* notice_; // shown anew for every announcement, named by its words
    QString lastSaid_;
};

} // namespace ui
