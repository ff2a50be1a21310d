#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a file list box shows of a directory, without the widget: the names
// of its files that match semicolon-separated patterns ("*.txt;*.bmp"),
// matched without regard to case, in the order the box lists them.
namespace lumora {

class Drives;

// Whether `name` matches one of `patterns`: "*" stands for any run of
// characters, "?" for any one; "*.*" and "*" match every name, and "x.*"
// and "x." also match the name "x" without an extension.
bool MatchesFilePatterns(std::string_view name, std::string_view patterns);

// The files of `directory` that match `patterns`, hidden ones (".name")
// left out, sorted by name without regard to case (names equal but for case
// in byte order). Empty when the directory cannot be read.
std::vector<std::string> ListMatchingFiles(const Drives& drives, std::string_view directory,
                                           std::string_view patterns);

}  // namespace lumora
