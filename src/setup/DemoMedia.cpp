// The media the sample slides point at: a chime for the sound code, a short
// movie for the movie code, a web page for a page line and a picture for a
// picture item. All are made here, so the demo needs nothing from outside.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "setup/BmpWriter.h"
#include "setup/DemoContent.h"
#include "setup/LittleEndian.h"

namespace lumora {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A RIFF chunk: its code, its length and its bytes, padded to an even length.
std::string Chunk(const char* code, const std::string& payload) {
  // Copies exactly four characters of `code`, so every code passed in must be a four-character
  // tag.
  std::string out(code, 4);
  // The length counts the payload only, not the header or the pad byte.
  Put32(out, static_cast<std::uint32_t>(payload.size()));
  out += payload;
  // The pad byte keeps the next chunk on an even offset.
  if (payload.size() % 2) out += '\0';
  return out;
}

// A LIST chunk whose payload starts with the four-character list type; the length counts that type
// too.
std::string List(const char* type, const std::string& content) {
  return Chunk("LIST", std::string(type, 4) + content);
}

// A two-note bell chime ("ding-dong"), 16-bit mono PCM at 22050 Hz.
std::string ChimeWav() {
  constexpr int kRate = 22050;
  constexpr double kSeconds = 2.2;
  // 22050 × 2.2, about 48 510 samples, truncated to an int.
  const int count = static_cast<int>(kRate * kSeconds);
  struct Note {
    double start, frequency;
  };
  // The second note starts half a second after the first; where both sound, their values add.
  const Note notes[] = {{0.0, 659.25}, {0.5, 523.25}};  // E5, then C5
  std::string samples;
  for (int i = 0; i < count; ++i) {
    double t = double(i) / kRate;
    double v = 0;
    for (const Note& n : notes) {
      double u = t - n.start;
      // A note adds nothing before its start time.
      if (u < 0) continue;
      // A linear ramp over 4 ms: at u = 0.002 the note plays at half strength.
      double attack = std::min(1.0, u / 0.004);  // no click at the start
      // A bell: the fundamental and two inharmonic partials that die away sooner.
      v += attack * (std::exp(-u * 2.6) * std::sin(2 * kPi * n.frequency * u) +
                     0.45 * std::exp(-u * 5.0) * std::sin(2 * kPi * n.frequency * 2.76 * u) +
                     0.2 * std::exp(-u * 9.0) * std::sin(2 * kPi * n.frequency * 5.4 * u));
    }
    // Each note peaks below 1 + 0.45 + 0.2 = 1.65, so both together stay under 3.3 and scaled by
    // 0.36 under 1.188; the clamp caps that above 1.0 before the conversion to 16 bits.
    auto s = static_cast<std::int16_t>(std::lround(std::clamp(v * 0.36, -1.0, 1.0) * 32767));
    Put16(samples, static_cast<std::uint16_t>(s));
  }
  std::string fmt;
  Put16(fmt, 1);  // PCM
  Put16(fmt, 1);  // mono
  Put32(fmt, kRate);
  // Byte rate: two bytes per mono 16-bit sample, 44 100 bytes per second; the block align below is
  // the same two bytes.
  Put32(fmt, kRate * 2);
  Put16(fmt, 2);
  Put16(fmt, 16);
  // The RIFF chunk holds the WAVE tag followed by the fmt and data chunks.
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", fmt) + Chunk("data", samples));
}

// One frame of the sunrise movie; `t` runs from 0 to 1.
QImage SunriseFrame(QSize size, double t) {
  const double w = size.width(), h = size.height();
  // The land takes the bottom 30% of the frame.
  const double horizon = h * 0.7;
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Linear blend by `t`: the first colour at t = 0, the second at t = 1.
  auto mix = [t](QColor a, QColor b) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
  };
  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, mix(QColor(4, 6, 24), QColor(40, 80, 150)));
  sky.setColorAt(1, mix(QColor(60, 24, 40), QColor(255, 176, 96)));
  p.fillRect(QRectF(0, 0, w, horizon), sky);
  // The sun starts 12% of the height below the horizon, hidden by the clip, and climbs 34% of the
  // height: at 240 pixels high it moves from y 196.8 to y 115.2, with the horizon at 168.
  const QPointF sun(w * 0.5, horizon + h * 0.12 - h * 0.34 * t);
  p.save();
  // The clip keeps the glow and the sun in the sky; restore lifts it again before the land is
  // filled.
  p.setClipRect(QRectF(0, 0, w, horizon));
  QRadialGradient glow(sun, w * (0.2 + 0.3 * t));
  // The glow is invisible in the first frame and grows to alpha 200 in the last.
  glow.setColorAt(0, QColor(255, 210, 140, static_cast<int>(200 * t)));
  glow.setColorAt(1, QColor(255, 210, 140, 0));
  p.fillRect(QRectF(0, 0, w, horizon), glow);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 238, 190));
  p.drawEllipse(sun, w * 0.07, w * 0.07);
  p.restore();
  QLinearGradient land(0, horizon, 0, h);
  land.setColorAt(0, mix(QColor(10, 12, 20), QColor(40, 60, 40)));
  land.setColorAt(1, QColor(4, 6, 8));
  p.fillRect(QRectF(0, horizon, w, h - horizon), land);
  return img;
}

// An MJPEG movie in an AVI file, which common players read.
std::string SunriseAvi() {
  constexpr int kFps = 10;
  // 40 frames at 10 frames per second: a four-second movie.
  constexpr int kFrames = 40;
  const QSize size(320, 240);
  std::vector<std::string> frames;
  size_t largest = 0;
  for (int i = 0; i < kFrames; ++i) {
    // t = i / 39, so the first frame is drawn at t = 0 and the last at t = 1.
    frames.push_back(EncodeJpeg(SunriseFrame(size, double(i) / (kFrames - 1)), 85));
    // One frame that fails to encode aborts the whole movie with "", which WriteDemoMedia reports.
    if (frames.back().empty()) return {};
    largest = std::max(largest, frames.back().size());
  }
  const auto w = static_cast<std::uint32_t>(size.width());
  const auto h = static_cast<std::uint32_t>(size.height());
  // The largest frame plus its 8-byte chunk header, used as the suggested buffer size in both
  // headers.
  const auto buffer = static_cast<std::uint32_t>(largest + 8);

  std::string avih;
  // Microseconds per frame: 100 000.
  Put32(avih, 1000000 / kFps);
  // Maximum data rate, taken as the buffer size at ten frames a second.
  Put32(avih, buffer * kFps);
  Put32(avih, 0);
  Put32(avih, 0x10);  // has an index
  Put32(avih, kFrames);
  Put32(avih, 0);
  Put32(avih, 1);  // one stream
  Put32(avih, buffer);
  Put32(avih, w);
  Put32(avih, h);
  // Four reserved words.
  for (int i = 0; i < 4; ++i) Put32(avih, 0);

  // The stream type and the handler, two four-character codes back to back.
  std::string strh = "vidsMJPG";
  Put32(strh, 0);  // flags
  Put16(strh, 0);  // priority
  Put16(strh, 0);  // language
  Put32(strh, 0);  // initial frames
  Put32(strh, 1);  // scale
  // Rate / scale = 10 / 1 gives the frame rate.
  Put32(strh, kFps);
  Put32(strh, 0);  // start
  Put32(strh, kFrames);
  Put32(strh, buffer);
  Put32(strh, 0xFFFFFFFFu);  // default quality
  Put32(strh, 0);            // sample size
  // The frame rectangle as left, top, right, bottom in 16 bits.
  Put16(strh, 0);
  Put16(strh, 0);
  Put16(strh, static_cast<std::uint16_t>(w));
  Put16(strh, static_cast<std::uint16_t>(h));

  std::string strf;
  // A 40-byte bitmap info header: one plane, 24 bits, MJPG compression.
  Put32(strf, 40);
  Put32(strf, w);
  Put32(strf, h);
  Put16(strf, 1);
  Put16(strf, 24);
  strf += "MJPG";
  // The size of a plain 24-bit frame: 320 × 240 × 3 = 230 400.
  Put32(strf, w * h * 3);
  for (int i = 0; i < 4; ++i) Put32(strf, 0);

  // `movi` collects the frame chunks and `index` their idx1 entries, in the same order.
  std::string movi, index;
  for (const std::string& frame : frames) {
    index += "00dc";
    Put32(index, 0x10);                                         // key frame
    // The offset is taken before this frame is appended: 4 for the first frame, 4 + 8 + the first
    // frame's padded size for the second.
    Put32(index, static_cast<std::uint32_t>(4 + movi.size()));  // from the "movi" code
    Put32(index, static_cast<std::uint32_t>(frame.size()));
    // Chunk pads odd-sized frames, so every later offset stays even.
    movi += Chunk("00dc", frame);
  }
  std::string header =
      List("hdrl", Chunk("avih", avih) + List("strl", Chunk("strh", strh) + Chunk("strf", strf)));
  // Main header list, then the frames, then the index, in that order.
  return Chunk("RIFF", "AVI " + header + List("movi", movi) + Chunk("idx1", index));
}

// A lighthouse at night, for the illustration's picture item.
QImage Lighthouse(QSize size) {
  const double w = size.width(), h = size.height();
  QImage img(size, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h * 0.72);
  sky.setColorAt(0, QColor(6, 10, 30));
  sky.setColorAt(1, QColor(30, 46, 86));
  p.fillRect(img.rect(), sky);
  p.setPen(Qt::NoPen);
  // A fixed seed, so every run draws the same stars.
  std::uint32_t seed = 7;
  for (int i = 0; i < 70; ++i) {  // stars
    seed = seed * 1664525u + 1013904223u;
    // Bits 8 to 23 of the state spread across the width; the next value places y in the top 60%.
    double x = (seed >> 8 & 0xFFFF) / 65535.0 * w;
    seed = seed * 1664525u + 1013904223u;
    double y = (seed >> 8 & 0xFFFF) / 65535.0 * h * 0.6;
    // The top six bits of the state, 0 to 63, doubled: alphas from 90 to 216.
    p.setBrush(QColor(230, 235, 255, 90 + static_cast<int>(seed >> 26) * 2));
    p.drawEllipse(QPointF(x, y), w * 0.0022, w * 0.0022);
  }
  QLinearGradient sea(0, h * 0.72, 0, h);
  sea.setColorAt(0, QColor(16, 30, 60));
  sea.setColorAt(1, QColor(4, 8, 20));
  p.fillRect(QRectF(0, h * 0.72, w, h * 0.28), sea);

  const QPointF lamp(w * 0.62, h * 0.24);
  // Each beam is a wedge 0.14 radians wide and one picture width long; y grows downwards, so both
  // beams tilt slightly up, one to the right and one to the left.
  for (double a : {-0.19, kPi + 0.12}) {  // two beams sweeping out from the lamp
    QPainterPath beam(lamp);
    beam.lineTo(lamp + QPointF(std::cos(a - 0.07), std::sin(a - 0.07)) * w);
    beam.lineTo(lamp + QPointF(std::cos(a + 0.07), std::sin(a + 0.07)) * w);
    beam.closeSubpath();
    QRadialGradient g(lamp, w * 0.8);
    g.setColorAt(0, QColor(255, 240, 180, 150));
    g.setColorAt(1, QColor(255, 240, 180, 0));
    p.setBrush(g);
    p.drawPath(beam);
  }
  QRadialGradient halo(lamp, w * 0.12);
  halo.setColorAt(0, QColor(255, 244, 200, 230));
  halo.setColorAt(1, QColor(255, 244, 200, 0));
  p.setBrush(halo);
  p.drawEllipse(lamp, w * 0.12, w * 0.12);

  // Rocks, then the tower in red and white bands.
  QPainterPath rocks(QPointF(w * 0.44, h * 0.82));
  rocks.cubicTo(QPointF(w * 0.5, h * 0.7), QPointF(w * 0.74, h * 0.7), QPointF(w * 0.82, h * 0.84));
  rocks.closeSubpath();
  p.setBrush(QColor(20, 18, 22));
  p.drawPath(rocks);
  // The tower narrows linearly over five equal bands: at 640 × 480 each band is 44.16 pixels tall
  // and the half-width shrinks from 38.4 to 23.68; band 0 at the foot is red, and the bands
  // alternate.
  const double base = h * 0.76, towerTop = h * 0.3;
  const double bottomHalf = w * 0.06, topHalf = w * 0.037;
  for (int band = 0; band < 5; ++band) {
    double y0 = base - (base - towerTop) * band / 5.0,
           y1 = base - (base - towerTop) * (band + 1) / 5.0;
    double half0 = bottomHalf - (bottomHalf - topHalf) * band / 5.0;
    double half1 = bottomHalf - (bottomHalf - topHalf) * (band + 1) / 5.0;
    p.setBrush(band % 2 ? QColor(226, 222, 214) : QColor(176, 30, 34));
    p.drawPolygon(QPolygonF{QPointF(lamp.x() - half0, y0), QPointF(lamp.x() + half0, y0),
                            QPointF(lamp.x() + half1, y1), QPointF(lamp.x() - half1, y1)});
  }
  p.setBrush(QColor(30, 30, 34));
  // The dark gallery strip, slightly wider than the tower top, sitting just above it.
  p.drawRect(QRectF(lamp.x() - topHalf * 1.5, towerTop - h * 0.012, topHalf * 3, h * 0.014));
  // The lantern room reaches down to the gallery; two dark bars frame its glass.
  const QRectF lantern(lamp.x() - topHalf * 0.9, lamp.y() - h * 0.03, topHalf * 1.8,
                       towerTop - h * 0.012 - (lamp.y() - h * 0.03));
  p.setBrush(QColor(255, 236, 170));
  p.drawRect(lantern);
  p.setBrush(QColor(30, 30, 34));
  for (double x : {lantern.left() + lantern.width() / 3, lantern.left() + lantern.width() * 2 / 3})
    p.drawRect(QRectF(x - w * 0.002, lantern.top(), w * 0.004, lantern.height()));
  // A dark dome over the lantern, its control point 0.1 of the height above the lamp.
  QPainterPath roof(QPointF(lamp.x() - topHalf * 1.1, lamp.y() - h * 0.03));
  roof.quadTo(QPointF(lamp.x(), lamp.y() - h * 0.1),
              QPointF(lamp.x() + topHalf * 1.1, lamp.y() - h * 0.03));
  roof.closeSubpath();
  p.setBrush(QColor(30, 30, 34));
  p.drawPath(roof);
  return img;
}

// A small page for the web-page line of the announcements. Windows-1252 text.
std::string WelcomePage() {
  // CRLF line endings; the page sits in Htm, so "../backgrnd/res1024/dove.jpg" reaches the 1024
  // dove background that WriteBackgrounds writes.
  return "<HTML>\r\n<HEAD>\r\n<TITLE>Welcome</TITLE>\r\n"
         "<STYLE>\r\n"
         "body { margin: 0; height: 100vh; display: flex; flex-direction: column;\r\n"
         "       align-items: center; justify-content: center; font-family: Arial, sans-serif;\r\n"
         "       color: #ffffff; background: #0a1a44 url(\"../backgrnd/res1024/dove.jpg\") center "
         "/ cover; }\r\n"
         "h1 { font-size: 64px; color: #ffd700; margin: 0 0 24px 0; text-shadow: 3px 3px 6px #000; "
         "}\r\n"
         "p  { font-size: 30px; margin: 8px 40px; text-align: center; text-shadow: 2px 2px 4px "
         "#000; }\r\n"
         ".small { font-size: 20px; color: #dde6ff; }\r\n"
         "</STYLE>\r\n</HEAD>\r\n<BODY>\r\n"
         "<H1>Welcome Home</H1>\r\n"
         "<P>Coffee and fellowship follow the service in the fellowship hall.</P>\r\n"
         "<P>New here? Stop by the welcome desk; we would love to meet you.</P>\r\n"
         "<P CLASS=\"small\">This page is a web page shown from inside a slide file.<BR>\r\n"
         "Move the mouse to the very bottom of the screen and click there to close it.</P>\r\n"
         "</BODY>\r\n</HTML>\r\n";
}

}  // namespace

void WriteDemoMedia(DemoWriter& writer) {
  // ChimeWav has no failure case, so the chime is written without a check.
  writer.WriteFile(kChimeSound, ChimeWav());
  std::string movie = SunriseAvi();
  // The failure is recorded through Fail before the write; the DemoWriter keeps only the first
  // failure.
  if (movie.empty()) writer.Fail("cannot encode the movie " + writer.FinalPath(kSunriseMovie));
  writer.WriteFile(kSunriseMovie, movie);
  writer.WriteFile(kWelcomePage, WelcomePage());
  // The illustration is drawn at 640 × 480 and encoded at JPEG quality 90.
  std::string picture = EncodeJpeg(Lighthouse(QSize(640, 480)), 90);
  if (picture.empty())
    writer.Fail("cannot encode the picture " + writer.FinalPath(kLighthousePicture));
  writer.WriteFile(kLighthousePicture, picture);
}

}  // namespace lumora
