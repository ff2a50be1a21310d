#pragma once

#include <memory>
#include <string>

#include <QFont>
#include <QString>

#include "platform/Printer.h"

class QPainter;
class QPrinter;

namespace lumora {

// Lines of text on the system printer, or into a PDF file when an output file
// is set. Each line advances the pen by the line height of the font in force;
// a line that no longer fits starts a new page.
class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  // A host path: the next document goes into this PDF file instead of the
  // printer. Empty prints on the printer again.
  void SetOutputFile(const QString& hostPath) { outputFile_ = hostPath; }

  bool Begin(std::string* error = nullptr) override;
  void SetFont(const std::string& name, double size, bool underline) override;
  void Print(const std::string& text) override;
  void PrintPart(const std::string& text) override;
  void SetCopies(int copies) override { copies_ = copies > 0 ? copies : 1; }
  void NewLine() override;
  void EndDoc() override;

  // The pages begun so far in the current (or last) document.
  int PageCount() const { return pages_; }

 private:
  bool EnsureStarted();
  void StartLine();
  double LineHeight() const;

  QString outputFile_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  double x_ = 0;  // where the next print starts on its line, in device pixels
  double y_ = 0;  // top of the next line, in device pixels
  int copies_ = 1;
  int pages_ = 0;
};

}  // namespace lumora
