/*
 * Checks that ParseCommandLine reads the --screen and --drive options and passes every other
 * argument through, and that malformed options set a non-empty error.
 */
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

using namespace lumora;

TEST(CommandLine, TakesScreenAndDrives) {
  // --drive works both with a separate value and in the = form, and its values are kept in order;
  // "-platform xcb" lands unchanged in other.
  auto cl = ParseCommandLine({"--screen", "800x600", "--drive", "c:=/a", "--drive=d:=/b", "-platform", "xcb"});
  EXPECT_EQ(cl.error, "");
  EXPECT_EQ(cl.screenWidth, 800);
  EXPECT_EQ(cl.screenHeight, 600);
  EXPECT_EQ(cl.driveOptions, (std::vector<std::string>{"c:=/a", "d:=/b"}));
  EXPECT_EQ(cl.other, (std::vector<std::string>{"-platform", "xcb"}));
}

TEST(CommandLine, MalformedOptionsAreReported) {
  for (auto args : std::vector<std::vector<std::string>>{
           {"--screen"}, {"--screen", "800"}, {"--screen", "x600"}, {"--screen", "800x"},
           {"--screen=800x600x2"}, {"--screen", "-800x600"}, {"--drive"}}) {
    EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
  }
  int w = 0, h = 0;
  // The separator between width and height may also be an upper-case X.
  EXPECT_TRUE(ParseScreenSize("1280X1024", w, h));
  EXPECT_EQ(w, 1280);
}
