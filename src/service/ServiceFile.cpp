/*
 * Turns a Service into the lines of its file and checks such lines before they are read.
 * ServiceFileLines writes a header with a label and an item count for each Category. It then
 * writes each item as a foreground line and a background line, followed by the settings blocks
 * from WriteServiceSettings. ReadServiceSettings reads those blocks back in the same order.
 * CheckServiceLines checks that the counts parse and that the item lines they promise are present.
 */
#include "service/ServiceFile.h"

#include "foundation/CategoryTable.h"
#include "foundation/SettingsFiles.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

// A count is stored into a 16-bit whole number; beyond that the read overflows.
constexpr long kMinCount = -32768;
constexpr long kMaxCount = 32767;

}  // namespace

// Case is ignored, so any spelling of the marker is written back in its fixed form.
bool IsNoBackground(std::string_view background) { return EqualsNoCase(background, kNoBackground); }

void WriteServiceSettings(const ProgramData& data, std::vector<std::string>& out) {
  WriteGeneralBlock(data, out);
  // This empty line holds the place that ReadServiceSettings passes over with in.Skip.
  out.push_back("");  // reserved
  out.push_back(ColourNumber(data.ProgramColor));
  for (int i = 1; i <= kCategoryCount; ++i) out.push_back(FileNumber(data.category(i).visible));
  WriteFontBlock(data, out);
  WriteLineSpacingBlock(data, out);
  WriteJustificationBlock(data, out);
}

bool ReadServiceSettings(SettingsReader& in, ProgramData& data) {
  if (!ReadGeneralBlock(in, data) || !in.Skip() || !in.Colour(data.ProgramColor)) return false;
  // The visible flags come twice; this second copy is the one that counts.
  for (int i = 1; i <= kCategoryCount; ++i) {
    if (!in.Whole(data.category(i).visible, static_cast<int>(kMinCount),
                  static_cast<int>(kMaxCount)))
      return false;
  }
  return ReadFontBlock(in, data) && ReadLineSpacingBlock(in, data) &&
         ReadJustificationBlock(in, data);
}

std::vector<std::string> ServiceFileLines(const ProgramData& data) {
  std::vector<std::string> out;
  for (int i = 1; i <= kCategoryCount; ++i) {
    out.push_back(DefaultsOf(i).label);
    // Every Category's count comes before any item, so a reader knows the size of each item block
    // in advance.
    out.push_back(FileNumber(static_cast<double>(data.category(i).items.size())));
  }
  for (int i = 1; i <= kCategoryCount; ++i) {
    for (const ServiceItem& item : data.category(i).items) {
      out.push_back(LowerCase(item.foreground));
      out.push_back(IsNoBackground(item.background) ? std::string(kNoBackground)
                                                    : LowerCase(item.background));
    }
  }
  WriteServiceSettings(data, out);
  return out;
}

// A value outside 16 bits gives the overflow error instead of a truncated count.
bool ReadServiceCount(std::string_view line, int& count, std::string& error) {
  long value = 0;
  if (!ValInRange(line, kMinCount, kMaxCount, value)) {
    error = kOverflowError;
    return false;
  }
  count = static_cast<int>(value);
  return true;
}

bool CheckServiceLines(const std::vector<std::string>& lines, std::string& error) {
  // The header must be complete before any count is read from it.
  if (lines.size() < static_cast<size_t>(kServiceHeaderLines)) {
    error = kPastEndError;
    return false;
  }
  size_t next = kServiceHeaderLines;
  for (int i = 0; i < kCategoryCount; ++i) {
    int count = 0;
    // Each count follows its Category's label, so the counts sit at header indexes 1, 3, 5 and so
    // on.
    if (!ReadServiceCount(lines[static_cast<size_t>(2 * i + 1)], count, error)) return false;
    // Zero and negative counts take no item lines.
    if (count <= 0) continue;
    // Compared against what is left, so a large count costs nothing.
    size_t wanted = 2 * static_cast<size_t>(count);
    // For example, 30 lines with next at 26 leave 4: a count of 2 fits, and a count of 3 gives the
    // past-end error.
    if (wanted > lines.size() - next) {
      error = kPastEndError;
      return false;
    }
    next += wanted;
  }
  return true;
}

}  // namespace lumora
