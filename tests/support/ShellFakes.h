#pragma once

#include "ui/Dialogs.h"
#include "ui/Printer.h"

#include <QString>
#include <QStringList>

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
    bool askYesNo(const QString& title, const QString& text) override
    {
        asked.emplace_back(title, text);
        return answerYes;
    }

    QStringList informed;
    std::vector<std::pair<QString, QString>> asked; // title, text
    bool answerYes = true;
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

} // namespace testing_support
