/*
 * Checks the BMP writer by decoding its output with Qt and comparing it with the source.
 * EncodeRle8Bmp's run-length output must reproduce every pixel at many widths. ExactIndexed8 must
 * keep up to 256 colours exactly and return a null image beyond that. TintedIndexed8 must map grey
 * levels onto a ramp from black to a paper colour. All three tests go through the same Decode
 * helper.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "setup/BmpWriter.h"

namespace lumora {
namespace {

// Qt detects the picture format from the bytes themselves and returns a null QImage when they
// cannot be read, so a broken encoding fails the size or pixel checks that follow.
QImage Decode(const std::string& bytes) {
  return QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Rows that exercise every path of the run-length encoder: long runs (split
// at 255), runs of one to three, literal stretches of odd and even length,
// and literal stretches longer than 255.
QImage Pattern(int width, int height) {
  QImage img(width, height, QImage::Format_Indexed8);
  QList<QRgb> table;
  // Each of the 256 entries is a different colour, so a pixel decoded with the wrong index shows
  // up as a wrong colour rather than passing by chance.
  for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, 255 - i, (i * 7) & 0xFF));
  img.setColorTable(table);
  for (int y = 0; y < height; ++y) {
    uchar* row = img.scanLine(y);
    for (int x = 0; x < width; ++x) {
      // The row number modulo 5 picks the row kind, so the 11 rows of each test picture hold every
      // kind at least twice.
      switch (y % 5) {
        case 0:
          row[x] = static_cast<uchar>(y);
          break;  // one run
        case 1:
          row[x] = static_cast<uchar>(x * 13 + y);
          break;  // all literal
        case 2:
          // x / 2 repeats each value twice, giving runs of two; the triples case below divides by
          // 3 for runs of three.
          row[x] = static_cast<uchar>((x / 2) % 7);
          break;  // pairs
        case 3:
          row[x] = static_cast<uchar>((x / 3) % 5);
          break;  // triples
        default:
          // An eleven-pixel cycle: four pixels of 9 form a run, then seven varying values form a
          // literal stretch.
          row[x] = static_cast<uchar>(x % 11 < 4 ? 9 : x * 31 % 256);  // mixed
      }
    }
  }
  return img;
}

TEST(BmpWriter, Rle8RoundTripsEveryPixel) {
  // Widths 254 to 257 sit on both sides of the 255-pixel limit of one run or literal stretch, and
  // 600 needs more than two pieces per row; 1 to 5 cover the shortest rows.
  for (int width : {1, 2, 3, 4, 5, 254, 255, 256, 257, 600}) {
    QImage source = Pattern(width, 11);
    std::string bytes = EncodeRle8Bmp(source);
    ASSERT_FALSE(bytes.empty());
    QImage decoded = Decode(bytes);
    ASSERT_EQ(decoded.size(), source.size()) << "width " << width;
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(decoded.pixel(x, y) | 0xFF000000u, source.pixel(x, y) | 0xFF000000u)
            << "width " << width << " at " << x << "," << y;
  }
}

TEST(BmpWriter, ExactIndexedKeepsColoursAndRefusesMoreThan256) {
  // Forty distinct colours, well under the 256 an indexed picture can hold.
  QImage few(40, 3, QImage::Format_RGB32);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 3; ++y) few.setPixel(x, y, qRgb(x * 6, y * 100, 7));
  QImage indexed = ExactIndexed8(few);
  ASSERT_FALSE(indexed.isNull());
  QImage back = Decode(EncodeRle8Bmp(indexed));
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 3; ++y) EXPECT_EQ(back.pixel(x, y), few.pixel(x, y));

  QImage many(257, 1, QImage::Format_RGB32);
  // x runs from 0 to 256 and x = 256 gives qRgb(0, 1, 0), so there are 257 distinct colours, one
  // more than the colour table can hold.
  for (int x = 0; x < 257; ++x) many.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
  EXPECT_TRUE(ExactIndexed8(many).isNull());
  // The RGB32 picture is passed unconverted, so the encoder gets no colour table and returns an
  // empty string.
  EXPECT_EQ(EncodeRle8Bmp(many), "");  // not an indexed picture
}

TEST(BmpWriter, TintedGreyLevelsRunFromBlackToPaper) {
  QImage grey(3, 1, QImage::Format_RGB32);
  grey.setPixel(0, 0, qRgb(0, 0, 0));
  grey.setPixel(1, 0, qRgb(255, 255, 255));
  grey.setPixel(2, 0, qRgb(51, 51, 51));
  // Traced values: white maps to the paper colour itself, and 51 is a fifth of 255, so each paper
  // channel is scaled by a fifth: 255 gives 51, 240 gives 48 and 200 gives 40.
  QImage tinted = Decode(EncodeRle8Bmp(TintedIndexed8(grey, QColor(255, 240, 200))));
  EXPECT_EQ(tinted.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(tinted.pixel(1, 0), qRgb(255, 240, 200));
  EXPECT_EQ(tinted.pixel(2, 0), qRgb(51, 48, 40));
}

}  // namespace
}  // namespace lumora
