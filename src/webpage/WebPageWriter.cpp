/*
 * Builds the HTML of a web page as one string. PageHtml writes the opening HTML and BODY tags,
 * then goes through the elements in order: text, image and sound go to their writers, a background
 * picture becomes a BODY tag of its own, and a back colour or unknown kind writes nothing. After
 * every element, whatever its kind, it appends the same run of closing tags. The writers only
 * append to the string passed in, and every line ends in CR LF.
 */
#include "webpage/WebPageWriter.h"

#include "platform/Numbers.h"

namespace lumora {
namespace {

// Every line of the page ends in carriage return plus line feed, never a bare line feed.
constexpr const char* kEnd = "\r\n";

// Wraps the text in double quotes as it is, with nothing escaped: Quoted("6") gives "6" with its
// quotes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void WriteText(std::string& html, const PageElement& element) {
  html += "<P>";
  html += kEnd;
  html += "<CENTER>";
  html += kEnd;
  if (IsLineBreak(element)) {
    html += "<BR>";
    html += kEnd;
    return;
  }
  if (element.bold) html += "<B>";
  if (element.italic) html += "<I>";
  // A banner puts the text inside a marquee that scrolls left forever. Its delay is taken from the
  // element, and the marquee is closed right after the text.
  if (element.banner) {
    html += "<MARQUEE BEHAVIOR=SCROLL DIRECTION=LEFT LOOP=INFINITE SCROLLAMOUNT=" + Quoted("6") +
            "SCROLLDELAY=" + Quoted(element.delay) + ">" + kEnd;
  }
  // A colour name made only of blanks falls back to BLACK. The font face is trimmed but written
  // even when it ends up empty.
  std::string color = TrimBlanks(element.colorName);
  if (color.empty()) color = "BLACK";
  // FONT is left open here; PageHtml closes it after the element.
  html += "<FONT SIZE=" + Quoted(element.sizeCode) + " " +
          "FACE=" + Quoted(TrimBlanks(element.fontName)) + " " + "COLOR=" + Quoted(color) + ">" +
          element.text;
  if (element.banner) {
    html += kEnd;
    html += "</MARQUEE>";
    html += kEnd;
  }
}

// The whole image goes on a single line. Its width and height are turned into text by
// MessageNumber, not by a quoted value.
void WriteImage(std::string& html, const PageElement& element) {
  html += "<P><CENTER><IMG SRC=" + Quoted(element.path) + " width=" + MessageNumber(element.width) +
          " height=" + MessageNumber(element.height) + "/C:/CHURCH/web/images/Dove02.gif" +
          "X-SAS-UseImageWidth X-SAS-UseImageHeight ALIGN=bottom></CENTER></P>" + kEnd;
}

// The sound sits centred in a blockquote, starts at once and is hidden, with a fixed 96 by 12
// size.
void WriteSound(std::string& html, const PageElement& element) {
  html += "<BLOCKQUOTE>";
  html += kEnd;
  html += "<P ALIGN=CENTER>";
  html += kEnd;
  html += "<EMBED SRC=" + Quoted(element.path) + "WIDTH=" + Quoted("96") +
          "HEIGHT=" + Quoted("12") + "VSPACE=" + Quoted("0") + "HSPACE=" + Quoted("0") + kEnd;
  html += "AUTOSTART=TRUE HIDDEN=TRUE></P>";
  html += kEnd;
  html += "</BLOCKQUOTE>";
  html += kEnd;
}

}  // namespace

std::string PageHtml(const std::string& backgroundName, const std::vector<PageElement>& elements,
                     bool bold, bool italic) {
  std::string html = std::string("<HTML>") + kEnd;
  html += "<BODY BGCOLOR=" + Quoted(backgroundName) + ">" + kEnd;
  for (const PageElement& element : elements) {
    switch (element.kind) {
      case ElementKind::Text:
        bold = element.bold;
        italic = element.italic;
        WriteText(html, element);
        break;
      case ElementKind::Image:
        WriteImage(html, element);
        break;
      case ElementKind::Sound:
        WriteSound(html, element);
        break;
      case ElementKind::BackPicture:
        html += "<BODY background=" + Quoted(element.path) + ">" + kEnd;
        break;
      case ElementKind::BackColor:
      case ElementKind::Unknown:
        break;
    }
    html += "</FONT>";
    html += kEnd;
    if (bold) html += "</B>";
    if (italic) {
      html += "</I>";
      html += kEnd;
    }
    html += "</CENTER>";
    html += kEnd;
    html += "</P>";
    html += kEnd;
    html += "</BODY>";
    html += kEnd;
  }
  html += "</HTML>";
  html += kEnd;
  return html;
}

}  // namespace lumora
