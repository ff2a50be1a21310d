/*
 * Draws lines of text through a QPainter onto a QPrinter, or into a PDF file when an output file
 * is set. Begin opens both, and the first print opens them too if Begin was not called. PrintPart
 * draws at the pen and moves it right, while Print and NewLine move it to the start of the next
 * line. StartLine breaks the page at the first part of a line that would not fit. EndDoc closes
 * the painter and drops both, so the next print opens a fresh document whose page count starts at
 * 1.
 */
#include "platform/qt/QtPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt/QtText.h"

namespace lumora {

QtPrinter::QtPrinter() : font_(QStringLiteral("Arial"), 10) {}

QtPrinter::~QtPrinter() { EndDoc(); }

bool QtPrinter::Begin(std::string* error) {
  // While a document is open it is kept as is, so copies and an output file set since then only
  // take effect in the next document.
  if (painter_) return true;
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!outputFile_.isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(outputFile_);
  } else if (QPrinterInfo::availablePrinters().isEmpty()) {
    printer_.reset();
    if (error) *error = "No printer is installed";
    return false;
  }
  printer_->setCopyCount(copies_);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    printer_.reset();
    if (error) *error = "The printer could not be opened";
    return false;
  }
  painter_->setFont(font_);
  x_ = 0;
  y_ = 0;
  pages_ = 1;
  return true;
}

void QtPrinter::SetFont(const std::string& name, double size, bool underline) {
  if (!name.empty()) font_.setFamily(ToQ(name));
  if (size > 0) font_.setPointSizeF(size);
  font_.setUnderline(underline);
  if (painter_) painter_->setFont(font_);
}

// A classic print object starts its document with the first output.
bool QtPrinter::EnsureStarted() { return painter_ || Begin(); }

double QtPrinter::LineHeight() const { return QFontMetricsF(font_, printer_.get()).lineSpacing(); }

// A line that would run past the bottom of the page starts a new page; the
// page is only begun when there is something to put on it.
void QtPrinter::StartLine() {
  const double pageHeight = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  // The y_ > 0 test means the first line of a page is always drawn, even one taller than the page,
  // so such a line cannot start page after page.
  if (y_ > 0 && y_ + LineHeight() > pageHeight) {
    printer_->newPage();
    ++pages_;
    y_ = 0;
  }
}

void QtPrinter::PrintPart(const std::string& text) {
  if (!EnsureStarted()) return;
  if (x_ == 0) StartLine();
  const QFontMetricsF metrics(font_, printer_.get());
  const QString q = ToQ(text);
  painter_->drawText(QPointF(x_, y_ + metrics.ascent()), q);
  x_ += metrics.horizontalAdvance(q);
}

void QtPrinter::Print(const std::string& text) {
  PrintPart(text);
  if (!painter_) return;
  x_ = 0;
  y_ += LineHeight();
}

void QtPrinter::NewLine() {
  if (!EnsureStarted()) return;
  x_ = 0;
  y_ += LineHeight();
}

void QtPrinter::EndDoc() {
  if (!painter_) return;
  painter_->end();
  painter_.reset();
  printer_.reset();
}

}  // namespace lumora
