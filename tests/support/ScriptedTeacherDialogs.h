#pragma once

#include "progress/TeacherDialogs.h"

#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QStringList>

namespace testing_support {

// The teacher's dialogs answered by the test: the files and folders it names, a printer that
// prints into a PDF.
class ScriptedTeacherDialogs final : public progress::TeacherDialogs {
public:
    QString chooseLog(QWidget*, const QString& folder) override
    {
        logFolders << folder;
        return logToOpen;
    }
    QString chooseClassFolder(QWidget*, const QString& folder) override
    {
        classFolders << folder;
        return classFolder;
    }
    QString chooseFileToSave(QWidget*, const QString& suggestedFile, progress::SavedFileKind kind) override
    {
        // Any kind other than Pdf is treated as CSV. The kind picks both the list that records the
        // suggestion and the preset path that is returned.
        const bool pdf = kind == progress::SavedFileKind::Pdf;
        (pdf ? suggestedPdfs : suggestedCsvs) << suggestedFile;
        return pdf ? pdfFile : csvFile;
    }
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        ++printDialogs;
        // An empty `printToFile` answers as a cancelled print dialog, so nothing gets printed.
        if (printToFile.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToFile);
        return true;
    }
    void inform(QWidget*, const QString& text) override { informed << text; }

    QString logToOpen; // empty: cancelled
    QString classFolder;
    QString pdfFile;
    QString csvFile;
    QString printToFile;
    QStringList logFolders;
    QStringList classFolders;
    QStringList suggestedPdfs;
    QStringList suggestedCsvs;
    int printDialogs = 0;
    QStringList informed;
};

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which `isA4LandscapePdf` then rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF on A4 paper turned sideways: 842 by 595 points.
inline bool isA4LandscapePdf(const QByteArray& bytes)
{
    // The media box is matched as literal text with six decimals: width 842 before height 595
    // means landscape, while portrait would read 595 then 842.
    return bytes.startsWith("%PDF-") && bytes.contains("/MediaBox [0 0 842.000000 595.000000]");
}

} // namespace testing_support
