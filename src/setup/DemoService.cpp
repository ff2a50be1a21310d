// The demo service file: the program's own service writer fills in the
// default settings block, so the demo is exactly what the program would save.
#include "setup/DemoService.h"

#include "platform/Codepage.h"
#include "program/Program.h"
#include "service/LocalClock.h"
#include "service/ServiceFile.h"

namespace lumora {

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
  return DateName(local);
}

std::string WriteDemoService(DemoWriter& writer, const std::vector<DemoServiceItem>& items,
                             std::time_t now) {
  ProgramData data;  // every setting at its default
  // Foregrounds as full lower-case paths. Backgrounds as bare names, which
  // are taken from the background directory of the screen size in use, so
  // the demo looks right at 640, 800 and 1024 alike.
  for (const DemoServiceItem& item : items) {
    data.category(item.category)
        .items.push_back(
            {LowerCase(writer.FinalPath(item.foreground)),
             item.background == "NONE" ? item.background : LowerCase(item.background)});
  }
  std::string path = "Service\\" + DateServiceName(now) + ".srv";
  writer.WriteLines(path, ServiceFileLines(data));
  return path;
}

}  // namespace lumora
