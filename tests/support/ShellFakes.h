#pragma once

#include "app/ProgressModule.h"
#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

// Message boxes answered by the test: each text is kept, Yes/No comes from `answerYes`.
class ScriptedDialogs final : public ui::Dialogs {
public:
    void inform(const QString& text) override
    {
        informed << text;
        if (onInform)
            onInform(text);
    }
    void informBeside(const QString& text, const QRect& keepReadable) override
    {
        keptReadable = keepReadable;
        inform(text);
    }
    bool askYesNo(const QString& title, const QString& text) override
    {
        asked.emplace_back(title, text);
        return answerYes;
    }

    QStringList informed;
    std::vector<std::pair<QString, QString>> asked; // title, text
    bool answerYes = true;
    QRect keptReadable; // what the last box placed beside its area had to leave readable
    // Runs while an information box would be open, to look at the windows behind it.
    std::function<void(const QString&)> onInform;
};

// A printer that keeps every printed line with the font it was printed in.
class RecordingPrinter final : public ui::Printer {
public:
    struct Line {
        QString text;
        QString family;
        double pointSize = 0;
        bool bold = false;
    };

    bool available() const override { return installed; }
    void begin() override { ++documentsBegun; }
    void setFont(const QString& fontFamily, double fontSize, bool fontBold) override
    {
        family = fontFamily;
        pointSize = fontSize;
        bold = fontBold;
    }
    void printLine(const QString& text) override { lines.push_back({ text, family, pointSize, bold }); }
    void end() override { ++documentsEnded; }

    QStringList texts() const
    {
        QStringList result;
        for (const Line& line : lines)
            result << line.text;
        return result;
    }

    bool installed = true;
    int documentsBegun = 0;
    int documentsEnded = 0;
    std::vector<Line> lines;

private:
    QString family;
    double pointSize = 0;
    bool bold = false;
};

// Progress views without the chart module: a bare window named as the real one, or none at all
// as when the module is missing.
class FakeProgressViews final : public app::ProgressViews {
public:
    bool available() override { return moduleThere; }
    QWidget* open(const std::filesystem::path& log, QWidget* parent) override
    {
        openedOn.push_back(log);
        return moduleThere ? bareWindow(QStringLiteral("Verlauf"), parent) : nullptr;
    }
    QWidget* openClassOverview(const std::filesystem::path& log, QWidget* parent) override
    {
        classOpenedFrom.push_back(log);
        return moduleThere && classChosen ? bareWindow(QStringLiteral("Klassenübersicht"), parent) : nullptr;
    }

    bool moduleThere = true;
    bool classChosen = true; // false: the teacher cancels the choice of the class folder
    std::vector<std::filesystem::path> classOpenedFrom;
    std::vector<std::filesystem::path> openedOn;
    QPointer<QWidget> view;

private:
    QWidget* bareWindow(const QString& name, QWidget* parent)
    {
        view = new QWidget(parent, Qt::Window);
        view->setObjectName(name);
        view->setAttribute(Qt::WA_DeleteOnClose);
        return view;
    }
};

} // namespace testing_support
