// Pages drawn by the line renderer on the Qt show surface, checked on pixels:
// a 1024 x 768 canvas painted at 1920 x 1080 (1440 x 1080 in the middle).
//
// With LUMORA_TEST_SHOTS naming a directory, every page drawn is also saved
// there as a PNG file, for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QDir>
#include <QImage>
#include <QString>

#include "platform/qt/QtSurface.h"
#include "show/LinePageBed.h"
#include "show/LineRender.h"

using namespace lumora;

namespace {

constexpr QRgb kYellow = 0xffff00, kRed = 0xff0000, kBlue = 0x0000ff;

// The box of the pixels whose colour is exactly `color`.
QRect BoxOf(const QImage& image, QRgb color) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xffffffu) == color) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// The box of the pixels that differ from `back`.
QRect InkBox(const QImage& image, QRgb back) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xffffffu) != back) box |= QRect(x, y, 1, 1);
  }
  return box;
}

class LineRenderQt : public testing::Test, public test::LinePageBed<QtSurface> {
 protected:
  LineRenderQt() : LinePageBed(16777215, 1024, 768, QSize(1920, 1080)) {}

  void Draw(const std::vector<std::string>& lines, const char* shot) {
    DrawPage(lines);
    const QString dir = qEnvironmentVariable("LUMORA_TEST_SHOTS");
    if (!dir.isEmpty()) surface.Image().save(QDir(dir).filePath(QString(shot) + ".png"));
  }
  QRgb Pixel(int x, int y) const { return surface.Image().pixel(x, y) & 0xffffffu; }
};

TEST_F(LineRenderQt, OneLinePageHasItsInkInTheMiddleOfTheScreen) {
  Draw({"Amazing grace"}, "centred");
  const QRect ink = InkBox(surface.Image(), 0);
  ASSERT_FALSE(ink.isNull());
  EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 960, 4);
  EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, 540, 12);
  EXPECT_EQ(Pixel(5, 540), 0u);
}

TEST_F(LineRenderQt, LinesOfAPageStandOneTextHeightApartEachCentred) {
  Draw({"Amazing grace how sweet the sound", "That saved a wretch like me",
        "I once was lost but now am found", "Was blind but now I see",
        "Twas grace that taught my heart", "And grace my fears relieved"},
       "plain-page");
  // The rows of ink, top to bottom.
  const QImage& image = surface.Image();
  std::vector<QRect> rows;
  bool inRow = false;
  for (int y = 0; y < image.height(); ++y) {
    QRect band = InkBox(image.copy(0, y, image.width(), 1), 0);
    if (band.isNull()) {
      inRow = false;
      continue;
    }
    band.translate(0, y);
    if (!inRow) rows.push_back(band);
    rows.back() |= band;
    inRow = true;
  }
  ASSERT_EQ(rows.size(), 6u);
  const double lineHeight = surface.TextHeight("x") / 15 * surface.Scale();
  // The first line's top is near the top margin (4.8 % down).
  EXPECT_NEAR(rows[0].top(), 1080 * 0.048, lineHeight / 2);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NEAR((rows[i].left() + rows[i].right() + 1) / 2.0, 960, 4) << i;
    // Every line has capitals or tall letters, so the tops line up.
    if (i > 0) {
      EXPECT_NEAR(rows[i].top() - rows[i - 1].top(), lineHeight, 2) << i;
    }
  }
}

TEST_F(LineRenderQt, RaisedLineShowsItsShadowBesideItsFace) {
  // 4D puts the face up and left of its shadow, 3D down and right of it.
  Draw({"Raised text<4D><255><65535>"}, "raised-4d");
  QRect shadow = BoxOf(surface.Image(), kRed), face = BoxOf(surface.Image(), kYellow);
  ASSERT_FALSE(shadow.isNull());
  ASSERT_FALSE(face.isNull());
  EXPECT_GT(shadow.right(), face.right());
  EXPECT_GT(shadow.bottom(), face.bottom());
  EXPECT_GT(shadow.left(), face.left());

  Draw({"Raised text<3D><255><65535>"}, "raised-3d");
  shadow = BoxOf(surface.Image(), kRed);
  face = BoxOf(surface.Image(), kYellow);
  ASSERT_FALSE(shadow.isNull());
  ASSERT_FALSE(face.isNull());
  EXPECT_LT(shadow.left(), face.left());
  EXPECT_LT(shadow.top(), face.top());
}

TEST_F(LineRenderQt, PageBackColourFillsTheCanvasAndTheBars) {
  Draw({"On blue<BACK<16711680>", "second line"}, "back-blue");
  for (QPoint p : {QPoint(5, 540), QPoint(1915, 10), QPoint(241, 1079), QPoint(1679, 5)})
    EXPECT_EQ(Pixel(p.x(), p.y()), kBlue) << p.x() << "," << p.y();
  EXPECT_FALSE(InkBox(surface.Image(), kBlue).isNull());
  // The next page without a code takes the service's background again.
  Draw({"On black"}, "back-black");
  EXPECT_EQ(Pixel(5, 540), 0u);
}

TEST_F(LineRenderQt, LeadingSpacesOfAnUnderlinedLineCarryNoUnderline) {
  Draw({"        Under<U><L>", "x"}, "underline");
  const QRect ink = InkBox(surface.Image(), 0);
  ASSERT_FALSE(ink.isNull());
  SurfaceFont font = surface.Font();
  font.size = 34;
  font.bold = true;
  ASSERT_TRUE(surface.SetFont(font));
  const double spaces = surface.TextWidth("        ") / 15 * surface.Scale();
  EXPECT_GE(ink.left(), surface.CanvasRect().left() + spaces - 2);
}

TEST_F(LineRenderQt, ShrunkLineStaysInsideTheCanvas) {
  Draw({"A line that is much too wide for the screen at this size<arial><60><B ><65535>"},
       "shrunk");
  const QRect ink = InkBox(surface.Image(), 0);
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.left(), surface.CanvasRect().left());
  EXPECT_LE(ink.right(), surface.CanvasRect().right());
}

TEST_F(LineRenderQt, RaisedStylesLookTheSameWithAndWithoutTheGlyphCache) {
  const std::vector<std::string> page = {"Shadowed<3D><8421504><65535>", "Ramp<9D><1000><16777215>",
                                         "Steps<9S><1000><255>", "Deep<7D><128><65280>"};
  Draw(page, "raised-styles");
  const QImage cached = surface.Image().copy();
  surface.SetTextCacheEnabled(false);
  Draw(page, "raised-styles-fresh");
  EXPECT_EQ(surface.Image(), cached);
}

TEST(QtSurfaceRuns, PrintingAtEachStopInOnePassGivesTheSamePixelsAsPrintByPrint) {
  // Stops one twip apart land several to a device pixel; the colours change
  // at every print, as in a ramp, and partly covered pixels show each one.
  std::vector<Surface::PenStop> stops;
  std::vector<std::uint32_t> colours;
  for (int k = 1; k <= 301; k += 2) {
    stops.push_back({3000.0 + k / 3, 2000.0 + k});
    colours.push_back(static_cast<std::uint32_t>(200 + 37 * k));
  }
  QtSurface runs(1024, 768, QSize(1920, 1080)), single(1024, 768, QSize(1920, 1080));
  for (QtSurface* s : {&runs, &single}) {
    SurfaceFont font;
    font.name = "Arial";
    font.size = 34;
    font.italic = true;
    ASSERT_TRUE(s->SetFont(font));
    s->SetForeColor(255);
  }
  runs.PrintAtEach("Blessed assurance", stops, colours);
  runs.PrintAtEach("Jesus is mine", stops, {});
  single.Surface::PrintAtEach("Blessed assurance", stops, colours);
  single.Surface::PrintAtEach("Jesus is mine", stops, {});
  EXPECT_EQ(runs.Image(), single.Image());
  EXPECT_EQ(runs.CurrentY(), single.CurrentY());
  EXPECT_EQ(runs.CurrentX(), 0);
  EXPECT_EQ(runs.ForeColor(), colours.back());
}

TEST_F(LineRenderQt, StayLineWithTwoFontsSharesItsBottomLine) {
  category().justification = "LEFT";
  // Capitals only, so that the ink's bottom is the baseline.
  Draw({"BIG PART <arial><48><B ><16777215><stay>", "SMALL PART<times new roman><20><  ><255>"},
       "stay-two-fonts");
  const QRect big = BoxOf(surface.Image(), 0xffffff);
  const QRect small = BoxOf(surface.Image(), kRed);
  ASSERT_FALSE(big.isNull());
  ASSERT_FALSE(small.isNull());
  EXPECT_GT(small.left(), big.right());
  // Baselines within a few pixels: both texts stand on the same line.
  EXPECT_NEAR(small.bottom(), big.bottom(), 6);
}

}  // namespace
