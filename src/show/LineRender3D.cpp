// The raised (3D) text styles: a shadow printed many times at offsets of one
// twip, then the face over it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "program/Program.h"
#include "show/LineRender.h"

namespace lumora {
namespace {

// Where print k (k = 1, 3, 5, ...) of a shadow or face stands, from the
// start: (dx, dy) + k x (kx, ky).
struct Offsets {
  int kx, ky;
  int dx, dy;
};

struct RaisedStyle {
  const char* name;
  int shadowCount;
  Offsets shadow;
  int moveX, moveY;  // how far the start moves between shadow and face
  int faceCount;
  Offsets face;
  int blinkDy;           // the blink record's y from the last face print
  bool circleAfterFace;  // the pending circle comes after the face, not the shadow
  int rampStep;          // the shadow's colour grows by this each print (0: one colour)
};

constexpr std::array<RaisedStyle, 8> kStyles = {{
    {"3D", 102, {1, 1, 0, 0}, 100, 100, 31, {1, 1, 0, 0}, 50, false, 0},
    {"4D", 102, {1, 1, -40, -40}, -40, -40, 31, {1, 1, -40, -40}, 30, false, 0},
    {"5D", 153, {0, 1, 0, 0}, 0, 300, 101, {0, 1, 0, -100}, -30, false, 0},
    {"6D", 101, {0, 1, 0, 150}, 0, 0, 43, {0, 1, 0, 50}, 30, true, 0},
    {"7D", 551, {0, 1, 0, 150}, 0, 0, 43, {0, 1, 0, 150}, 30, true, 0},
    {"8D", 552, {0, 1, 0, 0}, 0, 600, 101, {0, 1, 0, 0}, -30, false, 0},
    {"9D", 552, {0, 1, 0, 0}, 0, 600, 101, {0, 1, 0, 0}, -30, false, 1},
    {"9S", 552, {0, 1, 0, 0}, 0, 600, 101, {0, 1, 0, 0}, -30, false, 4},
}};

const RaisedStyle& StyleOf(const std::string& effect) {
  for (const RaisedStyle& style : kStyles) {
    if (effect == style.name) return style;
  }
  return kStyles[0];
}

// The ramp of 9D and 9S stays below white; near it, it starts over this far
// below.
constexpr long kRampTop = 16777200;

// The pen positions of the prints at every odd k up to `count`.
std::vector<Surface::PenStop> Stops(double x0, double y0, int count, const Offsets& at) {
  std::vector<Surface::PenStop> stops;
  for (int k = 1; k <= count; k += 2) {
    stops.push_back({x0 + at.dx + k * at.kx, y0 + at.dy + k * at.ky});
  }
  return stops;
}

}  // namespace

RaisedEnd Draw3DLine(LineRenderContext& context, const SlideLine& line, const LinePlace& place) {
  Surface& surface = context.surface;
  const RaisedStyle& style = StyleOf(line.Effect3D);
  const double x0 = surface.CurrentX();
  // The first line of an item stands a little lower than the top margin,
  // at the very top with <BLANKOFF>.
  const double y0 = context.state.ItemStart ? (line.BlankOff ? 0 : 300) : surface.CurrentY();
  auto pendingCircle = [&] {
    if (place.LastLine) context.effects.DrawPendingCircle();
  };

  const std::uint32_t shadow = ColorOf(line.ShadowColor);
  surface.SetForeColor(shadow);
  const std::vector<Surface::PenStop> shadowStops = Stops(x0, y0, style.shadowCount, style.shadow);
  std::vector<std::uint32_t> ramp;
  if (style.rampStep > 0) {
    // A colour ramp: the colour number climbs through its red part first and
    // carries into green and blue.
    long g = static_cast<long>(shadow) - style.shadowCount;
    if (g < 1) g = 0;
    for (size_t i = 0; i < shadowStops.size(); ++i) {
      if (g > kRampTop) g = kRampTop - style.shadowCount;
      ramp.push_back(static_cast<std::uint32_t>(g));
      g += style.rampStep;
    }
  }
  surface.PrintAtEach(line.Text, shadowStops, ramp);
  if (!style.circleAfterFace) pendingCircle();

  RaisedEnd end;
  end.StartX = x0 + style.moveX;
  end.StartY = y0 + style.moveY;
  surface.SetForeColor(ColorOf(line.FaceColor));
  const std::vector<Surface::PenStop> faceStops =
      Stops(end.StartX, end.StartY, style.faceCount, style.face);
  surface.PrintAtEach(line.Text, faceStops, {});
  if (style.circleAfterFace) pendingCircle();
  end.BlinkX = faceStops.back().x;
  end.BlinkY = faceStops.back().y + style.blinkDy;
  return end;
}

void RestoreRaisedPen(LineRenderContext& context, const SlideLine& line, const RaisedEnd& end) {
  Surface& surface = context.surface;
  surface.SetForeColor(ColorOf(line.FaceColor));
  surface.SetCurrentX(end.StartX);
  surface.SetCurrentY(end.StartY);
  SurfaceFont font = surface.Font();
  font.size = 22;
  surface.SetFont(font);
  if (!line.BlankOff) surface.Print("", true);
  font.size = context.category.fontSize;
  surface.SetFont(font);
}

}  // namespace lumora
