// Shape check of a meta log written by Vorprep.
#include "meta_log_check.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "common/game_catalogue.h"

namespace vorfuzz {

namespace {

// Game mode index whose records skip every check after the map run column.
constexpr std::int32_t kUnrealMode = 0;

// Reports the rule broken with at most the first 300 bytes of the offending text, then traps so
// the process stops on this input; callers never continue after it.
[[noreturn]] void Violation(const char* what, std::size_t lineNo, std::string_view line) {
  std::fprintf(stderr, "meta log violation: %s (line %zu): %.*s\n", what, lineNo,
               static_cast<int>(line.size() < 300 ? line.size() : 300), line.data());
  __builtin_trap();
}

// The whole file as bytes, read in 64 KiB chunks; a file that cannot be opened gives the same
// empty string as an empty file.
std::string ReadAll(const std::string& file) {
  std::string text;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return text;
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  std::fclose(in);
  return text;
}

bool IsNumber(std::string_view text) {
  if (!text.empty() && text[0] == '-') text.remove_prefix(1);
  if (text.empty() || text.size() > 10) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

void CheckMetaLog(const std::string& file, std::int32_t gameMode, bool notes) {
  const std::string text = ReadAll(file);
  if (text.empty()) return;  // the run ended before the meta log was created
  std::string flags;
  // The second header line: each of the mode's kMetaFlags flag values followed by a tab, so flags
  // 1 and 0 give "1", tab, "0", tab.
  for (int k = 0; k < vor::kMetaFlags; ++k) flags += std::to_string(vor::metadata[gameMode][k]) + "\t";
  const std::string header = std::string(vor::game[gameMode]) + "\n" + flags + "\n";
  if (text.compare(0, header.size(), header) != 0) Violation("header", 1, text);

  const bool ngStats = vor::gameFamily[gameMode] == vor::ParserFamily::kNgStats;
  std::size_t lineNo = 2;
  for (std::size_t begin = header.size(); begin < text.size();) {
    ++lineNo;
    const std::size_t end = text.find('\n', begin);
    // Every record, the last one included, must end in a newline.
    if (end == std::string::npos) Violation("no line end", lineNo, std::string_view(text).substr(begin));
    const std::string_view line = std::string_view(text).substr(begin, end - begin);
    begin = end + 1;

    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    // Each field must end in a tab, so start lands exactly on the line's end: "a", tab, "b", tab
    // yields two fields with start 4, while a trailing "c" without its tab leaves start short of
    // the size.
    if (fields.size() != 13 || start != line.size()) Violation("not 13 tab-terminated fields", lineNo, line);

    const std::string_view mapRun = fields[1];
    const std::size_t at = mapRun.find('@');
    // Before its first '@', column 1 must hold an integer of one to ten digits with an optional
    // leading '-'.
    if (at == std::string_view::npos || !IsNumber(mapRun.substr(0, at)))
      Violation("column 1 is no map run", lineNo, line);
    if (gameMode == kUnrealMode) continue;  // Unreal copies its records' columns as they stand

    if (fields[0] == "0" || fields[0] == "1") Violation("column 0 reads as a flag", lineNo, line);
    // Kills name players by number in ngStats logs; a number that never
    // connected has no name.
    if (!ngStats && (fields[2].empty() || fields[3].empty())) Violation("empty player name", lineNo, line);
    if (fields[2].size() > 31 || fields[3].size() > 31) Violation("player name over 31 bytes", lineNo, line);
    for (int k : {4, 5, 6, 7, 8, 9, 10, 11, 12}) {
      if (fields[k].empty()) continue;
      // Empty vocabulary columns pass; in notes mode columns 4 to 6 may hold names, so only the
      // other columns must still be numbers.
      const bool named = notes && (k == 4 || k == 5 || k == 6);
      if (!named && !IsNumber(fields[k])) Violation("vocabulary column is no number", lineNo, line);
    }
  }
}

}  // namespace vorfuzz
