// Guessing the dialect of a log from its first 64 KB: each dialect has a line
// shape that no other writes (Half-Life's "L mm/dd/yyyy - hh:mm:ss:" stamp,
// Quake III's clock before "Kill:" and its other events, ngStats' tab-
// separated "kill" and "player" records, often in 16-bit text).
#include "preparser/dialect_hint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>

#include "common/game_catalogue.h"
#include "preparser/console.h"

namespace vorprep {

namespace {

constexpr std::size_t kSniffBytes = 64 * 1024;

bool digits(std::string_view text, std::size_t from, std::size_t count) {
  if (from + count > text.size()) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// "L 08/05/2013 - 20:50:50: ..."
bool halfLifeLine(std::string_view line) {
  return line.size() > 25 && line.starts_with("L ") && digits(line, 2, 2) && line[4] == '/' && digits(line, 5, 2) &&
         line[7] == '/' && digits(line, 8, 4) && line.substr(12, 3) == " - " && digits(line, 15, 2) &&
         line[17] == ':' && digits(line, 18, 2) && line[20] == ':' && digits(line, 21, 2) && line[23] == ':';
}

// "  0:10 Kill: 0 1 10: ...", "20:34 InitGame: ..."
bool quake3Line(std::string_view line) {
  std::size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos) return false;
  const std::size_t clock = at;
  while (at < line.size() && (std::isdigit(static_cast<unsigned char>(line[at])) || line[at] == ':' ||
                              line[at] == '.'))
    ++at;
  if (at == clock || at >= line.size() || line[at] != ' ') return false;
  const std::string_view event = line.substr(at + 1);
  for (std::string_view name : {"Kill:", "InitGame:", "ClientUserinfoChanged:", "ClientConnect:", "ShutdownGame:"})
    if (event.starts_with(name)) return true;
  return false;
}

// "12.34\tkill\t..." or "12.34\tplayer\tConnect\t..."
bool ngStatsLine(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || tab == 0) return false;
  const std::string_view record = line.substr(tab + 1);
  return record.starts_with("kill\t") || record.starts_with("player\t") || record.starts_with("game_start") ||
         record.starts_with("info\t");
}

struct Dialect {
  vor::ParserFamily family;
  const char* name;  // with its article
  bool (*matches)(std::string_view);
};
constexpr std::array<Dialect, 3> kDialects = {{
    {vor::ParserFamily::kHalfLife, "a Half-Life", halfLifeLine},
    {vor::ParserFamily::kQuake3, "a Quake III", quake3Line},
    {vor::ParserFamily::kNgStats, "an ngStats (Unreal Tournament)", ngStatsLine},
}};

}  // namespace

void printDialectHint(const std::string& fileName, std::int32_t gameMode, std::int32_t fragLines,
                      std::int32_t logLines) {
  if (fragLines != 0 || logLines < kDialectHintLines) return;
  std::ifstream file(fileName, std::ios::binary);
  std::string head(kSniffBytes, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(file.gcount()));
  // 16-bit text (ngStats) reads as its 8-bit letters without the NUL bytes.
  std::string text;
  text.reserve(head.size());
  for (char c : head)
    if (c != '\0') text += c;

  std::array<int, kDialects.size()> hits{};
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(rest.size(), end + 1));
    for (std::size_t d = 0; d < kDialects.size(); ++d)
      if (kDialects[d].matches(line)) ++hits[d];
  }
  std::size_t best = 0;
  for (std::size_t d = 1; d < kDialects.size(); ++d)
    if (hits[d] > hits[best]) best = d;
  // A handful of lines of the dialect, and not the dialect already chosen.
  if (hits[best] < 5 || kDialects[best].family == vor::parserFamilyOf(gameMode)) return;

  std::string switches;
  for (std::int32_t m = 0; m < vor::kGameModes; ++m) {
    if (vor::parserFamilyOf(m) != kDialects[best].family) continue;
    if (!switches.empty()) switches += ' ';
    switches += vor::gameopt[m];
  }
  Print("    Hint: <%s> gave no frag line from %ld lines with %s; it looks like %s log, which these switches "
        "read: %s\n",
        fileName.c_str(), static_cast<long>(logLines), vor::gameopt[gameMode], kDialects[best].name,
        switches.c_str());
}

}  // namespace vorprep
