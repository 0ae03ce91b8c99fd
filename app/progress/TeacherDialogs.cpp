/*
 * Implements the teacher dialogs with the toolkit's modal file, print and message dialogs. Each
 * call blocks until the dialog closes and reports a cancel as an empty string or false.
 */
#include "app/progress/TeacherDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace progress {

QString QtTeacherDialogs::chooseLog(QWidget* parent, const QString& folder)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Andere Datei öffnen"), folder,
        QStringLiteral("Leistungsdateien (*.txt);;Alle Dateien (*)"));
}

QString QtTeacherDialogs::choosePdfFile(QWidget* parent, const QString& suggestedFile)
{
    // A dialog object rather than the static save helper, so that a default suffix can be set: a
    // typed "bericht" comes back as "bericht.pdf".
    QFileDialog dialog(
        parent, QStringLiteral("Als PDF speichern"), suggestedFile, QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Also rejects an accepted dialog with no selection, so constFirst is never reached on an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtTeacherDialogs::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

void QtTeacherDialogs::inform(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QStringLiteral("Verlauf"), text, QMessageBox::Ok);
}

} // namespace progress
