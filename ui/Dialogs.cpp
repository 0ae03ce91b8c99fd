#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>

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

bool MessageBoxDialogs::askYesNo(const QString& title, const QString& text)
{
    return QMessageBox::question(
               boxParent(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

} // namespace ui
