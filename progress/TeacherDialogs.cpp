/*
 * Implements the teacher's dialogs with Qt's file, print and message dialogs. Each one is modal
 * and returns what the teacher chose, or an empty string or false when the teacher cancels.
 */
#include "progress/TeacherDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace progress {

QString QtTeacherDialogs::chooseLog(QWidget* parent, const QString& folder)
{
    // The filter offers score logs as .txt first, with all files as the second choice.
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Andere Datei öffnen"), folder,
        QStringLiteral("Leistungsdateien (*.txt);;Alle Dateien (*)"));
}

QString QtTeacherDialogs::chooseClassFolder(QWidget* parent, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Klasse öffnen"), folder);
}

QString QtTeacherDialogs::chooseFileToSave(QWidget* parent, const QString& suggestedFile, SavedFileKind kind)
{
    const bool pdf = kind == SavedFileKind::Pdf;
    // An own QFileDialog object is used instead of the static call so that a default suffix can be
    // set: a name typed without an ending gets ".pdf" or ".csv".
    QFileDialog dialog(parent,
        pdf ? QStringLiteral("Als PDF speichern") : QStringLiteral("Als CSV speichern"), suggestedFile,
        pdf ? QStringLiteral("PDF-Dateien (*.pdf)") : QStringLiteral("CSV-Dateien (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("csv"));
    // A cancel and an accept with no file both give an empty string, which callers treat as a
    // cancel.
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
    // The message is titled after the parent window, for example "Verlauf"; without a parent the
    // title is empty.
    QMessageBox::information(parent, parent ? parent->windowTitle() : QString(), text, QMessageBox::Ok);
}

} // namespace progress
