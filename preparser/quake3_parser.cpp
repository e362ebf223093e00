// The Quake III family's line handling: the continuous clock of the run,
// InitGame lines (a new map), ServerTime lines (the real date of a game),
// and Kill lines matched against the obituary patterns from the highest
// index down.
#include "preparser/quake3_parser.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/obituaries.h"
#include "preparser/output_names.h"
#include "preparser/piece_scanner.h"
#include "preparser/player_lists.h"
#include "preparser/quake3_dates.h"
#include "preparser/quake3_names.h"
#include "preparser/text_cleanup.h"
#include "preparser/text_search.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

// The world as killer.
constexpr long kWorld = 1022;

// The markers are those of the Quake III Arena vocabulary for every mode.
enum Misc { kInitGame, kMapname, kKill, kKilled, kWarmup, kChangeTeam, kSwitchTeam, kServerTime };
std::string_view misc(Misc which) { return vor::vocabulary(vor::kModeQuake3).misc[which]; }

// Urban Terror names the world "<non-client>" (with the number of client
// 0) in some world deaths: "Kill: 0 3 1: <non-client> killed Joe by
// MOD_WATER". Such a line is read as the world's kill it is.
constexpr std::string_view kNonClient = "<non-client> killed ";
constexpr std::string_view kWorldKills = "<world> killed ";

bool contains(const std::string& line, std::string_view text) { return containsText(line, text); }

// Reads a decimal number (leading blanks skipped) as strtol does; false when
// there is none.
bool readNumber(const char*& at, long& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtol(at, &end, 10);
  if (end == at) return false;
  if (errno == ERANGE) value = value < 0 ? LONG_MIN / 2 : LONG_MAX / 2;
  at = end;
  return true;
}

// InitGame: a new map run, named by the value of its "mapname" setting.
void initGame(const std::string& line, ParseRun& path) {
  ++path.mapCount;
  std::string name = "Unknown";
  const std::size_t at = findText(line, misc(kMapname));
  if (at != std::string::npos && line.size() - at > 8) {
    const std::size_t start = at + 8;
    const std::size_t end = std::min(line.find('\\', start), line.size());
    name = line.substr(start, end - start);
  }
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
  path.mapName = std::move(name);
}

// plainClock's answer for a line that needs the whole reading.
constexpr std::int32_t kNotPlain = -2;

// The clock of a line (as ripOutTimeInSeconds reads it once the line is
// prepared) when the line begins the plain way: blanks, at most seven
// digits of minutes, a colon, two digits of seconds and one more character
// that is no line end; kNotPlain for any other line.
std::int32_t plainClock(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && line[at] == ' ') ++at;
  const std::size_t digits = at;
  std::int32_t minutes = 0;
  while (at < line.size() && at - digits < 7 && line[at] >= '0' && line[at] <= '9')
    minutes = minutes * 10 + (line[at++] - '0');
  if (at == digits || at + 3 >= line.size() || line[at] != ':') return kNotPlain;
  const char tens = line[at + 1];
  const char ones = line[at + 2];
  const char next = line[at + 3];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9' || next == '\n' || next == '\r') return kNotPlain;
  return minutes * 60 + (tens - '0') * 10 + (ones - '0');
}

// What a line with a clock is to the family. Warm-up and team change lines
// are no frags, whatever else they hold.
enum class LineKind { other, gameStart, serverTime, kill, userinfo, connect };

// The userinfo lines of a client: "ClientUserinfo: 3 \ip\...\name\Bob\cl_guid\..."
// (ioquake3, Urban Terror) and "ClientUserinfoChanged: 3 n\Bob\t\0\...\id\..."
// (OpenArena; bots carry a "skill" key).
constexpr std::string_view kUserinfo = "ClientUserinfo";
// A client connects: "ClientConnect: 3". Its number is someone else's then.
constexpr std::string_view kConnect = "ClientConnect:";
constexpr std::string_view kClientMarker = "Client";

// The values of the keys `keys` in the userinfo `info` ("\key\value\..."), each
// the first one given; empty when not given. One pass over the line.
template <std::size_t N>
void infoValues(std::string_view info, const std::string_view (&keys)[N], std::string_view (&values)[N]) {
  bool seen[N] = {};
  std::size_t left = N;
  if (!info.empty() && info.front() == '\\') info.remove_prefix(1);
  while (!info.empty() && left > 0) {
    const std::size_t keyEnd = info.find('\\');
    if (keyEnd == std::string_view::npos) return;
    const std::string_view name = info.substr(0, keyEnd);
    info.remove_prefix(keyEnd + 1);
    const std::size_t valueEnd = std::min(info.find('\\'), info.size());
    for (std::size_t k = 0; k < N; ++k)
      if (!seen[k] && name == keys[k]) {
        seen[k] = true;
        values[k] = info.substr(0, valueEnd);
        --left;
      }
    info.remove_prefix(std::min(valueEnd + 1, info.size()));
  }
}

// A userinfo line (`at`: where its marker stands): the client's GUID and
// bot mark go into the run's identity book for the current game.
void userinfoLine(const std::string& line, std::size_t at, ParseRun& path) {
  const std::size_t colon = line.find(':', at);
  if (colon == std::string::npos) return;  // a marker without its colon says nothing
  const char* text = line.c_str() + colon + 1;
  long client = 0;
  if (!readNumber(text, client) || client < 0 || client >= 1022) return;
  while (*text == ' ') ++text;
  const std::string_view info(text);
  static constexpr std::string_view kKeys[] = {"cl_guid", "id", "skill"};
  std::string_view values[3];
  infoValues(info, kKeys, values);
  const std::string_view guid = values[0].empty() ? values[1] : values[0];
  const bool bot = !values[2].empty();
  if (!guid.empty() || bot)
    path.identities.noteClient(path.mapCount, path.identities.connectionOf(path.mapCount, static_cast<std::int32_t>(client)),
                               guid, bot);
}

// True when `at` is where the line's text begins after its clock, so that a
// marker quoted in a chat line is not taken for the server's own.
bool startsAfterClock(const std::string& line, std::size_t at) {
  if (at == std::string::npos) return false;
  const std::size_t clock = line.find_first_not_of(' ');
  const std::size_t blank = line.find(' ', clock);
  return blank != std::string::npos && line.find_first_not_of(' ', blank) == at;
}

// The kind of a prepared line with a clock; `at` is then where its
// ServerTime or Kill marker stands.
LineKind kindOfLine(const std::string& line, std::size_t& at) {
  if (contains(line, misc(kInitGame))) return LineKind::gameStart;
  if (contains(line, misc(kWarmup)) || contains(line, misc(kChangeTeam)) || contains(line, misc(kSwitchTeam)))
    return LineKind::other;
  at = findText(line, misc(kServerTime));
  if (startsAfterClock(line, at)) return LineKind::serverTime;
  at = findText(line, misc(kKill));
  if (at != std::string::npos) return LineKind::kill;
  // Both client markers begin with "Client" right after the clock.
  at = findText(line, kClientMarker);
  if (!startsAfterClock(line, at)) return LineKind::other;
  const std::string_view rest = std::string_view(line).substr(at);
  if (rest.starts_with(kUserinfo)) return LineKind::userinfo;
  return rest.starts_with(kConnect) ? LineKind::connect : LineKind::other;
}

// A Kill line whose killer is "<non-client>", rewritten as the world's:
// killer number 1022 and the name "<world>". False for any other line.
bool asWorldKill(std::string& text) {
  const std::size_t numbers = misc(kKill).size();
  const std::size_t colon = text.find(':', numbers);
  if (colon == std::string::npos || colon + 2 > text.size() ||
      text.compare(colon + 2, kNonClient.size(), kNonClient) != 0)
    return false;
  const std::size_t killer = text.find_first_not_of(' ', numbers);
  const std::size_t killerEnd = text.find(' ', killer);
  if (killer >= colon || killerEnd == std::string::npos || killerEnd > colon) return false;
  text.replace(colon + 2, kNonClient.size(), kWorldKills);
  text.replace(killer, killerEnd - killer, "1022");
  return true;
}

// Killer and victim numbers of a Kill line; false when they cannot be read.
bool killNumbers(const std::string& line, long& killer, long& victim) {
  if (!line.starts_with(misc(kKill))) return false;
  const char* at = line.c_str() + misc(kKill).size();
  return readNumber(at, killer) && readNumber(at, victim);
}

// The first accepted pattern from the highest index down, or -1. A suicide
// pattern counts only when the world or the victim did the killing.
std::int32_t acceptedPattern(const std::string& line, PieceScanner& scanner,
                             const vor::Vocabulary& vocabulary, std::int32_t patterns) {
  long killer = 0;
  long victim = 0;
  bool numbersRead = false;
  bool numbersOk = false;
  scanner.scan(line);
  for (std::int32_t i = patterns - 1; i >= 0; --i) {
    if (!scanner.matches(i)) continue;
    if (i < vocabulary.fragPatterns) return i;
    if (!numbersRead) {
      numbersOk = killNumbers(line, killer, victim);
      numbersRead = true;
    }
    if (numbersOk && (killer == kWorld || killer == victim)) return i;
  }
  return -1;
}

// The text after the first " killed " of the line up to the first place of
// `suffix` after it (to the end of the line when the suffix is not there).
std::string victimName(const std::string& line, const std::string& suffix) {
  const std::size_t killed = findText(line, misc(kKilled));
  if (killed == std::string::npos) return std::string();
  const std::size_t start = killed + misc(kKilled).size();
  const std::size_t end = std::min(findText(line, suffix, start), line.size());
  std::string name = line.substr(start, end - start);
  vor::HTMLfilter(name);
  vor::stripspaces(name);
  return name;
}

// The alias list applied to `name`; a name it renamed is the list's and
// keeps no connection. Returns namesInAliasList's result.
std::int32_t aliasName(std::string& name, PlayerIdentity& who, ParseRun& path) {
  const std::int32_t renamedBefore = path.filters.aliasRenamed;
  const std::int32_t kept = namesInAliasList(name, path.filters);
  if (path.filters.aliasRenamed != renamedBefore) who.clear();
  return kept;
}

bool fragLine(const std::string& line, std::int32_t index, const vor::Vocabulary& vocabulary,
              FragLine& out, ParseRun& path) {
  // The killer's name begins two characters after the colon that ends the
  // numbers ("Kill: 2 5 7: Bob killed Al by ...").
  const std::size_t first = line.find(':');
  const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
  if (second == std::string::npos) {
    const long missing = first == std::string::npos ? 2 : 1;
    Print("Kill: 1 2 1: ... was missing %ld :'s\n%s\n", missing, line.c_str());
    return false;
  }
  const std::size_t start = std::min(second + 2, line.size());
  const std::size_t killed = findText(line, misc(kKilled));
  std::string killer;
  if (killed != std::string::npos && killed > start) killer = line.substr(start, killed - start);
  vor::HTMLfilter(killer);
  vor::stripspaces(killer);
  std::string victim = victimName(line, path.obitSuffix[index]);

  const std::int32_t weapon = vocabulary.weapcorr[index];
  const std::string weaponText = vocabularyText(weapon, vocabulary.weap, path.weaponSeen, path);

  if (aliasName(victim, out.who[0], path) == 0 || aliasName(killer, out.who[1], path) == 0) return false;
  out.meta[vor::kColVictim] = victim;
  out.meta[vor::kColKiller] = killer;
  out.meta[vor::kColFragWeapon] = weaponText;
  out.banTest(vor::kColVictim, vor::kColKiller);
  return true;
}

bool suicideLine(const std::string& line, std::int32_t index, const vor::Vocabulary& vocabulary,
                 FragLine& out, ParseRun& path) {
  const std::int32_t suicide = vocabulary.suiscorr[index - vocabulary.fragPatterns];
  const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);
  std::string name = victimName(line, path.obitSuffix[index]);
  if (aliasName(name, out.who[0], path) == 0) return false;
  out.who[1] = out.who[0];
  out.suicideOf(name, suicideText);
  return true;
}

// The suicide pattern of a plain suicide (" by MOD_SUICIDE"), or -1.
std::int32_t plainSuicidePattern(const vor::Vocabulary& vocabulary) {
  for (std::int32_t i = vocabulary.fragPatterns; i < vocabulary.fragPatterns + vocabulary.suicidePatterns; ++i)
    if (vocabulary.list[i].ends_with("by MOD_SUICIDE")) return i;
  return -1;
}

// A Kill line that frag pattern `index` matched but whose killer is the
// victim or the world: a suicide of the victim of the type of suicide
// pattern `plain`.
bool selfOrWorldKill(const std::string& line, std::int32_t index, std::int32_t plain,
                     const vor::Vocabulary& vocabulary, FragLine& out, ParseRun& path) {
  const std::int32_t suicide = vocabulary.suiscorr[plain - vocabulary.fragPatterns];
  const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);
  std::string name = victimName(line, path.obitSuffix[index]);
  if (aliasName(name, out.who[0], path) == 0) return false;
  out.who[1] = out.who[0];
  out.suicideOf(name, suicideText);
  return true;
}

}  // namespace

std::int64_t Quake3Family::runClock() const {
  return std::int64_t{clock_.timeOffset} + clock_.lastTime;
}

void Quake3Family::serverTime(const std::string& line, std::size_t marker) {
  const std::string_view after = std::string_view(line).substr(marker + misc(kServerTime).size());
  if (const auto stamp = serverTimeStamp(after)) serverZero_ = *stamp - runClock();
}

// The game's ServerTime date, or else the log file's date, plus the run's
// clock.
void Quake3Family::dateColumn(std::string& column, ParseRun& path) {
  if (serverZero_) {
    column = calendarDateTime(*serverZero_ + runClock());
  } else {
    calcCurrentQ3ALogTime(column, path.logDate, clock_);
  }
}

FragLine* Quake3Family::killLine(const std::string& line, std::size_t kill, ParseRun& path) {
  FragLine& out = newFragLine();
  std::string text = line.substr(kill);
  removeq1ColorNamesKeepUtf8(text);
  removeq3aColorNames(text);
  dateColumn(out.meta[vor::kColDate], path);
  std::string read = text;
  asWorldKill(read);

  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  const std::int32_t patterns = patternCount(vocabulary);
  if (!scanner_.builtFor(path.gameMode, patterns)) scanner_.build(path, patterns);
  const std::int32_t index = acceptedPattern(read, scanner_, vocabulary, patterns);
  if (index < 0) {
    Print("Fragline not recognized: %s\n", text.c_str());
    unknownMeans_.note(text);
    return nullptr;
  }
  // The players are clients of the current game (the world is nobody).
  long killerNo = 0;
  long victimNo = 0;
  if (killNumbers(read, killerNo, victimNo)) {
    const IdentityBook& book = path.identities;
    if (victimNo >= 0 && victimNo < kWorld)
      out.who[0].setConnection(path.mapCount, book.connectionOf(path.mapCount, static_cast<std::int32_t>(victimNo)));
    if (killerNo >= 0 && killerNo < kWorld)
      out.who[1].setConnection(path.mapCount, book.connectionOf(path.mapCount, static_cast<std::int32_t>(killerNo)));
  }
  if (index < vocabulary.fragPatterns) {
    // A kill by the victim himself, or by the world, is no frag whatever
    // the weapon: the victim's death, of the mode's plain suicide type.
    long killer = 0;
    long victim = 0;
    const std::int32_t plain = plainSuicidePattern(vocabulary);
    if (plain >= 0 && killNumbers(read, killer, victim) && (killer == victim || killer == kWorld))
      return selfOrWorldKill(read, index, plain, vocabulary, out, path) ? &out : nullptr;
  }
  return q3a_doMetaLine(read, index, out, path) ? &out : nullptr;
}

std::int32_t ripOutTimeInSeconds(const std::string& line) {
  if (line.empty()) return -1;
  const std::size_t colon = line.find(':');
  const char* clock = line.c_str();
  long minutes = 0;
  long seconds = 0;
  // The clock is "m:ss": minutes, the colon and two digits of seconds (a
  // tenth after them is left unread); or seconds and a tenth ("35.3").
  bool ok = colon != std::string::npos && colon + 3 < line.size() && readNumber(clock, minutes) &&
            clock == line.c_str() + colon;
  if (ok) {
    const std::string secondsText = line.substr(colon + 1, 2);
    const char* at = secondsText.c_str();
    ok = readNumber(at, seconds);
  } else if (const std::int32_t tenths = secondsWithTenths(line); tenths >= 0) {
    return tenths;
  }
  if (!ok) {
    Print("Warning: The Line contains no ':' for 'ripOutTimeInSeconds'... ignoring it...\n <%s>\n",
          line.c_str());
    return -1;
  }
  // Minutes beyond any clock are held at the 32-bit range before they are
  // multiplied, so the product cannot run over.
  const long long total =
      static_cast<long long>(std::clamp<long>(minutes, INT32_MIN, INT32_MAX)) * 60 + seconds;
  return static_cast<std::int32_t>(std::clamp<long long>(total, INT32_MIN, INT32_MAX));
}

void Quake3Family::prepareFile(ParseRun& path) {
  SnipObituaries(path);
  // The game mode's patterns, the same for every file: built once per run.
  const std::int32_t patterns = patternCount(vor::vocabulary(path.gameMode));
  if (!scanner_.builtFor(path.gameMode, patterns)) scanner_.build(path, patterns);
  unknownMeans_.clear();
}

void Quake3Family::finishFile(ParseRun&) {
  if (const std::string report = unknownMeans_.reportLine(); !report.empty()) Print("%s", report.c_str());
  unknownMeans_.clear();
}

bool Quake3Family::prepareLine(std::string& line, ParseRun&) {
  blankTabsAndCutLineEnd(line);
  return true;
}

FragLine* Quake3Family::ripLogline(std::string& line, ParseRun& path) {
  const std::int32_t t = ripOutTimeInSeconds(line);
  if (t >= 0) {
    // A clock back at 0:00 starts a new game: bank the time reached so far.
    // The banked time stops at the largest clock rather than running over.
    if (t == 0 && clock_.lastTime > 0)
      clock_.timeOffset = static_cast<std::int32_t>(
          std::min<std::int64_t>(std::int64_t{clock_.timeOffset} + clock_.lastTime, INT32_MAX));
    clock_.lastTime = t;

    std::size_t at = 0;
    switch (kindOfLine(line, at)) {
      case LineKind::gameStart:
        initGame(line, path);
        serverZero_.reset();  // a new game: dated from the file until its ServerTime line
        break;
      case LineKind::serverTime:
        serverTime(line, at);
        break;
      case LineKind::kill:
        return killLine(line, at, path);
      case LineKind::userinfo:
        userinfoLine(line, at, path);
        break;
      case LineKind::connect: {
        const char* text = line.c_str() + at + kConnect.size();
        long client = 0;
        if (readNumber(text, client) && client >= 0 && client < kWorld)
          path.identities.noteConnect(path.mapCount, static_cast<std::int32_t>(client));
        break;
      }
      case LineKind::other:
        break;
    }
  }
  return nullptr;
}

bool q3a_doMetaLine(const std::string& line, std::int32_t index, FragLine& out, ParseRun& path) {
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  if (index < 0) return false;
  if (index < vocabulary.fragPatterns) return fragLine(line, index, vocabulary, out, path);
  if (index < vocabulary.fragPatterns + vocabulary.suicidePatterns)
    return suicideLine(line, index, vocabulary, out, path);
  return false;
}

}  // namespace vorprep

namespace vorprep {

std::unique_ptr<LogFamily> Quake3Family::clone() const {
  auto copy = std::make_unique<Quake3Family>(*this);
  copy->unknownMeans_.clear();
  return copy;
}

bool Quake3Family::sameState(const LogFamily& other) const {
  const auto* copy = dynamic_cast<const Quake3Family*>(&other);
  return copy != nullptr && clock_.timeOffset == copy->clock_.timeOffset &&
         clock_.lastTime == copy->clock_.lastTime && serverZero_ == copy->serverZero_;
}

void Quake3Family::addReports(const LogFamily& earlier) {
  if (const auto* before = dynamic_cast<const Quake3Family*>(&earlier)) unknownMeans_.add(before->unknownMeans_);
}

Quake3Family::DateLine Quake3Family::lastDateLine(std::string_view lines, std::string& slow, ParseRun& path) {
  // Candidates are the lines that hold a marker without its blanks (a tab
  // is a blank once the line is prepared), latest first; the prepared line
  // decides. A game start is searched for first, so that the search for
  // ServerTime lines, rare in most logs, goes back no further than it.
  const auto core = [](std::string_view marker) {
    const std::size_t from = marker.find_first_not_of(' ');
    return marker.substr(from, marker.find_last_not_of(' ') + 1 - from);
  };
  const std::string_view gameMarker = core(misc(kInitGame));
  const std::string_view dateMarker = core(misc(kServerTime));
  const auto lineStartOf = [&](std::size_t at) {
    const std::size_t lf = lines.rfind('\n', at);
    return lf == std::string_view::npos ? 0 : lf + 1;
  };
  std::size_t limit = lines.size();  // candidates begin before it
  std::size_t game = findLastText(lines, gameMarker);
  while (limit > 0) {
    if (game != std::string_view::npos && game >= limit) game = findLastText(lines.substr(0, limit), gameMarker);
    const std::size_t from = game == std::string_view::npos ? 0 : lineStartOf(game);
    std::size_t at = findLastText(lines.substr(from, limit - from), dateMarker);
    at = at == std::string_view::npos ? game : from + at;
    if (at == std::string_view::npos) break;
    const std::size_t begin = lineStartOf(at);
    const std::size_t lf = lines.find('\n', at);
    slow.assign(lines.substr(begin, lf == std::string_view::npos ? std::string_view::npos : lf + 1 - begin));
    if (prepareLine(slow, path) && ripOutTimeInSeconds(slow) >= 0) {
      std::size_t marker = 0;
      const LineKind kind = kindOfLine(slow, marker);
      if (kind == LineKind::gameStart) return {begin, kGameStarted, 0};
      if (kind == LineKind::serverTime) {
        const auto stamp = serverTimeStamp(std::string_view(slow).substr(marker + misc(kServerTime).size()));
        if (stamp) return {begin, kGameDated, *stamp};
      }
    }
    limit = begin;
  }
  return {std::string_view::npos, kNoDateEvent, 0};
}

void Quake3Family::digestLines(std::string_view lines, RunCarry& digest, ParseRun& path) {
  // The clock steps of ripLogline, line by line, read no further than the
  // clock where it stands the plain way; and the last game start or
  // ServerTime line, found from the end, since a later one overrides what
  // an earlier one did to the game's date.
  std::string slow;
  const DateLine dateLine = lastDateLine(lines, slow, path);
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t lf = lines.find('\n', start);
    const std::size_t end = lf == std::string_view::npos ? lines.size() : lf + 1;
    const std::string_view line = lines.substr(start, end - start);
    const bool dating = start == dateLine.begin;
    start = end;
    std::int32_t t = plainClock(line);
    if (t == kNotPlain) {
      slow.assign(line);
      if (!prepareLine(slow, path)) continue;
      t = ripOutTimeInSeconds(slow);
    }
    if (t < 0) continue;
    if (digest[kHasClock] == 0) {
      digest[kHasClock] = 1;
      digest[kFirstAtZero] = t == 0 ? 1 : 0;
    } else if (t == 0 && digest[kLastClock] > 0) {
      digest[kBanked] += digest[kLastClock];
    }
    digest[kLastClock] = t;
    if (!dating) continue;
    digest[kDateEvent] = dateLine.event;
    digest[kStampLessClock] = dateLine.event == kGameDated ? dateLine.stamp - t : 0;
    digest[kBankedBefore] = dateLine.event == kGameDated ? digest[kBanked] : 0;
  }
}

LogFamily::RunCarry Quake3Family::carryNow() const {
  return {clock_.timeOffset, clock_.lastTime, serverZero_ ? 1 : 0, serverZero_.value_or(0)};
}

LogFamily::RunCarry Quake3Family::carryThrough(const RunCarry& start, const RunCarry& digest) const {
  if (digest[kHasClock] == 0) return start;
  // Every banking adds a positive time and stops at the largest clock, so
  // the bank is the sum, stopped there once.
  std::int64_t bank = start[kBank];
  if (digest[kFirstAtZero] != 0 && start[kLast] > 0) bank += start[kLast];
  RunCarry carry{std::min<std::int64_t>(bank + digest[kBanked], INT32_MAX), digest[kLastClock], start[kDated],
                 start[kZero]};
  if (digest[kDateEvent] == kGameStarted) {
    carry[kDated] = 0;
    carry[kZero] = 0;
  } else if (digest[kDateEvent] == kGameDated) {
    // The stamp less the run clock of its line, as serverTime takes it.
    carry[kDated] = 1;
    carry[kZero] = digest[kStampLessClock] - std::min<std::int64_t>(bank + digest[kBankedBefore], INT32_MAX);
  }
  return carry;
}

void Quake3Family::takeCarry(const RunCarry& carry) {
  clock_.timeOffset = static_cast<std::int32_t>(carry[kBank]);
  clock_.lastTime = static_cast<std::int32_t>(carry[kLast]);
  serverZero_.reset();
  if (carry[kDated] != 0) serverZero_ = carry[kZero];
}

}  // namespace vorprep
