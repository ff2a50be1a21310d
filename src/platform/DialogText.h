#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a message box may show. A text read from a file (a path, a slide line)
// can be megabytes long; laid out whole it makes a box taller than any screen
// and takes the toolkit a minute. Boxes show a shortened text instead.
namespace lumora {

// The longest line a box shows, in characters.
constexpr std::size_t kDialogLineLimit = 240;
// The most lines a box shows.
constexpr std::size_t kDialogLineCount = 40;
// The longest title.
constexpr std::size_t kDialogTitleLimit = 120;

// `text` with each line ("\r\n", "\r" or "\n" ends one) cut to `lineLimit`
// characters by keeping its start and end around "...", and, beyond
// `lineCount` lines, the first and last lines around a line "...". A text
// within both limits comes back unchanged.
std::string ShortenedForDialog(std::string_view text, std::size_t lineLimit = kDialogLineLimit,
                               std::size_t lineCount = kDialogLineCount);

// A one-line title cut the same way.
std::string ShortenedTitle(std::string_view title);

}  // namespace lumora
