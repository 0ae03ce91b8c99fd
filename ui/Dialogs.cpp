#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include <utility>

namespace ui {

namespace {
// The box belongs to whichever window the pupil is looking at, so it opens above it.
QWidget* boxParent() { return QApplication::activeWindow(); }
} // namespace

MessageBoxDialogs::MessageBoxDialogs(QString programTitle)
    : programTitle_(std::move(programTitle))
{
}

void MessageBoxDialogs::inform(const QString& text)
{
    QMessageBox::information(boxParent(), programTitle_, text, QMessageBox::Ok);
}

// Below the area where the screen has room, above it otherwise, centred on it across.
void MessageBoxDialogs::informBeside(const QString& text, const QRect& keepReadable)
{
    constexpr int gap = 8;
    QMessageBox box(QMessageBox::Information, programTitle_, text, QMessageBox::Ok, boxParent());
    box.adjustSize();
    const QScreen* screen = box.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(keepReadable.topLeft(), box.size());
    const QSize size = box.frameGeometry().size().expandedTo(box.size());
    int top = keepReadable.bottom() + gap;
    if (top + size.height() > room.bottom())
        top = keepReadable.top() - gap - size.height();
    const int left = keepReadable.center().x() - size.width() / 2;
    box.move(std::clamp(left, room.left(), std::max(room.left(), room.right() - size.width())),
        std::clamp(top, room.top(), std::max(room.top(), room.bottom() - size.height())));
    box.exec();
}

bool MessageBoxDialogs::askYesNo(const QString& title, const QString& text)
{
    return QMessageBox::question(
               boxParent(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

} // namespace ui
