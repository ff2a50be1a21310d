// SAVE AS of the web page builder: the names a page is saved under, the work
// page that cannot be one of them, replacing a file, and a copy that fails.
#include <gtest/gtest.h>

#include <string>

#include "program/Program.h"
#include "support/TestPlatform.h"
#include "webpage/WebPageBuilder.h"

using namespace lumora;
using lumora::test::TestPlatform;

namespace {

TEST(WebPageSaveNameTest, HtmIsAddedUnlessTheNameHoldsIt) {
  struct Case {
    const char* chosen;
    const char* saved;
  };
  const Case cases[] = {
      {"c:\\church\\page", "c:\\church\\page.htm"},
      {"c:\\church\\page.", "c:\\church\\page.htm"},
      {"c:\\church\\Page.HTML", "c:\\church\\Page.HTML"},
      {"c:\\church\\a.htm.txt", "c:\\church\\a.htm.txt"},
      {"c:\\church\\a.txt", "c:\\church\\a.txt.htm"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebPageSaveName(c.chosen), c.saved) << c.chosen;
}

class WebPageSaveTest : public ::testing::Test {
 protected:
  WebPageSaveTest() {
    OpenWebPageBuilder(program, WebPageReturn::MainScreen);
    program.webPage.Text = "Hello";
    EXPECT_TRUE(AddText(program));
    page = tp.drive.Read("c:\\church\\test.htm");
  }
  test::ScriptedDialogs& dialogs() { return tp.dialogs; }

  TestPlatform tp;
  Program& program = tp.program;
  std::string page;
};

TEST_F(WebPageSaveTest, TheWorkPageIsCopiedToTheChosenName) {
  dialogs().ExpectSave("c:\\church\\Welcome");
  ASSERT_TRUE(SaveWebPage(program));
  const CommonDialog& asked = dialogs().last().dialog;
  EXPECT_EQ(asked.DialogTitle, "SAVE AS");
  EXPECT_EQ(asked.InitDir, "c:\\church");
  EXPECT_EQ(asked.FileName, "c:\\church\\test.htm");
  EXPECT_EQ(asked.Filter, "HTML files (*.htm,*.html)|*.htm;*.html|");
  EXPECT_EQ(tp.drive.Read("c:\\church\\Welcome.htm"), page);

  // An existing file is replaced only when the operator says so.
  tp.drive.Write("c:\\church\\old.html", "old");
  dialogs()
      .ExpectSave("c:\\church\\old.html")
      .ExpectMessage("FILE EXIST", MsgAnswer::No,
                     "File C:\\CHURCH\\OLD.HTML already exist.  Do you want to replace it?")
      .ExpectMessage("ABORTED", MsgAnswer::Ok, "File not saved!!!");
  EXPECT_FALSE(SaveWebPage(program));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Critical);
  EXPECT_EQ(tp.drive.Read("c:\\church\\old.html"), "old");
  dialogs().ExpectSave("c:\\church\\old.html").ExpectMessage("FILE EXIST", MsgAnswer::Yes);
  ASSERT_TRUE(SaveWebPage(program));
  EXPECT_EQ(tp.drive.Read("c:\\church\\old.html"), page);
}

TEST_F(WebPageSaveTest, TheWorkPageItselfIsRefused) {
  // "test" becomes the work page's name once ".htm" is added.
  for (const char* chosen : {"C:\\CHURCH\\TEST.HTM", "c:\\church\\test"}) {
    dialogs().ExpectSave(chosen).ExpectMessage("DUPLICATE FILENAME", MsgAnswer::Ok,
                                               "File is already saved as c:\\church\\test.htm");
    EXPECT_FALSE(SaveWebPage(program)) << chosen;
    EXPECT_EQ(dialogs().last().buttons, MsgButtons::OkCancel);
  }
  EXPECT_EQ(tp.drive.Read("c:\\church\\test.htm"), page);
}

TEST_F(WebPageSaveTest, NothingToSaveCancelAndAFailingCopy) {
  dialogs().ExpectSave("", false);
  EXPECT_FALSE(SaveWebPage(program));

  // A directory that does not exist: ten tries, then the operator is told.
  dialogs()
      .ExpectSave("c:\\nowhere\\page")
      .ExpectMessage("", MsgAnswer::Ok, "Unable to save c:\\nowhere\\page.htm");
  EXPECT_FALSE(SaveWebPage(program));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(dialogs().last().title.empty());  // the platform's error text

  OpenWebPageBuilder(program, WebPageReturn::MainScreen);
  dialogs().ExpectMessage("NOTHING TO SAVE", MsgAnswer::Ok, "There is nothing to save");
  EXPECT_FALSE(SaveWebPage(program));
}

}  // namespace
