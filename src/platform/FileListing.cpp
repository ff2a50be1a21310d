/*
 * Matches file names against semicolon-separated wildcard patterns and lists the matching files of
 * a directory. MatchesFilePatterns lower-cases the name and each trimmed pattern, then MatchesOne
 * tries the catch-alls, a plain Glob and the no-extension forms. ListMatchingFiles reads the
 * directory through Drives, drops directories and dot-names, filters by the patterns and sorts
 * without regard to case.
 */
#include "platform/FileListing.h"

#include <algorithm>

#include "platform/Codepage.h"
#include "platform/Drives.h"

namespace lumora {
namespace {

// Wildcard match of lower-cased texts: "*" any run, "?" any one character.
bool Glob(std::string_view name, std::string_view pattern) {
  // Greedy matching with one backtrack point: starP keeps the last '*' and starN the name position
  // it began absorbing from, and on a mismatch the star takes one more character and matching
  // resumes after it. For example, name "ab.txt" against "*.txt" fails at 'a' and then at 'b', and
  // matches once the star has absorbed "ab".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Both texts arrive lower-cased from MatchesFilePatterns, so Glob compares bytes directly.
bool MatchesOne(const std::string& name, std::string pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  if (Glob(name, pattern)) return true;
  // "x.*" and "x." also stand for the name without an extension.
  const bool noExtension = name.find('.') == std::string::npos;
  // For example, "readme" has no dot, so "readme.*" fails Glob but matches once its ".*" is cut
  // off.
  if (noExtension && pattern.size() >= 2 && pattern.ends_with(".*"))
    return Glob(name, pattern.substr(0, pattern.size() - 2));
  if (noExtension && pattern.size() >= 2 && pattern.back() == '.')
    return Glob(name, pattern.substr(0, pattern.size() - 1));
  return false;
}

}  // namespace

bool MatchesFilePatterns(std::string_view name, std::string_view patterns) {
  const std::string lowerName = LowerCase(name);
  size_t start = 0;
  // The loop also runs with start equal to the size, so a trailing ';' yields one more empty
  // piece, which is skipped; an empty patterns text matches nothing.
  while (start <= patterns.size()) {
    size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view one = patterns.substr(start, end - start);
    while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
    while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
    if (!one.empty() && MatchesOne(lowerName, LowerCase(one))) return true;
    start = end + 1;
  }
  return false;
}

std::vector<std::string> ListMatchingFiles(const Drives& drives, std::string_view directory,
                                           std::string_view patterns) {
  std::vector<DirEntry> entries;
  std::vector<std::string> names;
  if (!drives.ListDirectory(directory, entries)) return names;
  for (const DirEntry& entry : entries) {
    const bool hidden = !entry.name.empty() && entry.name.front() == '.';
    if (entry.isDirectory || hidden) continue;
    if (MatchesFilePatterns(entry.name, patterns)) names.push_back(entry.name);
  }
  // The byte-order tie-break gives names that are equal but for case a fixed order, e.g. "A.txt"
  // before "a.txt".
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LowerCase(a), lb = LowerCase(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

}  // namespace lumora
