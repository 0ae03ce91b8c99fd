/*
 * Writes text lines top to bottom onto a QPrinter that begin creates afresh, for either the
 * default printer or a PDF file, through a painter open from begin to end. printLine moves down by
 * the font's line spacing and starts a new page when the next line would pass the paint height.
 * Outside begin and end, nothing prints.
 */
#include "ui/Printer.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace ui {

QtPrinter::QtPrinter() = default;

QtPrinter::QtPrinter(QString pdfPath)
    : pdfPath_(std::move(pdfPath))
{
}

QtPrinter::~QtPrinter()
{
    // A document left open is still ended, and so sent, when the printer is destroyed.
    if (painter_.isActive())
        end();
}

bool QtPrinter::available() const
{
    // Asked only when printing: looking for printers wakes the print system, which start-up never needs.
    return !pdfPath_.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

std::unique_ptr<QPrinter> QtPrinter::makeDevice() const
{
    if (pdfPath_.isEmpty())
        return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(pdfPath_);
    return device;
}

void QtPrinter::begin()
{
    device_ = makeDevice();
    nextTop_ = 0;
    // If the painter fails to start, every later printLine returns without drawing.
    if (painter_.begin(device_.get()))
        painter_.setFont(font_);
}

void QtPrinter::setFont(const QString& family, double pointSize, bool bold)
{
    font_ = QFont(family);
    font_.setPointSizeF(pointSize);
    font_.setBold(bold);
    if (painter_.isActive())
        painter_.setFont(font_);
}

void QtPrinter::printLine(const QString& text)
{
    if (!painter_.isActive())
        return;
    const QFontMetricsF metrics(font_, device_.get());
    const double pageHeight = device_->pageLayout().paintRectPixels(device_->resolution()).height();
    // Requiring nextTop_ > 0 means the first line of a page is always drawn, so a line taller than
    // a page cannot start endless empty pages.
    if (nextTop_ > 0 && nextTop_ + metrics.height() > pageHeight) {
        device_->newPage();
        nextTop_ = 0;
    }
    painter_.drawText(QPointF(0, nextTop_ + metrics.ascent()), text);
    nextTop_ += metrics.lineSpacing();
}

void QtPrinter::end()
{
    if (painter_.isActive())
        painter_.end();
    device_.reset();
}

} // namespace ui
