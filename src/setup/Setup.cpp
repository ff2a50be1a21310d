// lumora-setup: writes the pointer files and a complete demo data root.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "platform/Drives.h"
#include "setup/SetupRun.h"

int main(int argc, char** argv) {
  // The picture encoders are plug-ins, which are found through the application.
  QCoreApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  lumora::Drives drives = lumora::Drives::WithDefaults();
  drives.LoadMapFile(lumora::Drives::DefaultMapFile(), std::cerr);
  return lumora::RunSetup(args, drives, std::cout, std::cerr, std::time(nullptr));
}
