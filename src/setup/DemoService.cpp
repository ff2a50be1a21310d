// The demo service file. The program's own service writer does not exist yet;
// WriteDemoService is to be replaced by it (with the default settings it
// starts from) once it does. Until then this file writes the same layout: a
// header of labels and counts, the items, and the 165-line settings block.
#include "setup/DemoService.h"

#include <array>

#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

struct CategoryDefaults {
  const char* label;  // the header line of the service file
  const char* title;
  const char* directory;
  int linesPerPage;
  int fontSize;
};

constexpr std::array<CategoryDefaults, 13> kCategories{{
    {"OPENING SONG", "OPENING", "songs", 6, 34},
    {"PRAISE", "PRAISE", "songs", 6, 34},
    {"ALTAR", "ALTAR", "songs", 6, 34},
    {"CLOSING SONGS", "CLOSING", "songs", 6, 34},
    {"SONG REQUEST", "REQUESTS", "songs", 6, 34},
    {"SPECIAL", "SPECIAL", "songs", 6, 34},
    {"MISSIONS", "MISSIONS", "missions", 6, 34},
    {"PRAYER REQUEST", "PRAYER", "prayer", 45, 30},
    {"GREETINGS", "GREETING", "greeting", 45, 30},
    {"ANNOUNCEMENTS", "ANNOUNCEMENTS", "announce", 45, 30},
    {"SERMON OUTLINE", "OUTLINE", "outline", 45, 30},
    {"SERMON SCRIPTURE", "SCRIPTURE", "verse", 45, 30},
    {"SERMON ILLUSTRATION", "ILLUSTRATION", "Illustra", 45, 30},
}};

constexpr int kServiceBackColour = 0;
constexpr int kServiceForeColour = 65535;
constexpr int kWaitTime = 15000;
constexpr int kProgramColour = 8421376;

// Thirteen lines, one per Category.
template <typename F>
void PerCategory(std::vector<std::string>& lines, F value) {
  for (const CategoryDefaults& c : kCategories) lines.push_back(value(c));
}

void AppendSettingsBlock(std::vector<std::string>& lines) {
  auto number = [](double v) { return FileNumber(v); };
  lines.push_back(number(kServiceBackColour));
  lines.push_back(number(kServiceForeColour));
  PerCategory(lines, [&](const CategoryDefaults& c) { return number(c.linesPerPage); });
  lines.push_back("LUMORA");
  lines.push_back(number(kWaitTime));
  PerCategory(lines, [&](const CategoryDefaults&) { return number(1); });  // visible
  PerCategory(lines, [](const CategoryDefaults& c) { return std::string(c.title); });
  PerCategory(lines, [](const CategoryDefaults& c) { return std::string(c.directory); });
  lines.push_back("");  // reserved
  lines.push_back(number(kProgramColour));
  PerCategory(lines, [&](const CategoryDefaults&) { return number(1); });  // visible again
  PerCategory(lines, [](const CategoryDefaults&) { return std::string("ARIAL"); });
  PerCategory(lines, [&](const CategoryDefaults& c) { return number(c.fontSize); });
  PerCategory(lines, [](const CategoryDefaults&) { return std::string("True"); });   // bold
  PerCategory(lines, [](const CategoryDefaults&) { return std::string("False"); });  // italic
  PerCategory(lines, [](const CategoryDefaults&) { return std::string("False"); });  // underline
  lines.push_back(number(1));  // show help files
  lines.push_back(number(8));  // reserved
  lines.push_back(number(3));  // view text and picture files
  PerCategory(lines, [](const CategoryDefaults&) { return std::string("SINGLE"); });
  PerCategory(lines, [](const CategoryDefaults&) { return std::string("CENTER"); });
}

}  // namespace

std::vector<DemoServiceItem> DemoServiceItems() {
  return {
      {1, "songs\\holy.txt", "rays.jpg"},
      {2, "songs\\fount.txt", "NONE"},
      {2, "songs\\amazing.txt", "bluegrad.bmp"},
      {3, "songs\\itiswell.txt", "dove.jpg"},
      {3, "songs\\rockages.txt", "cross.jpg"},
      {4, "songs\\fortress.txt", "maroon.jpg"},
      {7, "missions\\missions.txt", "green.bmp"},
      {8, "prayer\\prayer.txt", "bluegrad.bmp"},
      {9, "greeting\\welcome.txt", "sunrise.jpg"},
      {10, "announce\\announce.txt", "NONE"},
      {10, "Htm\\welcome.htm", "NONE"},
      {11, "outline\\shepherd.txt", "purple.bmp"},
      {12, "verse\\psalm23.txt", "green.bmp"},
      {12, "verse\\john3.txt", "NONE"},
      {13, "Illustra\\lighthse.jpg", "NONE"},
      {13, "Illustra\\lighthse.txt", "NONE"},
  };
}

std::string DateServiceName(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char name[16];
  std::strftime(name, sizeof name, "%m%d%Y", &local);
  return std::string(name) + (local.tm_hour < 12 ? "am" : "pm");
}

std::string WriteDemoService(DemoWriter& writer, const std::vector<DemoServiceItem>& items,
                             std::time_t now) {
  std::vector<std::string> lines;
  for (int c = 1; c <= 13; ++c) {
    int count = 0;
    for (const DemoServiceItem& item : items) count += item.category == c;
    lines.push_back(kCategories[static_cast<size_t>(c - 1)].label);
    lines.push_back(FileNumber(count));
  }
  // Foregrounds as full lower-case paths. Backgrounds as bare names, which
  // are taken from the background directory of the screen size in use, so
  // the demo looks right at 640, 800 and 1024 alike.
  for (int c = 1; c <= 13; ++c) {
    for (const DemoServiceItem& item : items) {
      if (item.category != c) continue;
      lines.push_back(LowerCase(writer.FinalPath(item.foreground)));
      lines.push_back(item.background == "NONE" ? item.background : LowerCase(item.background));
    }
  }
  AppendSettingsBlock(lines);
  std::string path = "Service\\" + DateServiceName(now) + ".srv";
  writer.WriteLines(path, lines);
  return path;
}

}  // namespace lumora
