#pragma once

#include <string>
#include <vector>

#include "foundation/ServiceItem.h"

// The order of service on the printer, or as a text listing when the print
// dialog's print-to-file option is chosen: a header with the date, the title
// and the service file, then each Category's numbered items with their
// backgrounds.
namespace lumora {

struct Program;

// File, Service, Print and the toolbar's PRINT SERVICE button.
void PrintService(Program& program);

// The two lines of item `number` (from 1) of a Category: the foreground, then
// the background behind a marker that differs between paper and file.
std::vector<std::string> PrintoutItemLines(int number, const ServiceItem& item, bool onPaper);

// The whole text listing as it is written to the file, line by line.
std::vector<std::string> ServiceListingLines(const Program& program);

}  // namespace lumora
