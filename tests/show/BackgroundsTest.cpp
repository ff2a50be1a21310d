// Background pictures, picture items, sounds, movies and web pages of a show
// on virtual time, driven through the show's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "show/ShowController.h"

using namespace lumora;
using namespace lumora::keys;

namespace {

// Picture element 13 is read as the show background; the helpers write item files the show loads
// and count what the surface recorded.
class BackgroundsTest : public test::EffectsFixture {
 protected:
  const std::string rays = "c:\\church\\backgrnd\\res1024\\rays.jpg";
  const std::string dove = "c:\\church\\backgrnd\\res1024\\dove.bmp";
  // A picture item's file (the show's load wants it there).
  std::string Cross() {
    const std::string cross = "c:\\church\\pictures\\cross.jpg";
    t.drive.Write(cross, "picture");
    return cross;
  }
  // How often a picture element was put up with this picture.
  long TimesShown(int element, const std::string& path) {
    // The surface records each picture it puts up as the element number, a space and the host
    // path, so counting equal entries gives how often one picture went up.
    const std::string entry = std::to_string(element) + " " + Host(path);
    return std::count(t.surface.shownPictures.begin(), t.surface.shownPictures.end(), entry);
  }
  // A web page item's file.
  std::string WebPage(const std::string& name) {
    const std::string page = "c:\\church\\htm\\" + name;
    t.drive.Write(page, "<HTML></HTML>");
    return page;
  }
  std::string Background() const { return t.surface.element(13).path; }
};

TEST_F(BackgroundsTest, ABareBmponNameHoldsForItsPageOnly) {
  ItemsWith({{Text("a.txt", {"Text<BMPON>>rays.jpg>", "", "More"}), "NONE"}});
  Launch();
  EXPECT_EQ(Background(), Host(rays));
  EXPECT_TRUE(t.surface.element(13).shown);
  // With 1024 and 768 times 15 as the screen extent, left is (15360 - 9000) / 2 = 3180 and top is
  // (11520 - 6000) / 2 = 2760.
  EXPECT_EQ(t.surface.element(13).left, (1024 * 15 - 9000) / 2.0);
  EXPECT_EQ(t.surface.element(13).top, (768 * 15 - 6000) / 2.0);
  EXPECT_EQ(program.show.effects.CurrentBackground, rays);
  Key(Right);
  // The next page has no BMPON and the item's background is NONE, so both the picture and
  // CurrentBackground are cleared.
  EXPECT_EQ(Background(), "");
  EXPECT_EQ(program.show.effects.CurrentBackground, "");
}

TEST_F(BackgroundsTest, AnItemsBackgroundIsLoadedOnceForItsPages) {
  // The item's background is rays; the third page's BMPOFF takes it down for that page only.
  ItemsWith({{Text("a.txt", {"One", "", "Two", "", "Three<BMPOFF>", "", "Four"}), rays}});
  Launch();
  Key(Right);
  EXPECT_EQ(Background(), Host(rays));
  // Moving from page one to page two with the same picture does not put it up again.
  EXPECT_EQ(TimesShown(13, rays), 1);
  Key(Right);  // BMPOFF: no picture on this page
  EXPECT_EQ(Background(), "");
  Key(Right);  // the item's picture again
  EXPECT_EQ(Background(), Host(rays));
  // After the BMPOFF page the picture has to go up again, hence a second count.
  EXPECT_EQ(TimesShown(13, rays), 2);
}

TEST_F(BackgroundsTest, APageCodesPictureGivesWayToTheItemsOnTheNextPage) {
  // Page one names its own picture by a full path, page three has a bare BMPON.
  ItemsWith({{Text("a.txt", {"One<BMPON>>" + dove + ">", "", "Two", "", "Three<BMPON>"}), rays}});
  Launch();
  EXPECT_EQ(Background(), Host(dove));
  Key(Right);
  EXPECT_EQ(Background(), Host(rays));
  Key(Right);  // <BMPON> without a path: the item's picture, still up
  EXPECT_EQ(TimesShown(13, rays), 1);
}

TEST_F(BackgroundsTest, APictureThatCannotBeLoadedLeavesTheBackgroundAsItWas) {
  // The surface is told it cannot load dove, so the second page's BMPON fails.
  t.surface.missingPictures = {Host(dove)};
  ItemsWith({{Text("a.txt", {"One", "", "Two<BMPON>>dove.bmp>"}), rays}});
  Launch();
  Key(Right);
  EXPECT_EQ(Background(), Host(rays));
  EXPECT_EQ(program.show.effects.CurrentBackground, rays);
  // The failed load shows no dialog.
  EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(BackgroundsTest, SamePageKeepsTheBackgroundAndTheScreen) {
  // SAMEPAGE keeps page one's BMPON picture up on page two, though the item has no background.
  ItemsWith({{Text("a.txt", {"One<BMPON>>rays.jpg>", "", "<SAMEPAGE>Two"}), "NONE"}});
  Launch();
  Key(Right);
  EXPECT_EQ(Background(), Host(rays));
}

TEST_F(BackgroundsTest, APictureItemGoesUpOverItsBackground) {
  const std::string cross = Cross();
  // The picture item comes first with rays behind it; the text item follows with no background.
  ItemsWith({{cross, rays}, {Text("a.txt", {"Words"}), "NONE"}});
  Launch();
  EXPECT_EQ(t.surface.element(0).path, Host(cross));
  EXPECT_TRUE(t.surface.element(0).shown);
  EXPECT_EQ(t.surface.element(0).left, (1024 * 15 - 9000) / 2.0);
  EXPECT_EQ(Background(), Host(rays));
  EXPECT_TRUE(program.show.effects.PictureShown);
  EXPECT_EQ(t.surface.clears(), 1);
  // The next text page takes the picture down.
  Key(PageDown);
  EXPECT_EQ(t.surface.element(0).path, "");
  EXPECT_EQ(Background(), "");
  EXPECT_EQ(Drawn(), "Words");
}

TEST_F(BackgroundsTest, APictureItemInAnAutomaticShowLeavesAtTheNextTick) {
  const std::string cross = Cross();
  ItemsWith(
      {{Text("a.txt", {"Words"}), "NONE"}, {cross, "NONE"}, {Text("b.txt", {"After"}), "NONE"}});
  LaunchAutomatic();
  // After 5000 ms the show is at the picture item, whose PageCount reads -1; another 5000 ms and
  // it is at the third item.
  t.pump.RunFor(5000);
  EXPECT_EQ(At(), "2.1");
  EXPECT_EQ(program.showTable.Item(2).PageCount, -1);
  t.pump.RunFor(5000);
  EXPECT_EQ(At(), "3.1");
}

TEST_F(BackgroundsTest, APictureItemEndsASlowLineOfThePageBefore) {
  const std::string cross = Cross();
  ItemsWith({{Text("a.txt", {"ABCDEFGHIJ<slow><2>"}), rays}, {cross, "NONE"}});
  // PageDown is queued for 3000 ms, while the slow line is still going, so Launch returns at that
  // moment with the picture item up.
  t.pump.At(3000, [&] { Press(PageDown); });
  Launch();
  EXPECT_EQ(t.pump.NowMs(), 3000);
  EXPECT_TRUE(program.show.ScreenCleared);
  EXPECT_EQ(t.surface.element(0).path, Host(cross));
  EXPECT_EQ(Background(), "");  // the item's background is "NONE"
}

TEST_F(BackgroundsTest, OnlyTheFirstSoundOfAPagePlays) {
  const std::string one = "c:\\church\\sounds\\one.wav", two = "c:\\church\\sounds\\two.wav";
  // Both lines carry a sound; only the first one's close, Open and play commands go out, and both
  // lines are drawn without their codes.
  Items({Text("a.txt", {"A<WAV<" + one + ">", "B<wav<" + two + ">", "", "Quiet"})});
  Launch();
  EXPECT_EQ(t.media.commands,
            (std::vector<std::string>{"close " + one, "Open " + one, "play " + one}));
  EXPECT_EQ(Drawn(), "A|B");
  Key(Right);  // a page without a sound plays nothing and closes nothing
  EXPECT_EQ(t.media.commands.size(), 3u);
}

TEST_F(BackgroundsTest, ThePageSoundClosesWhenTheShowEnds) {
  const std::string one = "c:\\church\\sounds\\one.wav";
  Items({Text("a.txt", {"A<WAV<" + one + ">"})});
  Launch();
  // Cleared so only what Escape sends is left.
  t.media.commands.clear();
  Key(Escape);
  EXPECT_EQ(t.media.commands, (std::vector<std::string>{"close " + one}));
}

TEST_F(BackgroundsTest, AMovieLineStandsAloneOnItsPage) {
  const std::string clip = "c:\\church\\video\\clip.avi";
  // The movie plays full screen and is waited for, then closed; the line after it on the same page
  // is not drawn and the background is taken down.
  ItemsWith({{Text("m.txt", {"<AVI<" + clip + ">", "Hidden", "", "After"}), rays}});
  Launch();
  EXPECT_EQ(t.media.commands,
            (std::vector<std::string>{"play " + clip + " wait fullscreen", "close " + clip + " "}));
  EXPECT_EQ(Drawn(), "");
  EXPECT_EQ(Background(), "");
  Key(Right);
  EXPECT_EQ(Drawn(), "After");
}

TEST_F(BackgroundsTest, AWebPageItemInAnAutomaticShowStaysUntilTheTimerMovesOn) {
  const std::string page = WebPage("welcome.htm");
  // The text item has rays and the web page item NONE; after 5000 ms the show is at the page, with
  // no background.
  ItemsWith({{Text("a.txt", {"Words"}), rays}, {page, "NONE"}, {Text("b.txt", {"After"}), "NONE"}});
  LaunchAutomatic();
  t.pump.RunFor(5000);
  EXPECT_EQ(At(), "2.1");
  EXPECT_TRUE(web.visible);
  EXPECT_EQ(web.page, page);
  EXPECT_TRUE(stripVisible);
  EXPECT_EQ(Background(), "");
  ASSERT_GE(web.calls.size(), 4u);
  const std::vector<std::string> tail(web.calls.end() - 4, web.calls.end());
  // The last four web view calls: a navigate with an empty address, one to the page, then show and
  // focus.
  EXPECT_EQ(tail, (std::vector<std::string>{"navigate ", "navigate " + page, "show", "focus"}));
  // The page stays for 4900 ms more and goes at the 5000th, when the show reaches item 3.
  t.pump.RunFor(4900);
  EXPECT_TRUE(web.visible);
  t.pump.RunFor(100);
  EXPECT_EQ(At(), "3.1");
  EXPECT_FALSE(web.visible);
}

TEST_F(BackgroundsTest, AWebPageLineHandsTheScreenToTheWebView) {
  const std::string page = "c:\\church\\htm\\notice.htm";
  // A line naming a web page, with its spaces trimmed, opens the web view; only the line before it
  // is drawn.
  Items({Text("a.txt", {"Before", "  " + page + " ", "After"})});
  Launch();
  EXPECT_EQ(web.page, page);
  EXPECT_TRUE(web.visible);
  EXPECT_EQ(Drawn(), "Before");
}

TEST_F(BackgroundsTest, TheCloseStripThenEscapeThenNavigationKeysResumeAWebPageShow) {
  const std::string page = WebPage("welcome.htm");
  Items({page, Song(2, 1), Song(3, 1)});
  Launch();
  ASSERT_TRUE(web.visible);
  // Closing the web view hides the strip, empties the page and gives focus back to the show
  // screen.
  fx.media.CloseWebView();
  EXPECT_FALSE(web.visible);
  EXPECT_FALSE(stripVisible);
  EXPECT_EQ(web.page, "");
  EXPECT_GT(showScreenFocus, 0);
  Key(Escape);
  EXPECT_EQ(screens.back(), "hide Form2");
  BlankKey(PageDown);  // the show ended on a web page: it goes on
  EXPECT_EQ(At(), "2.1");
  EXPECT_EQ(Drawn(), "I2P1");

  Key(Escape);  // ended on a text item: navigation keys are ignored now
  BlankKey(PageDown);
  EXPECT_EQ(At(), "2.1");
}

TEST_F(BackgroundsTest, ThePreviewOfAnHtmlTextIsWrittenToTempHtmAndShown) {
  // In preview mode an empty page name makes ShowWebPage write PreviewHtml to temp.htm under the
  // data root and show that file.
  program.show.PreviewMode = true;
  program.show.PreviewHtml = "<HTML>\r\n<BODY>Hello</BODY>\r\n</HTML>";
  fx.media.ShowWebPage("");
  EXPECT_EQ(t.drive.Read("c:\\church\\temp.htm"), program.show.PreviewHtml);
  EXPECT_EQ(web.page, "c:\\church\\temp.htm");
  EXPECT_TRUE(web.visible);
  EXPECT_TRUE(stripVisible);
  EXPECT_TRUE(t.dialogs.pointerVisible());
  // Over the preview, the pointer shows when the editor's text names a web page.
  EXPECT_TRUE(fx.media.PointerWanted("see c:\\church\\htm\\a.HTM"));
  EXPECT_FALSE(fx.media.PointerWanted("plain words"));
}

}  // namespace
