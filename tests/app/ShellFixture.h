#pragma once

#include "FakeShell.h"
#include "NamedChild.h"
#include "NumberedRecords.h"
#include "ui/PictureArea.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Runs each test in a fresh working directory of its own, so the settings file and the
// score log never land anywhere else; the data folder for drive-letter directories is in it too.
class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory() { QDir::setCurrent(folder.path()); }
    ~TemporaryWorkingDirectory() { QDir::setCurrent(previous); }
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    QString filePath(const QString& name) const { return folder.filePath(name); }
    std::filesystem::path path(const QString& name) const { return filePath(name).toStdString(); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir(folder.path()).mkpath(QFileInfo(filePath(name)).path());
        QFile file(filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString previous = QDir::currentPath();
    QTemporaryDir folder;
};

// A main window over fake dialogs, printer and program end, in its own working directory.
class ShellTest : public ::testing::Test, protected FakeShell {
protected:
    ~ShellTest() override { window.reset(); }

    app::Hauptseite& startWindow()
    {
        window = startMainWindow(work.filePath(QStringLiteral("appdata")), [this] { ++programEnds; });
        return *window;
    }

    template <typename Child> Child* child(const QString& name) const
    {
        return testing_support::namedChild<Child>(*window, name);
    }
    QAction* action(const QString& name) const { return child<QAction>(name); }
    ui::PictureArea* picture(const QString& name) const { return child<ui::PictureArea>(name); }
    QStringList viewerLines() const { return picture(QStringLiteral("picErgebnis"))->printedTexts(); }

    // The log the default settings file names.
    std::filesystem::path defaultLog() const
    {
        return work.path(QStringLiteral("appdata/c/programme/score.txt"));
    }

    TemporaryWorkingDirectory work;
    int programEnds = 0;
    std::unique_ptr<app::Hauptseite> window;
};

inline QStringList numberedTexts(int first, int last)
{
    QStringList texts;
    for (int index = first; index <= last; ++index)
        texts << QStringLiteral("Runde %1").arg(index);
    return texts;
}

} // namespace testing_support
