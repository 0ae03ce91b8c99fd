#pragma once

#include <QRect>
#include <QString>

namespace ui {

// The program's message boxes. Windows ask through this seam so that a test answers
// instead of a pupil and never waits on a modal box.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with the text and an OK button; returns once it is closed.
    virtual void inform(const QString& text) = 0;
    // The same, placed so that the area (in screen coordinates) stays readable beside it.
    virtual void informBeside(const QString& text, const QRect& keepReadable) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};

// Modal message boxes; those that name no title of their own carry the program's title.
class MessageBoxDialogs final : public Dialogs {
public:
    explicit MessageBoxDialogs(QString programTitle);
    void inform(const QString& text) override;
    void informBeside(const QString& text, const QRect& keepReadable) override;
    bool askYesNo(const QString& title, const QString& text) override;

private:
    QString programTitle_;
};

} // namespace ui
