// Independent reading of a Counter-Strike server log (HLDS line format) into
// the meta lines that `Vorprep -cs` and `Vorprep -cse` must write for it.
//
// The scan takes each line apart at its double quotes instead of matching
// obituary patterns. It models these rules of the parser explicitly:
// - "Log file started" starts a new map run; "Loading map" names it (first
//   letter upper-cased); lines with "changed role to", "changed name to"
//   and, for -cse, "Server say" produce nothing.
// - Kills name their weapon in the last quoted part; Counter-Strike 1.6
//   added galil and famas after the weapons of 2001 (-cs 27 and 28, -cse 24
//   and 25). Suicides: "grenade", "trigger_hurt" (world), "worldspawn"
//   (world), and from 1.6 "world", "door" (world) and "vehicle" (world),
//   which -cs counts as its older door and vehicle deaths.
// - A kill or suicide whose weapon no pattern knows is dropped, and counted
//   for the report "Unknown weapons: text (n), ..." after the log file.
// - Names lose their three trailing tags (<uid><steamid><team>), a leading
//   group in round brackets, blanks at both ends; '<' '>' become '[' ']'.
// - -cse only: every player needs a team tag (<CT>, <TERRORIST>,
//   <SPECTATOR>; a line without one is dropped); the role code is
//   team * 101 + 101; a kill within one team is the event "Friendly Fire
//   Frag" (index 53) instead of a frag; the events of the game are written
//   too: player triggers, chat (only with exactly four quotes) and team
//   results (with eight quotes, for the pseudo-player ***CT*** or
//   ***TERRORIST***).
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "acceptance/expected_meta.h"

namespace acceptance {

namespace halflife_detail {

// Weapon names of the kill lines, in the order of the mode's weapon indexes.
inline const std::vector<std::string> kCsWeapons = {
    "awp",    "g3sg1", "glock18", "m249",  "m3",    "m4a1",   "mp5navy",  "tank",  "tmp",
    "usp",    "ak47",  "sg552",   "deagle", "knife", "p90",   "scout",    "p228",  "grenade",
    "xm1014", "debris", "aug",    "mac10", "elite", "headshot", "fiveseven", "sg550", "ump45",
    "galil",  "famas"};
inline const std::vector<std::string> kCseWeapons = {
    "ak47", "aug",     "awp",  "deagle", "elite", "fiveseven", "g3sg1", "glock18",
    "grenade", "knife", "m249", "m3",    "m4a1",  "mac10",     "mp5navy", "p228",
    "p90",  "scout",   "sg550", "sg552", "tmp",   "ump45",     "usp",   "xm1014",
    "galil", "famas"};
// Player-triggered events 0..13 of -cse.
inline const std::vector<std::string> kCsePlayerEvents = {
    "Assassinated_The_VIP", "Became_VIP",       "Escaped_As_VIP",
    "Spawned_With_The_Bomb", "Got_The_Bomb",     "Dropped_The_Bomb",
    "Planted_The_Bomb",     "Defused_The_Bomb", "Begin_Bomb_Defuse_With_Kit",
    "Begin_Bomb_Defuse_Without_Kit", "Killed_A_Hostage", "Rescued_A_Hostage",
    "Touched_A_Hostage",    "Terrorist_Escaped"};
// Team results: CT 40..46, TERRORIST 47..52.
inline const std::vector<std::string> kCseCtResults = {
    "VIP_Escaped", "Bomb_Defused", "Target_Saved", "CTs_Win", "All_Hostages_Rescued",
    "CTs_PreventEscape", "Terrorists_Not_Escaped"};
inline const std::vector<std::string> kCseTResults = {
    "VIP_Assassinated", "VIP_Not_Escaped", "Target_Bombed", "Terrorists_Win",
    "Hostages_Not_Rescued", "Terrorists_Escaped"};
constexpr int kFriendlyFireFrag = 53;

inline int IndexOf(const std::vector<std::string>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The texts between and around the double quotes of a line: part 0 before
// the first quote, part 1 inside the first pair, and so on.
inline std::vector<std::string> QuoteParts(const std::string& text) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '"') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Name of a player text such as Bob<12><BOT><CT>: the last three tags cut.
inline std::string DropThreeTags(const std::string& raw) {
  std::string name = raw;
  for (int tag = 0; tag < 3; ++tag) {
    const auto lt = name.rfind('<');
    if (lt == std::string::npos) break;
    name.resize(lt);
  }
  return name;
}

inline std::string DropBracketGroup(const std::string& name) {
  if (!name.empty() && name[0] == '(') {
    if (const auto close = name.find(')'); close != std::string::npos) return name.substr(close + 1);
  }
  return name;
}

// Frag names lose the bracket group first; -cse suicides and events last;
// -cs suicides keep it.
enum class Bracket { kFirst, kLast, kKeep };

inline std::string CleanName(const std::string& raw, Bracket bracket) {
  std::string name = bracket == Bracket::kFirst ? DropBracketGroup(raw) : raw;
  name = StripBlanks(AngleToSquare(DropThreeTags(name)));
  if (bracket == Bracket::kLast) name = DropBracketGroup(name);
  return Cut31(name);
}

// Team number of a raw player text (first matching tag in table order).
inline int TeamOf(const std::string& raw) {
  if (Contains(raw, "<CT>")) return 0;
  if (Contains(raw, "<TERRORIST>")) return 1;
  if (Contains(raw, "<SPECTATOR>")) return 2;
  return -1;
}

inline std::string RoleCode(int team) { return std::to_string(team * 100 + team + 101); }

}  // namespace halflife_detail

// Suicide type of "P" committed suicide with "weapon"<rest>; -1 when no
// pattern knows it.
inline int SuicideType(const std::string& weapon, const std::string& rest, bool enhanced) {
  const bool world = rest == " (world)";
  if (weapon == "grenade" && rest.empty()) return enhanced ? 0 : 3;
  if (weapon == "trigger_hurt" && world) return 1;
  if (weapon == "worldspawn" && world) return 2;
  if (weapon == "world" && rest.empty()) return enhanced ? 3 : 7;
  if (weapon == "door" && world) return enhanced ? 4 : 0;
  if (weapon == "vehicle" && world) return enhanced ? 5 : 4;
  return -1;
}

// The meta lines for the whole log; `enhanced` selects -cse, else -cs. The
// weapon texts of kills and suicides that no pattern knows are counted into
// `unknown` when it is given.
inline std::vector<ExpectedLine> HalfLifeMetaLines(const std::string& log, bool enhanced,
                                                   std::map<std::string, long>* unknown = nullptr) {
  using namespace halflife_detail;
  std::vector<ExpectedLine> out;
  long mapCount = 0;
  std::string mapName = "Unknown";
  const auto lines = LogLines(log);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (Contains(line, "Log file started ")) {
      ++mapCount;
      continue;
    }
    if (const auto at = line.find("Loading map "); at != std::string::npos) {
      std::string map = line.substr(at + 12);
      while (!map.empty() && map.back() == '"') map.pop_back();
      while (!map.empty() && map.front() == '"') map.erase(0, 1);
      if (map.empty()) map = "Unknown";
      if (map[0] >= 'a' && map[0] <= 'z') map[0] = static_cast<char>(map[0] - 'a' + 'A');
      mapName = map;
      continue;
    }
    if (Contains(line, " changed role to \"") || Contains(line, " changed name to \"")) continue;
    if (enhanced && Contains(line, "Server say ")) continue;

    int mo = 0, d = 0, y = 0, h = 0, mi = 0, s = 0, used = 0;
    if (std::sscanf(line.c_str(), "L %d/%d/%d - %d:%d:%d: %n", &mo, &d, &y, &h, &mi, &s, &used) <
            6 ||
        used == 0) {
      continue;
    }
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", y, mo, d, h, mi, s);
    const auto parts = QuoteParts(line.substr(static_cast<std::size_t>(used)));
    const std::size_t quotes = parts.size() - 1;

    ExpectedLine e;
    e.logLine = static_cast<int>(n + 1);
    e.cols[vor::kColDate] = stamp;
    e.cols[vor::kColMapRun] = std::to_string(mapCount) + "@" + mapName;

    // "K" killed "V" with "W"
    if (quotes == 6 && parts[0].empty() && parts[2] == " killed " && parts[4] == " with ") {
      const int weapon = IndexOf(enhanced ? kCseWeapons : kCsWeapons, parts[5]);
      if (weapon < 0) {
        if (unknown != nullptr) ++(*unknown)[parts[5]];
        continue;
      }
      const std::string killer = CleanName(parts[1], Bracket::kFirst);
      const std::string victim = CleanName(parts[3], Bracket::kFirst);
      if (killer.empty() || victim.empty()) continue;
      e.cols[vor::kColVictim] = victim;
      e.cols[vor::kColKiller] = killer;
      e.cols[vor::kColFragWeapon] = std::to_string(weapon);
      if (enhanced) {
        const int tk = TeamOf(parts[1]), tv = TeamOf(parts[3]);
        if (tk < 0 || tv < 0) continue;
        e.cols[vor::kColVictimRole] = RoleCode(tv);
        e.cols[vor::kColKillerRole] = RoleCode(tk);
        if (tk == tv) {
          e.cols[vor::kColFragWeapon].clear();
          e.cols[vor::kColEventTwo] = std::to_string(kFriendlyFireFrag);
        }
      }
      out.push_back(e);
      continue;
    }
    // "P" committed suicide with "W" [(world)]
    if (quotes == 4 && parts[0].empty() && parts[2] == " committed suicide with ") {
      const int type = SuicideType(parts[3], parts[4], enhanced);
      if (type < 0) {
        if (unknown != nullptr) ++(*unknown)[parts[3]];
        continue;
      }
      const std::string player = CleanName(parts[1], enhanced ? Bracket::kLast : Bracket::kKeep);
      if (player.empty()) continue;
      e.cols[vor::kColVictim] = e.cols[vor::kColKiller] = player;
      e.cols[vor::kColSuicide] = std::to_string(type);
      if (enhanced) {
        const int team = TeamOf(parts[1]);
        if (team < 0) continue;
        e.cols[vor::kColVictimRole] = e.cols[vor::kColKillerRole] = RoleCode(team);
      }
      out.push_back(e);
      continue;
    }
    if (!enhanced) continue;

    // Events of -cse: "P" triggered "E"; "P" say "..." [(dead)];
    // Team "T" triggered "E" (CT "n") (T "m").
    int event = -1;
    std::string raw;
    if (quotes == 4 && parts[0].empty() && parts[2] == " triggered ") {
      event = IndexOf(kCsePlayerEvents, parts[3]);
      raw = parts[1];
    } else if (parts.size() >= 3 && parts[0].empty() && (parts[2] == " say " || parts[2] == " say_team ")) {
      if (quotes != 4) continue;  // chat with quotes of its own is dropped
      event = parts[2] == " say " ? 14 : 15;
      raw = parts[1];
    } else if (quotes == 8 && parts[0] == "Team " && parts[2] == " triggered ") {
      if (parts[1] == "CT" && IndexOf(kCseCtResults, parts[3]) >= 0) {
        event = 40 + IndexOf(kCseCtResults, parts[3]);
      } else if (parts[1] == "TERRORIST" && IndexOf(kCseTResults, parts[3]) >= 0) {
        event = 47 + IndexOf(kCseTResults, parts[3]);
      }
      raw = "***" + parts[1] + "***<><><" + parts[1] + ">";
    }
    if (event < 0) continue;
    const int team = TeamOf(raw);
    const std::string player = CleanName(raw, Bracket::kLast);
    if (team < 0 || player.empty()) continue;
    e.cols[vor::kColVictim] = e.cols[vor::kColKiller] = player;
    e.cols[vor::kColVictimRole] = e.cols[vor::kColKillerRole] = RoleCode(team);
    e.cols[vor::kColEventOne] = std::to_string(event);
    out.push_back(e);
  }
  return out;
}

// The report line of the unknown weapon texts of one log file: the texts
// by falling count, equal counts in byte order; empty when there are none.
inline std::string UnknownWeaponsLine(const std::map<std::string, long>& unknown) {
  if (unknown.empty()) return "";
  std::vector<std::pair<std::string, long>> byCount(unknown.begin(), unknown.end());
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string line = "    Unknown weapons:";
  for (std::size_t i = 0; i < byCount.size(); ++i) {
    line += (i == 0 ? " " : ", ") + byCount[i].first + " (" + std::to_string(byCount[i].second) + ")";
  }
  return line + "\n";
}

}  // namespace acceptance
