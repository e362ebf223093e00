// Independent reading of a Quake III engine server log (games.log) into the
// meta lines that `Vorprep -q3a` and `Vorprep -urb` must write for it.
//
// Each "Kill: K V M: killer killed victim by MOD" line is taken apart by its
// fixed words. The scan models these rules of the parser explicitly:
// - A line counts only with a game clock, in one of two forms. Minutes that
//   end right at the first ':' of the line, then seconds in the two
//   characters after it, and at least one more character ("  3:07 ",
//   "  3:07.4 ", "1101:28Kill:"). Or seconds with one tenth, then a blank or
//   the line's end ("37.2 Kill: ..."; CPMA writes a tenth below zero as a
//   character before '0', "103./"). Lines without one are skipped whole:
//   " 26  0:00 ---" (two lines run together). A clock of 0 after a later one
//   banks the time reached so far.
// - "InitGame: " starts a map run named after "mapname\" (first letter
//   upper-cased); "Warmup:" lines and kills " by MOD_CHANGE_TEAM" and
//   " by MOD_SWITCHTEAM" (team changes) count for nothing.
// - A game's "ServerTime: YYYYMMDDhhmmss" line dates its game: the stamp
//   is the time at that line's clock.
// - Colour codes ^0..^7 are removed; '<' '>' in names become '[' ']'.
// - The means of death is looked up in the mode's list from the highest
//   entry down. An entry matches when its name begins the line's means of
//   death (the parser searches the text, so MOD_RAILGUN_HEADSHOT is taken
//   for MOD_RAILGUN); "<world>" entries also need "<world> killed " in the
//   line. A suicide entry is taken only when the killer is the world (id
//   1022) or the victim, so "X killed Y by MOD_ROCKET_SPLASH" is a frag.
//   The killer "<non-client>" (Urban Terror) is the world as well. A frag
//   entry taken by a line whose killer is the world or the victim gives a
//   suicide of the mode's MOD_SUICIDE type instead.
//   Means that no entry names give no line; they are counted per means.
// - A frag with an empty killer or victim name gives no line.
// - Column 0 is the log file's date plus the banked time plus the clock; in
//   a game with a ServerTime line, the stamp plus the time since that line.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "acceptance/expected_meta.h"

namespace acceptance {

// One entry of a mode's list of means of death.
struct DeathMeans {
  const char* name;  // e.g. "MOD_RAILGUN"
  bool suicide;      // a suicide entry (else a frag)
  bool world;        // needs "<world> killed " in the line
  int index;         // weapon or suicide index written to the meta line
};

// Quake III Arena (-q3a), in list order.
inline const std::vector<DeathMeans> kQuake3ArenaMeans = {
    {"MOD_SHOTGUN", false, false, 0},         {"MOD_GAUNTLET", false, false, 1},
    {"MOD_MACHINEGUN", false, false, 2},      {"MOD_GRENADE", false, false, 3},
    {"MOD_GRENADE_SPLASH", false, false, 4},  {"MOD_ROCKET", false, false, 5},
    {"MOD_ROCKET_SPLASH", false, false, 6},   {"MOD_PLASMA", false, false, 7},
    {"MOD_PLASMA_SPLASH", false, false, 8},   {"MOD_RAILGUN", false, false, 9},
    {"MOD_LIGHTNING", false, false, 10},      {"MOD_BFG", false, false, 11},
    {"MOD_BFG_SPLASH", false, false, 12},     {"MOD_TELEFRAG", false, false, 13},
    {"MOD_GRAPPLE", false, false, 14},        {"MOD_PROXIMITY_MINE", false, false, 15},
    {"MOD_CHAINGUN", false, false, 16},       {"MOD_NAIL", false, false, 17},
    {"MOD_UNKNOWN", false, false, 18},        {"MOD_KAMIKAZE", false, false, 19},
    {"MOD_JUICED", false, false, 20},         {"MOD_WATER", true, true, 0},
    {"MOD_SLIME", true, true, 1},             {"MOD_CRUSH", true, true, 2},
    {"MOD_TARGET_LASER", true, true, 3},      {"MOD_LAVA", true, true, 4},
    {"MOD_FALLING", true, true, 5},           {"MOD_TRIGGER_HURT", true, true, 6},
    {"MOD_ROCKET_SPLASH", true, false, 7},    {"MOD_PLASMA_SPLASH", true, false, 8},
    {"MOD_GRENADE_SPLASH", true, false, 9},   {"MOD_BFG_SPLASH", true, false, 10},
    {"MOD_SUICIDE", true, false, 11},         {"MOD_UNKNOWN", true, false, 12},
    {"MOD_PROXIMITY_MINE", true, false, 13},  {"MOD_KAMIKAZE", true, false, 14},
    {"MOD_JUICED", true, false, 15}};

// Urban Terror (-urb), in list order.
inline const std::vector<DeathMeans> kUrbanTerrorMeans = {
    {"UT_MOD_BERETTA", false, false, 0},      {"UT_MOD_BLED", false, false, 1},
    {"UT_MOD_DEAGLE", false, false, 2},       {"UT_MOD_G36", false, false, 3},
    {"UT_MOD_HEGRENADE", false, false, 4},    {"UT_MOD_HK69", false, false, 5},
    {"UT_MOD_KICKED", false, false, 6},       {"UT_MOD_KNIFE", false, false, 7},
    {"UT_MOD_KNIFE_THROWN", false, false, 8}, {"UT_MOD_M4", false, false, 9},
    {"UT_MOD_MP5K", false, false, 10},        {"UT_MOD_PSG1", false, false, 11},
    {"UT_MOD_SPAS", false, false, 12},        {"UT_MOD_SR8", false, false, 13},
    {"UT_MOD_UMP45", false, false, 14},       {"MOD_TELEFRAG", false, false, 15},
    {"UT_MOD_LR300", false, false, 16},       {"UT_MOD_AK103", false, false, 17},
    {"UT_MOD_NEGEV", false, false, 18},       {"UT_MOD_HK69_HIT", false, false, 19},
    {"UT_MOD_GLOCK", false, false, 20},       {"UT_MOD_COLT1911", false, false, 21},
    {"UT_MOD_MAC11", false, false, 22},       {"UT_MOD_FRF1", false, false, 23},
    {"UT_MOD_BENELLI", false, false, 24},     {"UT_MOD_P90", false, false, 25},
    {"UT_MOD_MAGNUM", false, false, 26},      {"UT_MOD_TOD50", false, false, 27},
    {"UT_MOD_GOOMBA", false, false, 28},
    {"MOD_SUICIDE", true, false, 0},          {"UT_MOD_BLED", true, false, 1},
    {"UT_MOD_HEGRENADE", true, false, 2},     {"UT_MOD_HK69", true, false, 3},
    {"UT_MOD_SR8", true, false, 4},           {"UT_MOD_FLASHGRENADE", true, false, 5},
    {"MOD_CRUSH", true, true, 6},             {"MOD_FALLING", true, true, 7},
    {"MOD_LAVA", true, true, 8},              {"MOD_SLIME", true, true, 9},
    {"MOD_TARGET_LASER", true, true, 10},     {"MOD_TELEFRAG", true, true, 11},
    {"MOD_TRIGGER_HURT", true, true, 12},     {"MOD_WATER", true, true, 13},
    {"UT_MOD_SPLODED", true, false, 14},      {"UT_MOD_SLAPPED", true, false, 15},
    {"UT_MOD_SMITED", true, false, 16},       {"UT_MOD_BOMBED", true, false, 17},
    {"UT_MOD_NUKED", true, false, 18},        {"UT_MOD_FLAG", true, false, 19},
    {"UT_MOD_HK69_HIT", true, false, 20}};

namespace quake3_detail {

// Seconds with one tenth ("37.2 ", "103./"), or -1.
inline long SecondsClock(const std::string& line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos || line[i] < '0' || line[i] > '9') return -1;
  long seconds = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) seconds = seconds * 10 + (line[i] - '0');
  if (i + 1 >= line.size() || line[i] != '.' || line[i + 1] < '&' || line[i + 1] > '9') return -1;
  if (i + 2 < line.size() && line[i + 2] != ' ') return -1;
  return seconds;
}

// Game clock in seconds, or -1 for a line without one.
inline long Clock(const std::string& line) {
  if (const long seconds = SecondsClock(line); seconds >= 0) return seconds;
  const auto colon = line.find(':');
  if (line.empty() || colon == std::string::npos || colon + 3 >= line.size()) return -1;
  const std::string before = line.substr(0, colon), after = line.substr(colon + 1, 2);
  char* end = nullptr;
  const long minutes = std::strtol(before.c_str(), &end, 10);
  if (end == before.c_str() || *end != '\0') return -1;
  const long seconds = std::strtol(after.c_str(), &end, 10);
  if (end == after.c_str()) return -1;
  return minutes * 60 + seconds;
}

inline std::string WithoutColourCodes(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '7') {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Control characters of the Quake character set: 1..15 and 127 show as
// blanks, 16..31 as brackets, digits and signs.
inline std::string WithoutControlCharacters(std::string text) {
  static const char kLow[] = "\0               []0123456789.<=>";
  for (char& c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 1 && u <= 31) c = kLow[u];
    if (u == 127) c = ' ';
  }
  return text;
}

// The stamp of a "ServerTime:" line ("ServerTime: 20180816162625 ..."), as
// seconds of the calendar read as UTC; false when it holds none.
inline bool ServerStamp(const std::string& line, std::time_t& stamp) {
  const auto at = line.find("ServerTime:");
  if (at == std::string::npos) return false;
  // The marker stands right after the clock (not quoted in a chat line).
  const auto afterClock = line.find_first_not_of(' ', line.find(' ', line.find_first_not_of(' ')));
  if (afterClock != at) return false;
  const auto digits = line.find_first_not_of(' ', at + 11);
  if (digits == std::string::npos || line.size() < digits + 14) return false;
  const std::string text = line.substr(digits, 14);
  if (text.find_first_not_of("0123456789") != std::string::npos) return false;
  std::tm tm{};
  tm.tm_year = std::stoi(text.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(text.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(text.substr(6, 2));
  tm.tm_hour = std::stoi(text.substr(8, 2));
  tm.tm_min = std::stoi(text.substr(10, 2));
  tm.tm_sec = std::stoi(text.substr(12, 2));
  stamp = timegm(&tm);
  return true;
}

inline std::string DateTime(std::time_t when) {
  std::tm tm{};
  gmtime_r(&when, &tm);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

}  // namespace quake3_detail

// What became of the Kill lines of a log: written as meta lines, team
// changes, and those whose means no entry knows (per means of death, in the
// order first seen); `others` are the rest (a name missing, no clock).
// `clockless` counts the non-empty lines of any kind without a clock.
struct KillLines {
  long all = 0, written = 0, teamChanges = 0, others = 0, clockless = 0;
  std::vector<std::pair<std::string, long>> unknown;
};

// The meta lines for the whole log. `logDate` is the log file's date (the
// test runs the programs in UTC, so it is shown as UTC).
inline std::vector<ExpectedLine> Quake3MetaLines(const std::string& log,
                                                 const std::vector<DeathMeans>& means,
                                                 std::time_t logDate, KillLines* kills = nullptr) {
  using namespace quake3_detail;
  std::vector<ExpectedLine> out;
  KillLines tally;
  long mapCount = 0, lastTime = 0, banked = 0;
  bool dated = false;    // the game has a ServerTime line
  std::time_t zero = 0;  // its date at banked clock 0
  std::string mapName = "Unknown";
  const auto lines = LogLines(log);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (Contains(line, "Kill:")) ++tally.all;
    const long t = Clock(line);
    if (t < 0) {
      if (!line.empty()) ++tally.clockless;
      continue;
    }
    if (t == 0 && lastTime > 0) banked += lastTime;
    lastTime = t;
    if (std::time_t stamp = 0; ServerStamp(line, stamp)) {
      dated = true;
      zero = stamp - banked - lastTime;
      continue;
    }
    if (Contains(line, "InitGame: ")) {
      ++mapCount;
      dated = false;
      mapName = "Unknown";
      if (const auto at = line.find("mapname"); at != std::string::npos && line.size() - at > 8) {
        mapName = line.substr(at + 8);
        mapName = mapName.substr(0, mapName.find('\\'));
        if (mapName[0] >= 'a' && mapName[0] <= 'z') {
          mapName[0] = static_cast<char>(mapName[0] - 'a' + 'A');
        }
      }
      continue;
    }
    if (Contains(line, "Warmup:")) continue;
    if (Contains(line, " by MOD_CHANGE_TEAM") || Contains(line, " by MOD_SWITCHTEAM")) {
      if (Contains(line, "Kill: ")) ++tally.teamChanges;
      continue;
    }
    const auto kill = line.find("Kill: ");
    if (kill == std::string::npos) continue;
    const std::string text = WithoutColourCodes(WithoutControlCharacters(line.substr(kill)));

    long killerId = -1, victimId = -2, mod = 0;
    std::sscanf(text.c_str(), "Kill: %ld %ld %ld:", &killerId, &victimId, &mod);
    const auto killed = text.find(" killed ");
    const auto by = text.rfind(" by ");
    if (killed == std::string::npos || by == std::string::npos || by < killed) continue;
    const std::string cause = text.substr(by + 4, text.find(' ', by + 4) - (by + 4));
    const auto colon = text.find(':', 5);
    const bool nonClient = colon != std::string::npos && text.compare(colon + 2, 20, "<non-client> killed ") == 0;
    const bool world = killerId == 1022 || nonClient;

    const DeathMeans* taken = nullptr;
    for (auto it = means.rbegin(); it != means.rend() && taken == nullptr; ++it) {
      if (cause.rfind(it->name, 0) != 0) continue;
      if (it->world && !Contains(text, "<world> killed ") && !nonClient) continue;
      if (it->suicide && !world && killerId != victimId) continue;
      taken = &*it;
    }
    if (taken == nullptr) {
      // The means as the line names it: after the last " by ", without the
      // number OSP appends.
      std::string name = text.substr(by + 4);
      if (const auto blank = name.rfind(' ');
          blank != std::string::npos && blank + 1 < name.size() &&
          name.find_first_not_of("0123456789", blank + 1) == std::string::npos) {
        name.resize(blank);
      }
      auto it = tally.unknown.begin();
      while (it != tally.unknown.end() && it->first != name) ++it;
      if (it == tally.unknown.end()) {
        tally.unknown.emplace_back(name, 1);
      } else {
        ++it->second;
      }
      continue;
    }

    const std::string suffix = std::string(" by ") + taken->name;
    const auto victimStart = killed + 8;
    const std::string victim =
        Cut31(StripBlanks(AngleToSquare(text.substr(victimStart, text.find(suffix, victimStart) - victimStart))));
    ExpectedLine e;
    e.logLine = static_cast<int>(n + 1);
    e.cols[vor::kColDate] = DateTime((dated ? zero : logDate) + banked + lastTime);
    e.cols[vor::kColMapRun] = std::to_string(mapCount) + "@" + mapName;
    // A frag entry taken by a line whose killer is the world or the victim
    // is no frag: the victim's death, of the mode's MOD_SUICIDE type.
    if (!taken->suicide && (world || killerId == victimId)) {
      for (const DeathMeans& m : means)
        if (m.suicide && m.name == std::string("MOD_SUICIDE")) taken = &m;
    }
    if (taken->suicide) {
      if (victim.empty()) continue;
      e.cols[vor::kColVictim] = e.cols[vor::kColKiller] = victim;
      e.cols[vor::kColSuicide] = std::to_string(taken->index);
    } else {
      const auto second = text.find(':', text.find(':') + 1);
      if (second == std::string::npos) continue;
      const std::string killer =
          second + 2 <= killed ? Cut31(StripBlanks(AngleToSquare(text.substr(second + 2, killed - second - 2)))) : "";
      if (killer.empty() || victim.empty()) continue;
      e.cols[vor::kColVictim] = victim;
      e.cols[vor::kColKiller] = killer;
      e.cols[vor::kColFragWeapon] = std::to_string(taken->index);
    }
    out.push_back(e);
  }
  tally.written = static_cast<long>(out.size());
  long unknown = 0;
  for (const auto& u : tally.unknown) unknown += u.second;
  tally.others = tally.all - tally.written - tally.teamChanges - unknown;
  if (kills != nullptr) *kills = tally;
  return out;
}

}  // namespace acceptance
