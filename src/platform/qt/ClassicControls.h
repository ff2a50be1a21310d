#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>
#include <QPalette>

class QWidget;

namespace lumora {
class Drives;
}

// What the classic controls share: colour numbers, captions and fonts given
// the classic way.
namespace lumora {

// A classic colour number (red + 256 x green + 65536 x blue) as a QColor, and
// back. Bits above the blue byte are ignored.
QColor ClassicColor(std::uint32_t number);
std::uint32_t ClassicColorNumber(const QColor& color);

// The light and dark shades of a bevel drawn on a face of `face` colour.
QPalette BevelPalette(const QColor& face);

// Sets a widget's font from a classic description; a size of 0 keeps the size.
void SetClassicFont(QWidget& widget, const std::string& name, double points, bool bold = false,
                    bool italic = false, bool underline = false);

// The full Windows form of an existing directory, for the path of a directory
// or file list box; "" with "Path not found" in `error` when there is none.
std::string ListBoxDirectory(const Drives& drives, std::string_view path, std::string* error);

// Names beginning with "." are hidden files, which the list boxes leave out.
inline bool IsHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

}  // namespace lumora
