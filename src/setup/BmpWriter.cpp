#include "setup/BmpWriter.h"

#include <cstdint>
#include <map>
#include <vector>

#include <QBuffer>
#include <QByteArray>

#include "setup/LittleEndian.h"

namespace lumora {
namespace {

// The length of the run of equal bytes starting at i (at most `limit`).
int RunLength(const uchar* row, int width, int i, int limit) {
  int n = 1;
  while (i + n < width && n < limit && row[i + n] == row[i]) ++n;
  return n;
}

// One row in RLE8: runs of three or more equal pixels as (count, index), other
// stretches in absolute mode (0, count, indexes..., padded to an even length);
// stretches of one or two pixels as short runs, which absolute mode cannot hold.
void EncodeRow(const uchar* row, int width, std::string& out) {
  int i = 0;
  while (i < width) {
    int run = RunLength(row, width, i, 255);
    if (run >= 3) {
      out += static_cast<char>(run);
      out += static_cast<char>(row[i]);
      i += run;
      continue;
    }
    int j = i;
    while (j < width && j - i < 255 && RunLength(row, width, j, 3) < 3) ++j;
    int len = j - i;
    if (len < 3) {
      for (int k = i; k < j; ++k) {
        out += static_cast<char>(1);
        out += static_cast<char>(row[k]);
      }
    } else {
      out += static_cast<char>(0);
      out += static_cast<char>(len);
      out.append(reinterpret_cast<const char*>(row + i), static_cast<size_t>(len));
      if (len % 2) out += static_cast<char>(0);
    }
    i = j;
  }
}

}  // namespace

QImage ExactIndexed8(const QImage& picture) {
  QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // Palette in ascending colour order, so the file does not depend on the
  // order in which the colours were drawn. Pixels mostly repeat their left
  // neighbour, so the colour before is checked before the table.
  std::map<QRgb, int> colours;
  for (int y = 0; y < rgb.height(); ++y) {
    auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      if (x > 0 && line[x] == line[x - 1]) continue;
      colours.emplace(line[x] | 0xFF000000u, 0);
      if (colours.size() > 256) return {};
    }
  }
  QList<QRgb> table;
  for (auto& [colour, index] : colours) {
    index = static_cast<int>(table.size());
    table.push_back(colour);
  }
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(table);
  for (int y = 0; y < rgb.height(); ++y) {
    auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* dst = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      dst[x] = x > 0 && in[x] == in[x - 1] ? dst[x - 1]
                                           : static_cast<uchar>(colours.at(in[x] | 0xFF000000u));
    }
  }
  return out;
}

QImage TintedIndexed8(const QImage& grey, QColor paper) {
  QImage rgb = grey.convertToFormat(QImage::Format_RGB32);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i)
    table.push_back(qRgb(paper.red() * i / 255, paper.green() * i / 255, paper.blue() * i / 255));
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(table);
  for (int y = 0; y < rgb.height(); ++y) {
    auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* dst = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) dst[x] = static_cast<uchar>(qGreen(in[x]));
  }
  return out;
}

std::string EncodeRle8Bmp(const QImage& indexed) {
  if (indexed.format() != QImage::Format_Indexed8 || indexed.isNull()) return {};
  const int width = indexed.width();
  const int height = indexed.height();
  const auto palette = indexed.colorTable();

  std::string data;
  for (int y = height - 1; y >= 0; --y) {  // BMP rows run from the bottom up
    EncodeRow(indexed.constScanLine(y), width, data);
    data += static_cast<char>(0);
    data += static_cast<char>(y == 0 ? 1 : 0);  // end of bitmap after the top row
  }

  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(palette.size()) * 4;
  const std::uint32_t offset = 14 + 40 + paletteBytes;
  std::string out;
  out += "BM";
  Put32(out, offset + static_cast<std::uint32_t>(data.size()));
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);  // planes
  Put16(out, 8);  // bits per pixel
  Put32(out, 1);  // BI_RLE8
  Put32(out, static_cast<std::uint32_t>(data.size()));
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, static_cast<std::uint32_t>(palette.size()));
  Put32(out, 0);
  for (QRgb c : palette) {
    out += static_cast<char>(qBlue(c));
    out += static_cast<char>(qGreen(c));
    out += static_cast<char>(qRed(c));
    out += static_cast<char>(0);
  }
  return out + data;
}

std::string EncodeJpeg(const QImage& picture, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", quality)) return {};
  return bytes.toStdString();
}

}  // namespace lumora
