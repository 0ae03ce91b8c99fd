#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;

namespace ui {

// A printer as the printing command uses it: lines of text, one font at a time, top to bottom.
class Printer {
public:
    virtual ~Printer() = default;
    // Whether there is a printer to send a document to.
    virtual bool available() const = 0;
    virtual void begin() = 0;
    virtual void setFont(const QString& family, double pointSize, bool bold) = 0;
    virtual void printLine(const QString& text) = 0;
    // Ends the document, which sends it to the printer.
    virtual void end() = 0;
};

// Prints on the system's default printer, or into a PDF file in its place.
class QtPrinter final : public Printer {
public:
    QtPrinter();
    explicit QtPrinter(QString pdfPath);
    ~QtPrinter() override;

    bool available() const override;
    void begin() override;
    void setFont(const QString& family, double pointSize, bool bold) override;
    void printLine(const QString& text) override;
    void end() override;

private:
    std::unique_ptr<QPrinter> makeDevice() const;

    QString pdfPath_; // empty for the default printer
    std::unique_ptr<QPrinter> device_;
    QPainter painter_;
    QFont font_;
    double nextTop_ = 0;
};

} // namespace ui
