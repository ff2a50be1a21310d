#pragma once

#include <string>

#include <QColor>
#include <QImage>

// Picture files written by the installer. BMP files are 8-bit run-length
// encoded (BI_RLE8): the program's own advice is to keep BMP backgrounds at 256
// colours so they load quickly, and pictures with large even areas shrink to a
// small part of their plain size.
namespace lumora {

// An 8-bit indexed copy of a picture that uses at most 256 colours, exactly;
// a null image when it uses more.
QImage ExactIndexed8(const QImage& picture);

// A grey picture (red = green = blue) as 8-bit indexed, its grey levels tinted
// towards `paper`: level 255 is the paper colour, level 0 black.
QImage TintedIndexed8(const QImage& grey, QColor paper);

// The bytes of a BI_RLE8 BMP file of an 8-bit indexed picture; "" for any
// other picture.
std::string EncodeRle8Bmp(const QImage& indexed);

// The bytes of a JPEG file of a picture (quality 0 to 100); "" on failure.
std::string EncodeJpeg(const QImage& picture, int quality);

}  // namespace lumora
