/*
 * Helpers shared by the Qt controls: conversion between classic colour numbers and QColor, a
 * palette for bevelled edges, setting a font from classic font properties, and checking a
 * directory for a list box. A colour number holds red in its low byte, green in the next and blue
 * in the third.
 */
#include "platform/qt/ClassicControls.h"

#include <QFont>
#include <QWidget>

#include "platform/Drives.h"
#include "platform/qt/QtText.h"

namespace lumora {

QColor ClassicColor(std::uint32_t number) {
  // Example: 0x0000FF gives (255, 0, 0) red and 0xFF0000 gives blue; bits above the third byte are
  // ignored.
  return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                static_cast<int>((number >> 16) & 0xFF));
}

std::uint32_t ClassicColorNumber(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
         (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

QPalette BevelPalette(const QColor& face) {
  QPalette palette;
  palette.setColor(QPalette::Window, face);
  palette.setColor(QPalette::Button, face);
  // A white or a black face still gets a visible edge.
  const bool light = face.lightness() > 200;
  // lighter() barely changes a very light face, so it gets pure white; darker() of a near-black
  // face stays black, so it gets grey.
  palette.setColor(QPalette::Light, light ? QColor(Qt::white) : face.lighter(170));
  palette.setColor(QPalette::Midlight, light ? face : face.lighter(130));
  palette.setColor(QPalette::Dark,
                   face.lightness() < 40 ? QColor(128, 128, 128) : face.darker(200));
  palette.setColor(QPalette::Mid, face.darker(150));
  palette.setColor(QPalette::Shadow, Qt::black);
  return palette;
}

void SetClassicFont(QWidget& widget, const std::string& name, double points, bool bold, bool italic,
                    bool underline) {
  QFont font = widget.font();
  // An empty name or a non-positive size keeps the widget's current family or size; bold, italic
  // and underline are always set.
  if (!name.empty()) font.setFamily(ToQ(name));
  if (points > 0) font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  widget.setFont(font);
}

std::string ListBoxDirectory(const Drives& drives, std::string_view path, std::string* error) {
  std::string full = drives.FullPath(path);
  // An empty full path or one that is not a directory both report "Path not found" and return an
  // empty string.
  if (full.empty() || !drives.IsDirectory(full)) {
    if (error) *error = "Path not found";
    return {};
  }
  return full;
}

}  // namespace lumora
