// Meta lines of the Half-Life family: frags and suicides matched by an
// obituary pattern, and the one- and two-player events of modes 45 and 47.
#include <algorithm>
#include <cstdio>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/halflife_modes.h"
#include "preparser/halflife_names.h"
#include "preparser/halflife_parser.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

// Column 0 from the line's prefix "L mm/dd/yyyy - hh:mm:ss: ". A line that
// does not begin with a whole date prefix leaves column 0 empty.
void writeDate(const std::string& line, vor::MetaLine& meta) {
  // Nearly every line has the server's own layout "L 10/21/2001 - 18:08:01";
  // its digits are copied straight into place. Any other shape is read the
  // general way below.
  static constexpr char kShape[] = "L 00/00/0000 - 00:00:00";
  // 23 characters: the shape without its terminating NUL.
  constexpr std::size_t kShapeLength = sizeof kShape - 1;
  // The character after the seconds must not be a digit, so a three-digit seconds field is not
  // mistaken for two and falls to the general reading.
  bool canonical = line.size() >= kShapeLength &&
                   (line.size() == kShapeLength || line[kShapeLength] < '0' || line[kShapeLength] > '9') &&
                   line[8] != '0';  // a year below 1000 would be printed with blanks
  // A '0' in the shape stands for any digit and every other character must match exactly; the loop
  // stops at the first mismatch.
  for (std::size_t i = 0; canonical && i < kShapeLength; ++i) {
    canonical = kShape[i] == '0' ? line[i] >= '0' && line[i] <= '9' : line[i] == kShape[i];
  }
  if (canonical) {
    // Reorders into year, month, day, hour, minute, second: "L 10/21/2001 - 18:08:01" gives
    // "20011021180801". The array has no terminating NUL, hence the assign with an explicit
    // length.
    const char date[14] = {line[8],  line[9],  line[10], line[11], line[2],  line[3],  line[5],
                           line[6],  line[15], line[16], line[18], line[19], line[21], line[22]};
    meta[vor::kColDate].assign(date, sizeof date);
    return;
  }
  long month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  // Accepts one-digit fields and other spacing: "L 1/2/2001 - 3:04:05: " reads six numbers and
  // becomes "20010102030405". Fewer than six conversions leave the date column empty.
  if (std::sscanf(line.c_str(), "L %ld/%ld/%ld - %ld:%ld:%ld: ", &month, &day, &year, &hour,
                  &minute, &second) != 6) {
    meta[vor::kColDate].clear();
    return;
  }
  char date[96];
  std::snprintf(date, sizeof date, "%4ld%02ld%02ld%02ld%02ld%02ld", year, month, day, hour, minute,
                second);
  meta[vor::kColDate] = date;
}

// The n-th quoted part of the line (tags included); a name holding double
// quotes is read up to its tags.
std::string quotedPart(const std::string& line, std::int32_t n, std::int32_t tags = 3) {
  // Callers pass the mode's tag count for frag and suicide names; event names use the default of
  // three tags.
  return hl_quotedPart(line, n, tags);
}

std::string decimal(std::int32_t value) { return std::to_string(value); }

// Who the player text `raw` ("Name<uid><id><team>") names: his id, his user
// id (one per connection) and whether the server marks him a bot.
void identify(const std::string& raw, PlayerIdentity& who) {
  // The identity is set only when all three tags are present and the user id is a whole number;
  // otherwise `who` keeps whatever it held.
  const PlayerTags tags = hl_playerTags(raw);
  if (tags.complete) who.set(tags.id, tags.uid, tags.id == "BOT");
}

// The alias list applied to `name`; a name it renamed is the list's and
// carries no id. Returns namesInAliasList's result.
std::int32_t aliasName(std::string& name, PlayerIdentity& who, ParseRun& path) {
  // A rename shows only as a change of this counter, so it is read before and after the alias list
  // is applied.
  const std::int32_t renamedBefore = path.filters.aliasRenamed;
  const std::int32_t kept = namesInAliasList(name, path.filters);
  if (path.filters.aliasRenamed != renamedBefore) who.clear();
  return kept;
}

// team x 100 + role + 101.
std::string roleCode(std::int32_t team, std::int32_t role) {
  // Example: team 2, role 3 gives 2 x 100 + 3 + 101 = 304.
  return decimal(team * 100 + role + 101);
}

// The tracked class (mode 45) or the team itself (mode 47); -1 when unknown.
std::int32_t roleOf(std::string& name, std::int32_t team, HalfLifeRoles& roles, const HalfLifeMode& mode) {
  // In class mode the role is looked up by the cleaned name with -1 passed; in team mode the team
  // number read from the tags serves as the role.
  if (mode.roleIsClass) return hl_playerRole(name, -1, roles);
  return team;
}

bool inRange(std::int32_t index, std::int32_t first, std::int32_t last) {
  // A first index of -1 marks an empty range, so no index lies in it.
  return first >= 0 && index >= first && index <= last;
}

bool doFrag(const std::string& line, std::int32_t index, const HalfLifeMode& mode,
            const vor::Vocabulary& vocabulary, FragLine& out, HalfLifeRoles& roles,
            ParseRun& path) {
  // Quoted part 1 is the killer and part 2 the victim; slot 0 of `who` is always the victim and
  // slot 1 the killer.
  std::string killer = quotedPart(line, 1, mode.tagsCut);
  std::string victim = quotedPart(line, 2, mode.tagsCut);
  // Identities and team numbers are read from the raw texts because the cleaning below cuts the
  // tags that hold them.
  identify(victim, out.who[0]);
  identify(killer, out.who[1]);
  std::int32_t victimTeam = -1, killerTeam = -1;
  if (mode.tracksRoles) {
    victimTeam = hl_teamNumber(victim, path.gameMode);
    killerTeam = hl_teamNumber(killer, path.gameMode);
  }
  for (std::string* name : {&victim, &killer}) {
    // For frags the leading bracket group goes before the tags are cut; suicides remove it after.
    if (mode.fragBracket) removepreBracket(*name);
    postfixCut(*name, mode.tagsCut);
    vor::HTMLfilter(*name);
    vor::stripspaces(*name);
  }

  const std::int32_t weapon = vocabulary.weapcorr[index];
  const std::string weaponText = vocabularyText(weapon, vocabulary.weap, path.weaponSeen, path);

  // The empty check comes after cleaning, so a name made only of tags, blanks or a bracket group
  // is caught here.
  if (victim.empty() || killer.empty()) {
    Print("Warning: A player's frag/death name is empty! Ignoring line:\n  %s\n", line.c_str());
    return false;
  }
  // A zero from the alias list drops the whole line, whichever player it concerns.
  if (aliasName(victim, out.who[0], path) == 0) return false;
  if (aliasName(killer, out.who[1], path) == 0) return false;
  out.meta[vor::kColVictim] = victim;
  out.meta[vor::kColKiller] = killer;
  out.meta[vor::kColFragWeapon] = weaponText;
  out.banTest(vor::kColVictim, vor::kColKiller);
  if (!mode.tracksRoles) return true;

  const std::int32_t victimRole = roleOf(victim, victimTeam, roles, mode);
  const std::int32_t killerRole = roleOf(killer, killerTeam, roles, mode);
  // Without a known role for either player the frag is not written.
  if (victimRole == -1 || killerRole == -1) return false;
  out.meta[vor::kColVictimRole] = roleCode(victimTeam, victimRole);
  out.meta[vor::kColKillerRole] = roleCode(killerTeam, killerRole);
  // A kill within one team is written as the mode's team-kill event with no weapon and an empty
  // first event column.
  if (victimTeam == killerTeam) {
    out.meta[vor::kColFragWeapon].clear();
    out.meta[vor::kColEventOne].clear();
    out.meta[vor::kColEventTwo] = decimal(mode.teamKillEvent);
  }
  return true;
}

bool doSuicide(const std::string& line, std::int32_t index, const HalfLifeMode& mode,
               const vor::Vocabulary& vocabulary, FragLine& out, HalfLifeRoles& roles,
               ParseRun& path) {
  // Suicide patterns follow the frag patterns in index order: with 40 frag patterns, index 42
  // reads suiscorr[2].
  const std::int32_t suicide = vocabulary.suiscorr[index - vocabulary.fragPatterns];
  const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);

  std::string player = quotedPart(line, 1, mode.tagsCut);
  identify(player, out.who[0]);
  // The team is read before the tags are cut, as for frags.
  const std::int32_t team = mode.tracksRoles ? hl_teamNumber(player, path.gameMode) : -1;
  // One tag means the name ends at its last '<'.
  postfixCut(player, mode.tagsCut);
  vor::HTMLfilter(player);
  vor::stripspaces(player);
  if (mode.suicideBracket) removepreBracket(player);

  if (player.empty()) {
    Print("Warning: A player's suicide name is empty! Ignoring line:\n  %s\n", line.c_str());
    return false;
  }
  if (aliasName(player, out.who[0], path) == 0) return false;
  // A suicide is its own killer, so both identity slots, name columns and role columns carry the
  // same player.
  out.who[1] = out.who[0];
  out.meta[vor::kColVictim] = player;
  out.meta[vor::kColKiller] = player;
  out.meta[vor::kColSuicide] = suicideText;
  out.banTest(vor::kColVictim);
  if (!mode.tracksRoles) return true;
  const std::int32_t role = roleOf(player, team, roles, mode);
  if (role == -1) return false;
  out.meta[vor::kColVictimRole] = roleCode(team, role);
  out.meta[vor::kColKillerRole] = out.meta[vor::kColVictimRole];
  return true;
}

void warnIgnored(const std::string& line) {
  Print("Warning: Line: >>>%s<<< ignored.\n", line.c_str());
}

bool doOnePlayerEvent(const std::string& line, std::int32_t index, std::int32_t quotes,
                      const std::string& event, const HalfLifeMode& mode, FragLine& out,
                      HalfLifeRoles& roles, ParseRun& path) {
  const bool teamResult = inRange(index, mode.teamResultFirst, mode.teamResultLast);
  const bool chat = inRange(index, mode.chatFirst, mode.chatLast);
  // In mode 47 an index from 40 to 52 is a team result and needs 8 quote marks; any other
  // one-player event needs 4.
  const std::int32_t required = teamResult ? 8 : 4;
  if (quotes != required) {
    if (chat) return false;  // chat with quotes of its own is not worth a warning
    Print("Warning: The 1 player event line has only %ld quote marks. Should be 4!\n",
          static_cast<long>(quotes));
    warnIgnored(line);
    return false;
  }

  std::string player = quotedPart(line, 1);
  if (teamResult) {
    // A pseudo-player named after the team, carrying the team's tag.
    const std::string team = player;
    // A team named "CT" becomes "***CT***<><><CT>": the team number comes from its last tag, and
    // the empty user id keeps its identity unset.
    player = "***" + team + "***<><><" + team + ">";
  }
  // The team is read before cleanThreeTagName cuts the tag it comes from.
  const std::int32_t team = hl_teamNumber(player, path.gameMode);
  identify(player, out.who[0]);
  cleanThreeTagName(player);
  if (aliasName(player, out.who[0], path) == 0) return false;
  out.who[1] = out.who[0];
  const std::int32_t role = roleOf(player, team, roles, mode);
  if (role == -1) return false;
  out.meta[vor::kColVictim] = player;
  out.meta[vor::kColKiller] = player;
  out.meta[vor::kColVictimRole] = roleCode(team, role);
  out.meta[vor::kColKillerRole] = out.meta[vor::kColVictimRole];
  out.meta[vor::kColEventOne] = event;
  // One-player events fill event column one and clear column two; two-player events do the
  // reverse, so fields a failed frag left on `out` do not leak into the event.
  out.meta[vor::kColEventTwo].clear();
  out.banTest(vor::kColVictim);
  return true;
}

bool doTwoPlayerEvent(const std::string& line, std::int32_t quotes, const std::string& event,
                      const HalfLifeMode& mode, FragLine& out, HalfLifeRoles& roles, ParseRun& path) {
  // Mode 47 demands exactly its 14 quote marks; other modes accept 6 or 8.
  const bool quotesOk = mode.twoPlayerQuotes > 0 ? quotes == mode.twoPlayerQuotes
                                                 : (quotes == 6 || quotes == 8);
  if (!quotesOk) {
    Print("Warning: The 2 player event line has only %ld quotation marks. Should be 6 or 8!\n",
          static_cast<long>(quotes));
    warnIgnored(line);
    return false;
  }

  std::string actor = quotedPart(line, 1);
  // The target's quoted part comes from the mode: 3 by default, 2 in mode 47.
  std::string target = quotedPart(line, mode.targetQuote);
  const std::int32_t actorTeam = hl_teamNumber(actor, path.gameMode);
  const std::int32_t targetTeam = hl_teamNumber(target, path.gameMode);
  // The target goes into the victim slot and the actor into the killer slot, matching the frag
  // layout.
  identify(target, out.who[0]);
  identify(actor, out.who[1]);
  cleanThreeTagName(actor);
  cleanThreeTagName(target);
  if (aliasName(target, out.who[0], path) == 0) return false;
  if (aliasName(actor, out.who[1], path) == 0) return false;
  const std::int32_t targetRole = roleOf(target, targetTeam, roles, mode);
  const std::int32_t actorRole = roleOf(actor, actorTeam, roles, mode);
  if (targetRole == -1 || actorRole == -1) return false;
  out.meta[vor::kColVictim] = target;
  out.meta[vor::kColKiller] = actor;
  out.meta[vor::kColVictimRole] = roleCode(targetTeam, targetRole);
  out.meta[vor::kColKillerRole] = roleCode(actorTeam, actorRole);
  out.meta[vor::kColEventOne].clear();
  out.meta[vor::kColEventTwo] = event;
  out.banTest(vor::kColVictim, vor::kColKiller);
  return true;
}

}  // namespace

// The pattern index picks the handler: indexes below fragPatterns are frags, the next
// suicidePatterns indexes are suicides, anything higher is rejected.
bool hl_doMetaLine(const std::string& line, std::int32_t index, FragLine& out,
                   HalfLifeRoles& roles, ParseRun& path) {
  const HalfLifeMode& mode = halfLifeMode(path.gameMode);
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  // The date is written before any check, so it stays on `out` even when the line is then
  // rejected.
  writeDate(line, out.meta);
  if (index < vocabulary.fragPatterns)
    return doFrag(line, index, mode, vocabulary, out, roles, path);
  if (index < vocabulary.fragPatterns + vocabulary.suicidePatterns)
    return doSuicide(line, index, mode, vocabulary, out, roles, path);
  return false;
}

bool hl_doEventMetaLine(const std::string& line, std::int32_t index, FragLine& out,
                        HalfLifeRoles& roles, ParseRun& path) {
  const HalfLifeMode& mode = halfLifeMode(path.gameMode);
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  writeDate(line, out.meta);
  // Quotes are counted with three tags, so quotes inside a name read up to its tag tail are not
  // counted.
  const std::int32_t quotes = hl_quoteCount(line, 3);
  const std::string event = decimal(vocabulary.evcorr[index]);
  // An event pattern with an empty suffix is a one-player event; any other is a two-player event.
  if (path.eventSuffix[index].empty())
    return doOnePlayerEvent(line, index, quotes, event, mode, out, roles, path);
  return doTwoPlayerEvent(line, quotes, event, mode, out, roles, path);
}

}  // namespace vorprep
