// The show surface painted offscreen: placement, colours, pen movement, the
// inverting circle, pictures and the text mask cache, checked on pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/qt/QtSurface.h"

using namespace lumora;

namespace {

// Colours are integers with red in the low byte, so kBlue 16711680 is 0xff0000 here but appears as
// QRgb 0x0000ff on the image (see the checks after SetBackColor).
constexpr std::uint32_t kBlack = 0;
constexpr std::uint32_t kWhite = 16777215;
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlue = 16711680;

// Only name and size are set; every other field keeps its SurfaceFont default.
SurfaceFont Arial(double size) {
  SurfaceFont f;
  f.name = "Arial";
  f.size = size;
  return f;
}

// The bounding box of every pixel that differs from `back`.
QRect InkBox(const QImage& image, QRgb back) {
  // The box starts null, and OR-ing in each differing pixel grows it to their bounding box; a null
  // result means no pixel differs.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    // Each row is read as 32-bit pixels, so the image must be in a 32-bit format; the 0xffffff
    // masks then ignore alpha.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & 0xffffffu) != (back & 0xffffffu)) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// A 1024 x 768 canvas on a 1920 x 1080 display: 1440 x 1080 in the middle.
struct WideSurface : ::testing::Test {
  // Scale is 1080 / 768 = 1.40625, so the canvas is 1024 x 1.40625 = 1440 wide, leaving (1920 -
  // 1440) / 2 = 240 pixels of bar on each side.
  QtSurface surface{1024, 768, QSize(1920, 1080)};
  // Alpha is masked off so the result compares with plain 0xRRGGBB values.
  QRgb Pixel(int x, int y) const { return surface.Image().pixel(x, y) & 0xffffffu; }
};

TEST_F(WideSurface, CanvasIsCentredAndTheBarsTakeTheBackgroundColour) {
  EXPECT_EQ(surface.CanvasRect(), QRect(240, 0, 1440, 1080));
  // Scale sizes are in twips, 15 per canvas pixel: 1024 x 15 = 15360 and 768 x 15 = 11520,
  // whatever the display size.
  EXPECT_EQ(surface.ScaleWidth(), 15360);
  EXPECT_EQ(surface.ScaleHeight(), 11520);
  EXPECT_EQ(Pixel(960, 540), 0u);  // starts black

  surface.SetBackColor(kBlue);
  // The points cover both bars, the centre and a canvas pixel on the bottom row, so the back
  // colour fills the bars as well as the canvas.
  for (QPoint p : {QPoint(5, 500), QPoint(1915, 10), QPoint(960, 540), QPoint(241, 1079)})
    EXPECT_EQ(Pixel(p.x(), p.y()), 0x0000ffu) << p.x() << "," << p.y();
}

TEST_F(WideSurface, ClearFillsWithTheBackColourAndHomesThePen) {
  ASSERT_TRUE(surface.SetFont(Arial(34)));
  surface.SetForeColor(kWhite);
  surface.SetCurrentX(3000);
  surface.SetCurrentY(3000);
  surface.Print("Text", true);
  surface.SetBackColor(kRed);
  surface.SetCurrentY(4000);
  surface.Print("More", false);
  surface.Clear();
  EXPECT_EQ(surface.CurrentX(), 0);
  EXPECT_EQ(surface.CurrentY(), 0);
  // The text was drawn both with and without a line end and in two back colours, so a null box
  // proves Clear painted everything red and left no ink.
  EXPECT_TRUE(InkBox(surface.Image(), qRgb(255, 0, 0)).isNull());
}

TEST_F(WideSurface, CentredLineHasItsInkCentred) {
  ASSERT_TRUE(surface.SetFont(Arial(34)));
  surface.SetForeColor(kWhite);
  const std::string line = "Amazing grace how sweet the sound";
  // The pen is placed in twips at half the canvas width minus half the measured text width, so the
  // line should land centred.
  surface.SetCurrentX(surface.ScaleWidth() / 2.0 - surface.TextWidth(line) / 2);
  surface.SetCurrentY(surface.ScaleHeight() / 2.0 - surface.TextHeight(line) / 2);
  surface.Print(line, true);
  const QRect ink = InkBox(surface.Image(), 0);
  ASSERT_FALSE(ink.isNull());
  // (left + right + 1) / 2 is the ink's true centre in device pixels; the vertical tolerance is
  // looser than the horizontal one.
  EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, 960, 4);
  EXPECT_NEAR((ink.top() + ink.bottom() + 1) / 2.0, 540, 12);
  // The measured width is the painted one (in device pixels, twips / 15 x 1.40625).
  EXPECT_NEAR(ink.width(), surface.TextWidth(line) / 15 * surface.Scale(), 6);
}

TEST_F(WideSurface, TextIsDrawnInTheForeColourOverTheBackground) {
  ASSERT_TRUE(surface.SetFont(Arial(40)));
  surface.SetForeColor(kRed);
  surface.SetCurrentX(1500);
  surface.SetCurrentY(1500);
  surface.Print("HEAVEN", false);
  int solid = 0;
  const QImage& image = surface.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Only shades between black and red: antialiased edges and solid strokes.
      ASSERT_EQ(qGreen(p), 0);
      ASSERT_EQ(qBlue(p), 0);
      // With green and blue always 0, a fully red pixel is solid stroke and anything darker is an
      // antialiased edge; more than 500 solid pixels shows the text was really drawn.
      if (qRed(p) == 255) ++solid;
    }
  EXPECT_GT(solid, 500);
}

// The two surfaces share the 1024 x 768 canvas but not the display, so equal twip measurements
// show metrics follow the canvas and not the device scale.
TEST(QtSurface, MetricsDoNotDependOnTheDisplay) {
  QtSurface small(1024, 768, QSize(1024, 768));
  QtSurface large(1024, 768, QSize(1920, 1080));
  for (double size : {12.0, 34.0, 71.5}) {
    ASSERT_TRUE(small.SetFont(Arial(size)));
    ASSERT_TRUE(large.SetFont(Arial(size)));
    EXPECT_DOUBLE_EQ(small.TextWidth("Great is thy faithfulness"),
                     large.TextWidth("Great is thy faithfulness"));
    EXPECT_DOUBLE_EQ(small.TextHeight("x"), large.TextHeight("x"));
  }
  // A font of p points is about p x 20 twips high (96 dots per inch).
  ASSERT_TRUE(small.SetFont(Arial(30)));
  // 30 points x 20 = 600 twips; the check expects 690, within 60 either side.
  EXPECT_NEAR(small.TextHeight("x"), 30 * 20 * 1.15, 30 * 20 * 0.1);
}

TEST_F(WideSurface, PenMovesAsPrintWithAndWithoutLineEnd) {
  ASSERT_TRUE(surface.SetFont(Arial(34)));
  // Both metrics are taken before printing, so the pen moves are checked against the surface's own
  // measurements.
  const double height = surface.TextHeight("x");
  const double width = surface.TextWidth("Holy ");
  ASSERT_GT(width, 0);

  surface.SetCurrentX(500);
  surface.SetCurrentY(1000);
  surface.Print("Holy ", false);
  // Without a line end only X moves, by the text width.
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 500 + width);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 1000);

  surface.Print("holy", true);
  // With a line end X returns to 0 and Y drops by one line height, the height measured for "x".
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 1000 + height);

  // Nothing with a line end only moves down; nothing without one does nothing.
  const QImage before = surface.Image();
  surface.SetCurrentX(4000);
  surface.Print("", true);
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 1000 + 2 * height);
  surface.SetCurrentX(4000);
  surface.Print("", false);
  EXPECT_DOUBLE_EQ(surface.CurrentX(), 4000);
  // Neither empty print touched a pixel, even the one with a line end that moved the pen.
  EXPECT_EQ(surface.Image(), before);
}

TEST(QtSurface, FontsThatAreNotInstalledAreRefusedAndTheOldFontStays) {
  QtSurface surface(640, 480, QSize(640, 480));
  ASSERT_TRUE(surface.SetFont(Arial(20)));
  const double width = surface.TextWidth("abc");

  SurfaceFont missing = Arial(20);
  missing.name = "No Such Typeface Lumora";
  EXPECT_FALSE(surface.SetFont(missing));
  SurfaceFont zero = Arial(0);
  // A size of 0 is refused like a missing face, and after both refusals the name and the measured
  // width are unchanged.
  EXPECT_FALSE(surface.SetFont(zero));
  EXPECT_EQ(surface.Font().name, "Arial");
  EXPECT_DOUBLE_EQ(surface.TextWidth("abc"), width);

  // Substitutes count as installed, names without regard to case.
  for (const char* name : {"arial", "TIMES NEW ROMAN", "Courier New"}) {
    SurfaceFont f = Arial(20);
    f.name = name;
    EXPECT_TRUE(surface.SetFont(f)) << name;
  }
}

TEST_F(WideSurface, InvertCircleTurnsTheRingWhiteOnBlackAndASecondCallRestoresIt) {
  const QImage black = surface.Image();
  surface.SetForeColor(kBlack);
  const double cx = surface.ScaleWidth() / 2.0, cy = surface.ScaleHeight() / 2.0;
  surface.InvertCircle(cx, cy, 3000, 15);
  // 3000 / 15 x 1.40625 = 281.25 device pixels, the ring's radius on the display.
  const double r = 3000.0 / 15 * surface.Scale();
  EXPECT_EQ(Pixel(static_cast<int>(960 + r), 540), 0xffffffu);
  EXPECT_EQ(Pixel(960, static_cast<int>(540 - r)), 0xffffffu);
  // The centre, half the radius and five pixels past the ring all stay black, so only the outline
  // is inverted, not the disc.
  EXPECT_EQ(Pixel(960, 540), 0u);
  EXPECT_EQ(Pixel(static_cast<int>(960 + r / 2), 540), 0u);
  EXPECT_EQ(Pixel(static_cast<int>(960 + r + 5), 540), 0u);
  surface.InvertCircle(cx, cy, 3000, 15);
  // Inverting the same ring again gives back the exact first image.
  EXPECT_EQ(surface.Image(), black);
}

TEST_F(WideSurface, InvertRingsCombinesEveryPixelOfTheDiscOnce) {
  // On black each pixel becomes NOT(pen) as QRgb: red 255 is 0xff0000 on the image, so it turns
  // 0x00ffff cyan, while a white pen leaves black.
  struct Case {
    std::uint32_t pen;
    QRgb seenOnBlack;
  } cases[] = {
      {kBlack, 0xffffff},  // inverted: white
      {kWhite, 0x000000},  // stays black
      {kRed, 0x00ffff},    // cyan
      {kBlue, 0xffff00},   // yellow
  };
  const QImage black = surface.Image();
  const double cx = surface.ScaleWidth() / 2.0, cy = surface.ScaleHeight() / 2.0;
  for (const Case& c : cases) {
    // Rings 0 to 200 pixels.
    surface.InvertRings(cx, cy, 15, std::vector<std::uint32_t>(201, c.pen));
    // 200 x 1.40625 = 281.25 device pixels, the outer radius; the sampled fractions cover the disc
    // from centre almost to its edge on both axes.
    const double r = 200 * surface.Scale();
    for (double f : {0.0, 0.3, 0.61, 0.9, 0.97}) {
      EXPECT_EQ(Pixel(static_cast<int>(960 + f * r), 540), c.seenOnBlack) << c.pen << " " << f;
      EXPECT_EQ(Pixel(960, static_cast<int>(540 + f * r)), c.seenOnBlack) << c.pen << " " << f;
    }
    // Four pixels past the edge nothing changes, so the rings stop at the last radius.
    EXPECT_EQ(Pixel(static_cast<int>(960 + r + 4), 540), 0u);
    surface.InvertRings(cx, cy, 15, std::vector<std::uint32_t>(201, c.pen));
    EXPECT_EQ(surface.Image(), black) << c.pen;  // NOT(NOT(0 | p) | p) = 0
  }
  // A full-screen disc larger than the canvas stays off the bars.
  surface.InvertRings(cx, cy, 15, std::vector<std::uint32_t>(800, kBlack));
  // x = 100 lies in the left bar (0 to 239), which stays black, while (250, 5) is inside the
  // canvas about 889 pixels from the centre and turns white.
  EXPECT_EQ(Pixel(100, 540), 0u);
  EXPECT_EQ(Pixel(250, 5), 0xffffffu);
}

TEST_F(WideSurface, InvertRingsMatchesDrawingTheRingsOneByOne) {
  const std::vector<std::uint32_t> pens = {kRed, 65280, kBlue, 8421504, kWhite, 123456, kBlack};
  QtSurface ringByRing(1024, 768, QSize(1920, 1080));
  surface.SetForeColor(kRed);
  surface.InvertRings(5000, 4000, 30, pens);
  // The surface's fore colour is still red after InvertRings, though each ring used its own pen.
  EXPECT_EQ(surface.ForeColor(), kRed);
  for (size_t i = 0; i < pens.size(); ++i) {
    ringByRing.SetForeColor(pens[i]);
    // Ring i gets radius 30 x i twips with the same divisor 30, so each ring matches the one
    // InvertRings draws at that index.
    ringByRing.InvertCircle(5000, 4000, 30.0 * static_cast<double>(i), 30);
  }
  int differing = 0;
  for (int y = 0; y < 1080; ++y)
    for (int x = 0; x < 1920; ++x)
      differing += surface.Image().pixel(x, y) != ringByRing.Image().pixel(x, y);
  // Up to two differing pixels are allowed out of 1920 x 1080.
  EXPECT_LE(differing, 2);  // at most a pixel centre exactly on a ring boundary
}

TEST_F(WideSurface, PictureShownCentredStaysThroughClearAndHidesToTheBackColour) {
  QTemporaryDir dir;
  QImage picture(100, 50, QImage::Format_RGB32);
  picture.fill(qRgb(0, 200, 0));
  const QString file = dir.filePath("green.bmp");
  ASSERT_TRUE(picture.save(file, "BMP"));

  EXPECT_FALSE(surface.LoadPicture(dir.filePath("missing.bmp").toStdString()));
  ASSERT_TRUE(surface.LoadPicture(file.toStdString()));
  // 100 x 50 pixels at 15 twips each give 1500 x 750 twips.
  EXPECT_EQ(surface.PictureWidth(), 1500);
  EXPECT_EQ(surface.PictureHeight(), 750);
  // A failed load keeps the picture there is.
  EXPECT_FALSE(surface.LoadPicture(dir.filePath("missing.bmp").toStdString()));
  EXPECT_EQ(surface.PictureWidth(), 1500);

  surface.SetBackColor(kBlue);
  // The centred position works out to (6930, 5385) twips.
  surface.ShowPicture((surface.ScaleWidth() - surface.PictureWidth()) / 2.0,
                      (surface.ScaleHeight() - surface.PictureHeight()) / 2.0);
  QRect shown = InkBox(surface.Image(), qRgb(0, 0, 255));
  EXPECT_NEAR(shown.center().x() + 0.5, 960, 1);
  EXPECT_NEAR(shown.center().y() + 0.5, 540, 1);
  // On the display the picture is 100 x 1.40625 = 140.6 pixels wide.
  EXPECT_NEAR(shown.width(), 100 * surface.Scale(), 1);

  // Text goes over the picture; Clear takes the text and leaves the picture.
  ASSERT_TRUE(surface.SetFont(Arial(30)));
  surface.SetForeColor(kWhite);
  // (7000, 5400) twips lies inside the picture's span of 6930 to 8430 by 5385 to 6135, so the "W"
  // lands on the green.
  surface.SetCurrentX(7000);
  surface.SetCurrentY(5400);
  surface.Print("W", false);
  EXPECT_FALSE(InkBox(surface.Image().copy(shown), qRgb(0, 200, 0)).isNull());
  surface.Clear();
  EXPECT_TRUE(InkBox(surface.Image().copy(shown), qRgb(0, 200, 0)).isNull());
  // After Clear the picture is again the only thing that differs from blue, exactly where it was.
  EXPECT_EQ(InkBox(surface.Image(), qRgb(0, 0, 255)), shown);
  EXPECT_EQ(Pixel(960, 540), 0x00c800u);

  surface.HidePicture();
  // Hiding paints the picture's area in the back colour, and the Clear that follows does not bring
  // it back.
  EXPECT_TRUE(InkBox(surface.Image(), qRgb(0, 0, 255)).isNull());
  surface.Clear();
  EXPECT_TRUE(InkBox(surface.Image(), qRgb(0, 0, 255)).isNull());
}

TEST_F(WideSurface, PicturesLoadFromBmpGifAndJpgFiles) {
  QTemporaryDir dir;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(image.save(dir.filePath("a.bmp"), "BMP"));
  ASSERT_TRUE(image.save(dir.filePath("a.jpg"), "JPG"));
  // A 1 x 1 GIF (the toolkit reads GIF but does not write it).
  const char gif[] =
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00\x21\xf9\x04\x01\x00"
      "\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b";
  QFile gifFile(dir.filePath("a.gif"));
  ASSERT_TRUE(gifFile.open(QIODevice::WriteOnly));
  // sizeof includes the string literal's terminating NUL, which is not part of the GIF, hence the
  // minus one.
  gifFile.write(gif, sizeof gif - 1);
  gifFile.close();
  // A picture with another extension than its contents is still read.
  ASSERT_TRUE(QFile::copy(dir.filePath("a.bmp"), dir.filePath("really-bmp.jpg")));

  struct Case {
    const char* file;
    int width, height;  // twips
  } cases[] = {
      {"a.bmp", 600, 450}, {"a.jpg", 600, 450}, {"a.gif", 15, 15}, {"really-bmp.jpg", 600, 450}};
  for (const Case& c : cases) {
    ASSERT_TRUE(surface.LoadPictureElement(0, dir.filePath(c.file).toStdString())) << c.file;
    EXPECT_EQ(surface.PictureElementWidth(0), c.width) << c.file;
    EXPECT_EQ(surface.PictureElementHeight(0), c.height) << c.file;
  }
  // Opening for writing leaves an empty file, which LoadPictureElement must refuse.
  ASSERT_TRUE(QFile(dir.filePath("junk.bmp")).open(QIODevice::WriteOnly));
  EXPECT_FALSE(surface.LoadPictureElement(0, dir.filePath("junk.bmp").toStdString()));
}

TEST_F(WideSurface, PictureElementsKeepTheirOrderAndEmptyOnAnEmptyPath) {
  QTemporaryDir dir;
  QImage big(400, 300, QImage::Format_RGB32), small(100, 100, QImage::Format_RGB32);
  big.fill(qRgb(0, 0, 200));
  small.fill(qRgb(200, 0, 0));
  ASSERT_TRUE(big.save(dir.filePath("big.bmp"), "BMP"));
  ASSERT_TRUE(small.save(dir.filePath("small.bmp"), "BMP"));
  ASSERT_TRUE(surface.LoadPictureElement(0, dir.filePath("small.bmp").toStdString()));
  ASSERT_TRUE(surface.LoadPictureElement(13, dir.filePath("big.bmp").toStdString()));
  // The picture item (0) lies in front of the background (13), whatever the order shown.
  surface.ShowPictureElement(0, 7680 - 750, 5760 - 750);
  // 7680 and 5760 are half of 15360 and 11520, so both pictures are centred: the small one is 1500
  // twips wide (half 750) and the big one 6000 x 4500 (half 3000 x 2250).
  surface.ShowPictureElement(13, 7680 - 3000, 5760 - 2250);
  EXPECT_EQ(Pixel(960, 540), 0xc80000u);
  surface.Clear();
  EXPECT_EQ(Pixel(960, 540), 0xc80000u);
  // 150 pixels left of centre is beyond the small picture's half width of about 70 pixels but
  // inside the big one's 281, so it shows blue.
  EXPECT_EQ(Pixel(960 - 150, 540), 0x0000c8u);

  // Hiding the front picture shows the one behind it again.
  surface.HidePictureElement(0);
  EXPECT_EQ(Pixel(960, 540), 0x0000c8u);
  // An empty path succeeds and empties element 13, leaving width 0 and the black back colour.
  ASSERT_TRUE(surface.LoadPictureElement(13, ""));
  EXPECT_EQ(surface.PictureElementWidth(13), 0);
  EXPECT_EQ(Pixel(960, 540), 0u);
  // Index 14 is refused even with a readable file.
  EXPECT_FALSE(surface.LoadPictureElement(14, dir.filePath("big.bmp").toStdString()));
}

// The raised styles print one line hundreds of times, in changing colours.
void DrawRaisedLine(QtSurface& surface) {
  surface.SetBackColor(kBlack);
  surface.Clear();
  EXPECT_TRUE(surface.SetFont(Arial(34)));
  std::uint32_t color = 8421504;
  // Odd k from 1 to 101 gives 51 prints one twip apart, each one colour step higher, and 16 bold
  // white prints follow.
  for (int k = 1; k <= 101; k += 2) {
    surface.SetForeColor(color++);
    surface.SetCurrentX(1000 + k);
    surface.SetCurrentY(300 + k);
    surface.Print("Blessed assurance", true);
  }
  SurfaceFont bold = Arial(34);
  bold.bold = true;
  EXPECT_TRUE(surface.SetFont(bold));
  surface.SetForeColor(kWhite);
  for (int k = 1; k <= 31; k += 2) {
    surface.SetCurrentX(1100 + k);
    surface.SetCurrentY(400 + k);
    surface.Print("Blessed assurance", true);
  }
}

// Only the cached surface uses the text cache; identical images mean the cache changes no pixel,
// and the InkBox check shows something was drawn.
TEST(QtSurface, CachedRepeatedPrintsGiveTheSamePixelsAsFreshOnes) {
  QtSurface cached(1024, 768, QSize(1920, 1080));
  QtSurface fresh(1024, 768, QSize(1920, 1080));
  fresh.SetTextCacheEnabled(false);
  DrawRaisedLine(cached);
  DrawRaisedLine(fresh);
  EXPECT_EQ(cached.Image(), fresh.Image());
  EXPECT_FALSE(InkBox(cached.Image(), 0).isNull());
}

TEST(QtSurface, TextBeyondTheCanvasIsClippedAtTheEdge) {
  QtSurface surface(1024, 768, QSize(1920, 1080));
  ASSERT_TRUE(surface.SetFont(Arial(200)));
  surface.SetForeColor(kWhite);
  surface.SetCurrentX(12000);
  surface.Print("Wide line that does not fit", false);
  const QRect ink = InkBox(surface.Image(), 0);
  ASSERT_FALSE(ink.isNull());
  // At 200 points from X = 12000 of 15360 twips the line overruns the canvas, but its ink ends at
  // the canvas's right edge and not in the bar.
  EXPECT_LE(ink.right(), surface.CanvasRect().right());
}

}  // namespace
