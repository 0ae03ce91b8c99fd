#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace progress {

// The dialogs of the progress view's teacher functions. Tests answer in place of a teacher and
// never wait on a modal dialog.
class TeacherDialogs {
public:
    virtual ~TeacherDialogs() = default;
    // A score log to look at; empty when the teacher cancels.
    virtual QString chooseLog(QWidget* parent, const QString& folder) = 0;
    // Where to save the PDF; empty when the teacher cancels.
    virtual QString choosePdfFile(QWidget* parent, const QString& suggestedFile) = 0;
    // The system's print dialog on the printer; false when the teacher cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    virtual void inform(QWidget* parent, const QString& text) = 0;
};

// The toolkit's file and print dialogs.
class QtTeacherDialogs final : public TeacherDialogs {
public:
    QString chooseLog(QWidget* parent, const QString& folder) override;
    QString choosePdfFile(QWidget* parent, const QString& suggestedFile) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    void inform(QWidget* parent, const QString& text) override;
};

} // namespace progress
