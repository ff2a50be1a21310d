#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Drives.h"

// Line-oriented text files: readers accept CR LF, a lone CR and a lone LF as
// line ends; writers always write CR LF.
namespace lumora {

// "a\r\nb\rc\nd" -> a, b, c, d. A final line end adds no empty line.
std::vector<std::string> SplitLines(std::string_view bytes);
// The same lines as views into `bytes`.
std::vector<std::string_view> SplitLineViews(std::string_view bytes);
// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

bool ReadLineFile(const Drives& drives, std::string_view path, std::vector<std::string>& lines,
                  std::string* error = nullptr);
// Written atomically.
bool WriteLineFile(const Drives& drives, std::string_view path,
                   const std::vector<std::string>& lines, std::string* error = nullptr);

}  // namespace lumora
