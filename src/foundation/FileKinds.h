#pragma once

#include <string>
#include <string_view>

// What kind of file a name stands for: picture, slide text, web page, sound or
// movie. The screens and the show tell kinds apart by different rules, and
// stored services and slide files were written under each of them, so every
// rule keeps its own function and its name says what it looks at. All
// comparisons ignore case.
namespace lumora {

// ---- File patterns and dialog filters ----

inline constexpr const char* kPicturePattern = "*.bmp;*.gif;*.jpg";
inline constexpr const char* kSlideTextPattern = "*.txt";
inline constexpr const char* kTextAndWebPattern = "*.txt;*.htm;*.html";
inline constexpr const char* kAllKindsPattern = "*.html;*.htm;*.txt;*.bmp;*.gif;*.jpg";

inline constexpr const char* kTxtFilter = "TXT files (*.txt)|*.txt|";
inline constexpr const char* kHtmlFilter = "HTML files (*.htm,*.html)|*.htm;*.html|";
inline constexpr const char* kMovieFilter = "AVI files (*.avi)|*.avi|";
inline constexpr const char* kSoundFilter =
    "WAV,MID,MP2,MP3 files (*.wav;*.mid;*.mp2;*.mp3)|*.wav;*.mid;*.mp2;*.mp3|";

// ---- By the last three characters ----

// The last three characters upper-cased ("TXT"); a shorter name whole.
std::string FileKind(std::string_view name);
// Ends in "BMP", "GIF" or "JPG", dot or not ("abmp" is one).
bool EndsAsPicture(std::string_view name);
// EndsAsPicture and longer than five characters ("a.bmp" is not).
bool EndsAsPictureOverFiveChars(std::string_view path);
// Ends in "TXT", dot or not.
bool EndsAsText(std::string_view name);

// ---- By the whole ending ----

// Ends in ".BMP" (a GIF or JPG does not).
bool EndsAsDotBmp(std::string_view path);
// Ends in ".TXT".
bool EndsAsDotTxt(std::string_view name);
// The extension after the last dot of the last path part is BMP, GIF or JPG:
// "a.bmp.txt" is not a picture, nor is "c:\x.bmp\name".
bool HasPictureExtension(std::string_view path);

// ---- Anywhere in the text ----

// ".BMP", ".GIF" or ".JPG" anywhere: "a.bmp.txt" is one.
bool NamesPicture(std::string_view name);
// "BMP", "GIF" or "JPG" anywhere, without a dot: "c:\bmp\x.txt" is one.
bool MentionsPictureLetters(std::string_view path);
// ".HTM" anywhere (".html" too): a web page, or a slide line naming one.
bool MentionsWebPage(std::string_view text);
// NamesPicture and not MentionsWebPage.
bool NamesPictureNotWebPage(std::string_view path);
// ".TXT" or ".HTM" anywhere.
bool NamesTextOrWebPage(std::string_view name);
// ".TXT" anywhere and not MentionsWebPage.
bool NamesTextNotWebPage(std::string_view path);
// None of ".HTM", ".BMP", ".GIF" or ".JPG" anywhere.
bool NamesNoWebPageOrPicture(std::string_view path);

// The file view modes of fonts.ch line 68.
inline constexpr int kViewTextFiles = 1;
inline constexpr int kViewPictureFiles = 2;
inline constexpr int kViewAllFiles = 3;

// The pattern of the file list boxes for a view mode; "" for a mode outside
// 1 to 3, which leaves the patterns as they are.
std::string ViewModePattern(int viewMode);

}  // namespace lumora
