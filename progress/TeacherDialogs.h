#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace progress {

// What a file saved by the teacher's views holds.
enum class SavedFileKind { Pdf, Csv };

// The dialogs of the teacher's views. Tests answer in place of a teacher and never wait on a
// modal dialog.
class TeacherDialogs {
public:
    virtual ~TeacherDialogs() = default;
    // A score log to look at; empty when the teacher cancels.
    virtual QString chooseLog(QWidget* parent, const QString& folder) = 0;
    // A class folder, whose subfolders are the pupils'; empty when the teacher cancels.
    virtual QString chooseClassFolder(QWidget* parent, const QString& folder) = 0;
    // Where to save; empty when the teacher cancels.
    virtual QString chooseFileToSave(QWidget* parent, const QString& suggestedFile, SavedFileKind kind) = 0;
    // The system's print dialog on the printer; false when the teacher cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual void inform(QWidget* parent, const QString& text) = 0;
};

// The toolkit's file and print dialogs.
class QtTeacherDialogs final : public TeacherDialogs {
public:
    QString chooseLog(QWidget* parent, const QString& folder) override;
    QString chooseClassFolder(QWidget* parent, const QString& folder) override;
    QString chooseFileToSave(QWidget* parent, const QString& suggestedFile, SavedFileKind kind) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void inform(QWidget* parent, const QString& text) override;
};

} // namespace progress
