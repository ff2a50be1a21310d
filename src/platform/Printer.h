#pragma once

#include <string>

namespace lumora {

// The printer: lines of text at a font size, with underline on or off.
class Printer {
 public:
  virtual ~Printer() = default;
  // False (with the platform's error text) when no printer can be opened.
  virtual bool Begin(std::string* error = nullptr) = 0;
  virtual void SetFont(const std::string& name, double size, bool underline) = 0;
  virtual void Print(const std::string& text) = 0;  // text, then a new line
  // Text without a line end: the next print goes on right of it.
  virtual void PrintPart(const std::string& text) = 0;
  // The number of copies of the next document, as the print dialog gave it.
  virtual void SetCopies(int copies) = 0;
  virtual void NewLine() = 0;
  virtual void EndDoc() = 0;
};

}  // namespace lumora
