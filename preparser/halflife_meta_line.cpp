// Meta lines of the Half-Life family: frags and suicides matched by an
// obituary pattern, and the one- and two-player events of modes 45 and 47.
#include <algorithm>
#include <cstdio>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/halflife_modes.h"
#include "preparser/halflife_parser.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

// Column 0 from the line's prefix "L mm/dd/yyyy - hh:mm:ss: ". A line that
// does not begin with a whole date prefix leaves column 0 empty.
void writeDate(const std::string& line, ParseRun& path) {
  // Nearly every line has the server's own layout "L 10/21/2001 - 18:08:01";
  // its digits are copied straight into place. Any other shape is read the
  // general way below.
  static constexpr char kShape[] = "L 00/00/0000 - 00:00:00";
  constexpr std::size_t kShapeLength = sizeof kShape - 1;
  bool canonical = line.size() >= kShapeLength &&
                   (line.size() == kShapeLength || line[kShapeLength] < '0' || line[kShapeLength] > '9') &&
                   line[8] != '0';  // a year below 1000 would be printed with blanks
  for (std::size_t i = 0; canonical && i < kShapeLength; ++i) {
    canonical = kShape[i] == '0' ? line[i] >= '0' && line[i] <= '9' : line[i] == kShape[i];
  }
  if (canonical) {
    const char date[14] = {line[8],  line[9],  line[10], line[11], line[2],  line[3],  line[5],
                           line[6],  line[15], line[16], line[18], line[19], line[21], line[22]};
    path.metaLine[vor::kColDate].assign(date, sizeof date);
    return;
  }
  long month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (std::sscanf(line.c_str(), "L %ld/%ld/%ld - %ld:%ld:%ld: ", &month, &day, &year, &hour,
                  &minute, &second) != 6) {
    path.metaLine[vor::kColDate].clear();
    return;
  }
  char date[96];
  std::snprintf(date, sizeof date, "%4ld%02ld%02ld%02ld%02ld%02ld", year, month, day, hour, minute,
                second);
  path.metaLine[vor::kColDate] = date;
}

// The n-th quoted part of the line (tags included).
std::string quotedPart(const std::string& line, std::int32_t n) {
  std::string part = line;
  vor::ripStringinQuotes(part, n);
  return part;
}

std::string decimal(std::int32_t value) { return std::to_string(value); }

// team x 100 + role + 101.
std::string roleCode(std::int32_t team, std::int32_t role) {
  return decimal(team * 100 + role + 101);
}

// Mode 45: the tracked class; mode 47: the team itself. -1 when unknown.
std::int32_t roleOf(std::string& name, std::int32_t team, ParseRun& path) {
  if (path.gameMode == vor::kModeTfcAzothoth) return hl_playerRole(name, -1, path);
  return team;
}

std::int32_t teamKillEvent(std::int32_t gameMode) {
  return gameMode == vor::kModeTfcAzothoth ? kTeamKillEventTfa : kTeamKillEventCse;
}

void doFrag(const std::string& line, std::int32_t index,
            const HalfLifeMode& mode, const vor::Vocabulary& vocabulary, ParseRun& path) {
  std::string killer = quotedPart(line, 1);
  std::string victim = quotedPart(line, 2);
  std::int32_t victimTeam = -1, killerTeam = -1;
  if (mode.tracksRoles) {
    victimTeam = hl_teamNumber(victim, path.gameMode);
    killerTeam = hl_teamNumber(killer, path.gameMode);
  }
  for (std::string* name : {&victim, &killer}) {
    if (mode.fragBracket) removepreBracket(*name);
    postfixCut(*name, mode.tagsCut);
    vor::HTMLfilter(*name);
    vor::stripspaces(*name);
  }

  const std::int32_t weapon = vocabulary.weapcorr[index];
  const std::string weaponText = vocabularyText(weapon, vocabulary.weap, path.weaponSeen, path);

  if (victim.empty() || killer.empty()) {
    Print("Warning: A player's frag/death name is empty! Ignoring line:\n  %s\n", line.c_str());
    return;
  }
  if (namesInAliasList(victim, path) == 0) return;
  if (namesInAliasList(killer, path) == 0) return;
  path.metaLine[vor::kColVictim] = victim;
  path.metaLine[vor::kColKiller] = killer;
  path.metaLine[vor::kColFragWeapon] = weaponText;
  if (!mode.tracksRoles) {
    namesInBanList(victim, killer, path);
    return;
  }

  const std::int32_t victimRole = roleOf(victim, victimTeam, path);
  const std::int32_t killerRole = roleOf(killer, killerTeam, path);
  if (victimRole == -1 || killerRole == -1) return;
  path.metaLine[vor::kColVictimRole] = roleCode(victimTeam, victimRole);
  path.metaLine[vor::kColKillerRole] = roleCode(killerTeam, killerRole);
  if (victimTeam == killerTeam) {
    path.metaLine[vor::kColFragWeapon].clear();
    path.metaLine[vor::kColEventOne].clear();
    path.metaLine[vor::kColEventTwo] = decimal(teamKillEvent(path.gameMode));
  }
  namesInBanList(victim, killer, path);
}

void doSuicide(const std::string& line, std::int32_t index,
               const HalfLifeMode& mode, const vor::Vocabulary& vocabulary, ParseRun& path) {
  const std::int32_t suicide = vocabulary.suiscorr[index - vocabulary.fragPatterns];
  const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);

  std::string player = quotedPart(line, 1);
  const std::int32_t team = mode.tracksRoles ? hl_teamNumber(player, path.gameMode) : -1;
  // One tag means the name ends at its last '<'.
  postfixCut(player, mode.tagsCut);
  vor::HTMLfilter(player);
  vor::stripspaces(player);
  if (mode.suicideBracket) removepreBracket(player);

  if (player.empty()) {
    Print("Warning: A player's suicide name is empty! Ignoring line:\n  %s\n", line.c_str());
    return;
  }
  if (namesInAliasList(player, path) == 0) return;
  path.metaLine[vor::kColVictim] = player;
  path.metaLine[vor::kColKiller] = player;
  path.metaLine[vor::kColSuicide] = suicideText;
  if (!mode.tracksRoles) {
    namesInBanList(player, std::string(), path);
    return;
  }
  const std::int32_t role = roleOf(player, team, path);
  if (role == -1) return;
  path.metaLine[vor::kColVictimRole] = roleCode(team, role);
  path.metaLine[vor::kColKillerRole] = path.metaLine[vor::kColVictimRole];
  namesInBanList(player, std::string(), path);
}

void warnIgnored(const std::string& line) {
  Print("Warning: Line: >>>%s<<< ignored.\n", line.c_str());
}

void doOnePlayerEvent(const std::string& line, std::int32_t index, std::int32_t quotes,
                      const std::string& event, ParseRun& path) {
  const bool teamResult =
      path.gameMode == vor::kModeCounterStrikeEnhanced && index >= 40 && index <= 52;
  const bool chat =
      path.gameMode == vor::kModeCounterStrikeEnhanced && (index == 14 || index == 15);
  const std::int32_t required = teamResult ? 8 : 4;
  if (quotes != required) {
    if (chat) return;  // chat with quotes of its own is not worth a warning
    Print("Warning: The 1 player event line has only %ld quote marks. Should be 4!\n",
          static_cast<long>(quotes));
    warnIgnored(line);
    return;
  }

  std::string player = quotedPart(line, 1);
  if (teamResult) {
    // A pseudo-player named after the team, carrying the team's tag.
    const std::string team = player;
    player = "***" + team + "***<><><" + team + ">";
  }
  const std::int32_t team = hl_teamNumber(player, path.gameMode);
  cleanThreeTagName(player);
  if (namesInAliasList(player, path) == 0) return;
  const std::int32_t role = roleOf(player, team, path);
  if (role == -1) return;
  path.metaLine[vor::kColVictim] = player;
  path.metaLine[vor::kColKiller] = player;
  path.metaLine[vor::kColVictimRole] = roleCode(team, role);
  path.metaLine[vor::kColKillerRole] = path.metaLine[vor::kColVictimRole];
  path.metaLine[vor::kColEventOne] = event;
  path.metaLine[vor::kColEventTwo].clear();
  namesInBanList(player, std::string(), path);
}

void doTwoPlayerEvent(const std::string& line, std::int32_t quotes, const std::string& event,
                      ParseRun& path) {
  const bool quotesOk = path.gameMode == vor::kModeCounterStrikeEnhanced
                            ? quotes == 14
                            : (quotes == 6 || quotes == 8);
  if (!quotesOk) {
    Print("Warning: The 2 player event line has only %ld quotation marks. Should be 6 or 8!\n",
          static_cast<long>(quotes));
    warnIgnored(line);
    return;
  }

  std::string actor = quotedPart(line, 1);
  std::string target = quotedPart(line, path.gameMode == vor::kModeCounterStrikeEnhanced ? 2 : 3);
  const std::int32_t actorTeam = hl_teamNumber(actor, path.gameMode);
  const std::int32_t targetTeam = hl_teamNumber(target, path.gameMode);
  cleanThreeTagName(actor);
  cleanThreeTagName(target);
  if (namesInAliasList(target, path) == 0) return;
  if (namesInAliasList(actor, path) == 0) return;
  const std::int32_t targetRole = roleOf(target, targetTeam, path);
  const std::int32_t actorRole = roleOf(actor, actorTeam, path);
  if (targetRole == -1 || actorRole == -1) return;
  path.metaLine[vor::kColVictim] = target;
  path.metaLine[vor::kColKiller] = actor;
  path.metaLine[vor::kColVictimRole] = roleCode(targetTeam, targetRole);
  path.metaLine[vor::kColKillerRole] = roleCode(actorTeam, actorRole);
  path.metaLine[vor::kColEventOne].clear();
  path.metaLine[vor::kColEventTwo] = event;
  namesInBanList(target, actor, path);
}

}  // namespace

void hl_doMetaLine(const std::string& line, std::int32_t index, ParseRun& path) {
  const HalfLifeMode& mode = halfLifeMode(path.gameMode);
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  writeDate(line, path);
  if (index < vocabulary.fragPatterns)
    doFrag(line, index, mode, vocabulary, path);
  else if (index < vocabulary.fragPatterns + vocabulary.suicidePatterns)
    doSuicide(line, index, mode, vocabulary, path);
}

void hl_doEventMetaLine(const std::string& line, std::int32_t index, ParseRun& path) {
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  writeDate(line, path);
  const auto quotes = static_cast<std::int32_t>(std::count(line.begin(), line.end(), '"'));
  const std::string event = decimal(vocabulary.evcorr[index]);
  if (path.eventSuffix[index].empty())
    doOnePlayerEvent(line, index, quotes, event, path);
  else
    doTwoPlayerEvent(line, quotes, event, path);
}

}  // namespace vorprep
