#pragma once

#include <string>

namespace lumora {

// One line of a slide text file after its control codes were read: the text
// left to show and what each code asked for. A field is empty, false or 0 when
// its code is absent. Texts are Windows-1252.
struct SlideLine {
  // What remains of the line once its codes are taken out. A line that begins
  // with "<" is read as if three spaces stood in front of it, so a line made
  // only of codes reads as "   ".
  std::string Text;
  // The trailing reader met a "<".
  bool HasCodes = false;

  // Font block <name><size><BI><color>.
  bool HasFontBlock = false;
  std::string FontName;  // upper-cased
  std::string FontSize;  // the 1 to 3 characters as written
  bool Bold = false;
  bool Italic = false;
  std::string FontColor;  // decimal colour text

  bool Underline = false;
  std::string Align;  // "", "L", "C" or "R"

  // "", "3D" ... "9D" or "9S". The two colours are decimal text; they are not
  // per line but the last ones a 3D code carried in this run of the program.
  std::string Effect3D;
  std::string ShadowColor;
  std::string FaceColor;

  std::string Background;   // "", "BMPON" or "BMPOFF"
  std::string PicturePath;  // the picture a <BMPON>>path> code names
  std::string PageBackColor;
  bool HasPageBackColor = false;

  bool BlankOff = false;
  bool Chorus = false;
  bool SamePage = false;
  bool Keep = false;
  bool Stay = false;

  double SlowDelay = 0;  // seconds per character
  double BlinkRate = 0;  // seconds
  long BlinkCount = 0;
  long BlinkColor = 0;   // colour number, 0 when not written
  double AutoDelay = 0;  // seconds
  int CircleNumber = 0;
  bool CircleFull = false;
  std::string Flip;  // "FLIPF" or "FLIPB", read on a page's first line only
  // The line's first sound code. Only the first sound of a page plays; that
  // choice belongs to the show, which sees the whole page.
  std::string SoundPath;
  std::string MoviePath;

  // The reader rejected the line: nothing of it is shown.
  bool Failed = false;
  // ReadInlineCodes has run on this line and reported what it found, so the
  // in-line codes that ReadLineCodes looks at again raise no second message.
  bool InlineCodesRead = false;
};

}  // namespace lumora
