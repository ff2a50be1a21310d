// The desktop's stand-ins for the classic helper programs count as usable
// programs for the outside-program routines.
#include <gtest/gtest.h>

#include <map>

#include "files/ExternalPrograms.h"
#include "platform/qt/QtLauncher.h"
#include "support/TestPlatform.h"

namespace lumora {
namespace {

QtLauncher::ProgramFinder Knows(std::map<QString, QString> programs) {
  return [programs](const QString& name) {
    auto it = programs.find(name);
    return it == programs.end() ? QString() : it->second;
  };
}

TEST(QtLauncherStandIn, AClassicHelperIsUsableWhenTheDesktopHasAProgramForIt) {
  test::TestPlatform tp;
  QtLauncher launcher(tp.drive.drives(), QtLauncher::DefaultHelpers(),
                      Knows({{"abiword", "/usr/bin/abiword"}}));
  EXPECT_TRUE(launcher.HasStandIn(kDefaultDocumentViewer));
  EXPECT_TRUE(launcher.HasStandIn("WORDPAD.EXE"));
  EXPECT_FALSE(launcher.HasStandIn("winfile.exe"));  // no file manager on this desktop
  EXPECT_FALSE(launcher.HasStandIn("c:\\tools\\paint.exe"));

  Platform platform{tp.drive.drives(), tp.dialogs,  tp.surface, tp.pump,  tp.media,
                    launcher,          tp.keyState, tp.printer, tp.screen};
  Program program(platform);
  program.DataRoot = "c:\\church";
  EXPECT_TRUE(ProgramUsable(program, kDefaultDocumentViewer));
  EXPECT_FALSE(ProgramUsable(program, kFileManagerProgram));
  SettleDocumentViewer(program);  // the default serves: nothing asked
  EXPECT_EQ(program.DocumentViewer, kDefaultDocumentViewer);
}

}  // namespace
}  // namespace lumora
