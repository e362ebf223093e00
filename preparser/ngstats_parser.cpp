// The ngStats family's record handling: the record kind from the mode's ten
// keywords, player numbers learnt at connect time (alias and ban applied
// there), kills, head shots and suicides by number, and the time stamp of
// each record added to the log's start time.
#include "preparser/ngstats_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/output_names.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "preparser/text_search.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

// Record kinds, by their keyword's index in the mode's `_item` table.
enum RecordKind : int {
  kNoRecord = -1,
  kStartTime = 0,
  kMapName = 1,
  kMapTitle = 2,
  kConnect = 3,
  kLogVersion = 4,
  kKill = 5,  // also takes "teamkill" records, whose field 1 contains "kill"
  kTeamKill = 6,
  kHeadShot = 7,
  kSuicide = 8,
  kGameEnd = 9,
};

constexpr int kKeywords = 10;
constexpr int kFirstFieldKeyword = kKill;  // keywords from here on are looked for in field 1

// Fields 0..11 of a record; a field the line does not have reads as empty.
// Fields after the twelfth are not kept (no record kind uses them).
class Fields {
 public:
  explicit Fields(std::string_view line) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      const std::size_t tab = line.find('\t', start);
      fields_[k] = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
  }
  std::string_view operator[](std::size_t k) const {
    return k < fields_.size() ? fields_[k] : std::string_view();
  }

 private:
  std::array<std::string_view, 12> fields_{};
};

RecordKind recordKind(std::string_view line, const Fields& fields, vor::Texts keywords) {
  const int count = std::min<int>(kKeywords, static_cast<int>(keywords.size()));
  for (int i = 0; i < count; ++i) {
    const std::string_view where = i < kFirstFieldKeyword ? line : fields[1];
    if (containsText(where, keywords[i])) return static_cast<RecordKind>(i);
  }
  return kNoRecord;
}

// The number at the start of a field, read like atol: leading white space,
// a sign, then digits up to the first other character (none: 0). Kept
// within the 32-bit range, which already lies far outside any player number.
std::int32_t numberOf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) {
      value = std::numeric_limits<std::int32_t>::max() + std::int64_t{1};
      break;
    }
  }
  if (negative) value = -value;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool isTrackedNumber(std::int32_t number) { return number >= 0 && number < kMaxTrackedPlayers; }

// Thrown by a copy parsing a piece when a record needs a player the copy
// does not know; the piece is then parsed again in order.
class UnknownPlayer : public std::runtime_error {
 public:
  UnknownPlayer() : std::runtime_error("ngStats player not known in this piece") {}
};

// The player of a kill, head shot or suicide record. A number outside the
// tracked range means a corrupt record: the run ends (exit status 1), with
// `errorTag` naming the record kind in the message. A banned player makes
// the line unwritable and counts as a banned line; false then. Otherwise
// `column` gets the player's name and the result is true.
bool takePlayer(std::string_view field, int errorTag, std::string& column,
                const NgStatsPlayers& players, ParseRun& path) {
  const std::int32_t number = numberOf(field);
  if (!isTrackedNumber(number)) {
    Print("UT-Name-Err(%d): Player number frag %ld>%ld error.\n", errorTag,
          static_cast<long>(number), static_cast<long>(kMaxTrackedPlayers));
    EndRun(1);
  }
  // Without a ban list no mark is ever set: every mark is known.
  if (players.banKnown[number] == 0 && path.filters.banCount > 0) throw UnknownPlayer();
  if (players.utBannedId[number] == 1) {
    ++path.filters.bannedLines;
    return false;
  }
  if (players.nameKnown[number] == 0) throw UnknownPlayer();
  column = players.playerName[number];
  return true;
}

// Number of weapons a kill may name: every `_weap` entry but the final
// "None" (the one before it is "Head Shot").
std::int32_t killWeapons(const vor::Vocabulary& v) {
  return static_cast<std::int32_t>(v.weap.size()) - 1;
}

void startTime(const Fields& fields, ParseRun& path) {
  ++path.mapCount;
  // year.month.day.hour.minute.second, each followed by a dot; the parts
  // read stop at the first that is missing, the rest keep their values.
  std::string_view text = fields[3];
  for (std::int32_t& part : path.logDate) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t digits = i;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    std::size_t end = digits;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == digits) return;
    part = numberOf(text.substr(0, end));
    if (end >= text.size() || text[end] != '.') return;
    text.remove_prefix(end + 1);
  }
}

void connect(std::string_view line, const Fields& fields, NgStatsPlayers& players,
             ParseRun& path) {
  const std::int32_t number = numberOf(fields[4]);
  if (!isTrackedNumber(number)) {
    Print("UT-Name-Err: Player number in ngStats (%ld>%ld)! Please report this line on the Vorstats issue tracker.\n",
          static_cast<long>(number), static_cast<long>(kMaxTrackedPlayers));
    Print("             <%.*s>\n", static_cast<int>(line.size()), line.data());
    return;
  }
  std::string name(fields[3]);
  if (namesInAliasList(name, path.filters) == 0) return;
  // A connect record is no frag line: its ban counts only as a hit.
  if (!passesBanList(name, "", path.filters, /*fragLine=*/false)) {
    players.utBannedId[number] = 1;
    players.banKnown[number] = 1;
  }
  players.playerName[number] = std::move(name);
  players.nameKnown[number] = 1;
}

void logVersion(const Fields& fields) {
  const std::string_view version = fields[3];
  if (containsText(version, "1.2")) return;
  Print("UT-Version-Err: ngStats Log Version %.*s has changed, was 1.2!\n",
        static_cast<int>(version.size()), version.data());
  Print("                Might cause problems... please report the version on the Vorstats issue tracker.\n");
}

// The weapon column of a kill: the first of the kill weapons whose name the
// field equals. An unknown weapon keeps the line from being written (false).
bool killWeapon(std::string_view field, const vor::Vocabulary& v, std::string& column,
                ParseRun& path) {
  const std::int32_t weapons = killWeapons(v);
  for (std::int32_t e = 0; e < weapons; ++e) {
    if (field == v.weap[e]) {
      column = vocabularyText(e, v.weap, path.weaponSeen, path);
      return true;
    }
  }
  Print("UT-Weap-Err: Unrecognised Weapon <%.*s>! Please report the weapon on the Vorstats issue tracker.\n", static_cast<int>(field.size()),
        field.data());
  return false;
}

// Killer, then victim; a banned killer leaves the victim's number unread.
// True when neither is banned.
bool takeBothPlayers(std::string_view killer, std::string_view victim, int errorTag,
                     vor::MetaLine& meta, const NgStatsPlayers& players, ParseRun& path) {
  return takePlayer(killer, errorTag, meta[vor::kColKiller], players, path) &&
         takePlayer(victim, errorTag, meta[vor::kColVictim], players, path);
}

// True when the record makes a meta line.
bool killRecord(const Fields& fields, const vor::Vocabulary& v, vor::MetaLine& meta,
                const NgStatsPlayers& players, ParseRun& path) {
  const std::string_view none = v.weap[killWeapons(v)];
  if (containsText(fields[3], none) || containsText(fields[5], none)) return false;
  bool ready = takeBothPlayers(fields[2], fields[4], 2, meta, players, path);
  ready = killWeapon(fields[3], v, meta[vor::kColFragWeapon], path) && ready;
  ready = killWeapon(fields[5], v, meta[vor::kColVictimWeapon], path) && ready;
  return ready;
}

// A head shot is a second frag line for the same frag, with "Head Shot" as
// the weapon of both players.
bool headShot(const Fields& fields, const vor::Vocabulary& v, vor::MetaLine& meta,
              const NgStatsPlayers& players, ParseRun& path) {
  const bool ready = takeBothPlayers(fields[2], fields[3], 3, meta, players, path);
  const std::int32_t headShotWeapon = killWeapons(v) - 1;
  meta[vor::kColVictimWeapon] = vocabularyText(headShotWeapon, v.weap, path.weaponSeen, path);
  meta[vor::kColFragWeapon] = meta[vor::kColVictimWeapon];
  return ready;
}

bool suicide(std::string_view line, const Fields& fields, const vor::Vocabulary& v,
             vor::MetaLine& meta, const NgStatsPlayers& players, ParseRun& path) {
  if (!takePlayer(fields[2], 4, meta[vor::kColVictim], players, path)) return false;
  meta[vor::kColKiller] = meta[vor::kColVictim];

  std::int32_t index = 0;
  if (containsText(fields[5], "Self")) {
    // Killed himself with a weapon; a weapon not listed gives index 0.
    for (std::size_t d = 0; d < v.suiweaps.size(); ++d) {
      if (containsText(fields[3], v.suiweaps[d])) {
        index = v.suiweapcorr[d];
        break;
      }
    }
  } else {
    std::size_t i = 0;
    while (i < v.envi.size() && !containsText(fields[4], v.envi[i])) ++i;
    if (i == v.envi.size()) {
      Print("Unreal-Enviro-Err: Unrecognised suicide <%.*s>!\n Please report this line on the Vorstats issue tracker: <%.*s>\n",
            static_cast<int>(fields[4].size()), fields[4].data(), static_cast<int>(line.size()),
            line.data());
      return false;
    }
    index = v.envicorr[i];
  }
  meta[vor::kColSuicide] = vocabularyText(index, v.suis, path.damageSeen, path);
  return true;
}

}  // namespace

void NgStatsFamily::prepareFile(ParseRun& path) {
  const vor::Vocabulary& v = vor::vocabulary(path.gameMode);
  if (!v.item.empty()) startRecord_.assign(v.item[kStartTime]);
  dated_ = false;
  lineOneIsFiles_ = true;
  if (path.logDate[0] <= 0) return;  // no file date was read
  path.logDate[0] += 1900;
  path.logDate[1] += 1;
}

std::unique_ptr<LogFamily> NgStatsFamily::clone() const { return std::make_unique<NgStatsFamily>(*this); }

void NgStatsFamily::startPiece(ParseRun& run, bool atFileStart, bool atRunStart) {
  // The copy comes from a family prepared at the run start; the piece's
  // file date is set in `run` as the driver leaves it.
  prepareFile(run);
  lineOneIsFiles_ = atFileStart;
  if (atRunStart) return;
  players_.nameKnown.fill(0);
  players_.banKnown.fill(0);
}

bool NgStatsFamily::sameState(const LogFamily& other) const {
  const auto* copy = dynamic_cast<const NgStatsFamily*>(&other);
  if (copy == nullptr || copy->dated_ != dated_ || (dated_ && copy->date_ != date_)) return false;
  // time_ only saves work: it makes the same text from any start.
  const NgStatsPlayers& guess = copy->players_;
  for (std::size_t n = 0; n < guess.playerName.size(); ++n) {
    if (guess.nameKnown[n] != 0 &&
        (players_.nameKnown[n] == 0 || guess.playerName[n] != players_.playerName[n]))
      return false;
    if (guess.banKnown[n] != 0 &&
        (players_.banKnown[n] == 0 || guess.utBannedId[n] != players_.utBannedId[n]))
      return false;
  }
  return true;
}

void NgStatsFamily::addReports(const LogFamily& earlier) {
  const auto* before = dynamic_cast<const NgStatsFamily*>(&earlier);
  if (before == nullptr) return;
  const NgStatsPlayers& known = before->players_;
  for (std::size_t n = 0; n < players_.playerName.size(); ++n) {
    if (players_.nameKnown[n] == 0 && known.nameKnown[n] != 0) {
      players_.playerName[n] = known.playerName[n];
      players_.nameKnown[n] = 1;
    }
    if (players_.banKnown[n] == 0 && known.banKnown[n] != 0) {
      players_.utBannedId[n] = known.utBannedId[n];
      players_.banKnown[n] = 1;
    }
  }
}

// About three games of a busy server; real logs mostly hold one game each.
// Even, so that a lead-in of 16-bit text begins on a character.
std::size_t NgStatsFamily::warmUpBytes() const { return std::size_t{512} * 1024; }

std::size_t NgStatsFamily::warmUpFrom(std::string_view leadIn) const {
  if (startRecord_.empty()) return leadIn.size();
  const std::size_t at = findLastText(leadIn, startRecord_);
  if (at == std::string_view::npos) return leadIn.size();
  const std::size_t lineStart = leadIn.rfind('\n', at);
  return lineStart == std::string_view::npos ? 0 : lineStart + 1;
}

void NgStatsFamily::decodeInput(std::string& bytes) { RipOutTheZeroBytes(bytes); }

bool NgStatsFamily::prepareLine(std::string& line, ParseRun& path) {
  // A 16-bit byte-order mark survives the narrowing as two bytes in front
  // of the first record's time stamp.
  if (path.logLineNo == 1 && lineOneIsFiles_ && line.size() >= 2 &&
      (line.compare(0, 2, "\xFF\xFE") == 0 || line.compare(0, 2, "\xFE\xFF") == 0))
    line.erase(0, 2);
  cutLineEnd(line);
  return true;
}

bool NgStatsFamily::ut_doMetaLine(const std::string& line, vor::MetaLine& meta, ParseRun& path) {
  const vor::Vocabulary& v = vor::vocabulary(path.gameMode);
  // The start time is the family's own (a piece's copy carries it); the
  // first record of a file takes the date the driver left.
  if (dated_) {
    path.logDate = date_;
  } else {
    date_ = path.logDate;
    dated_ = true;
  }
  const Fields fields(line);
  const RecordKind kind = recordKind(line, fields, v.item);
  bool ready = false;
  recordPlayers_ = {-1, -1};
  switch (kind) {
    case kNoRecord:
      // "player IsABot <number> True": that player of this game is a bot.
      if (fields[1] == "player" && fields[2] == "IsABot" && fields[4].starts_with("True")) {
        const std::int32_t number = numberOf(fields[3]);
        if (isTrackedNumber(number)) path.identities.noteClient(path.mapCount, number, {}, true);
      }
      return false;
    case kStartTime:
      startTime(fields, path);
      break;
    case kMapTitle:
      path.mapName.assign(fields[3]);
      break;
    case kConnect:
      connect(line, fields, players_, path);
      break;
    case kLogVersion:
      logVersion(fields);
      break;
    case kKill:
    case kTeamKill:
      ready = killRecord(fields, v, meta, players_, path);
      recordPlayers_ = {numberOf(fields[4]), numberOf(fields[2])};
      break;
    case kHeadShot:
      ready = headShot(fields, v, meta, players_, path);
      recordPlayers_ = {numberOf(fields[3]), numberOf(fields[2])};
      break;
    case kSuicide:
      ready = suicide(line, fields, v, meta, players_, path);
      recordPlayers_ = {numberOf(fields[2]), numberOf(fields[2])};
      break;
    case kMapName:
    case kGameEnd:
      break;
  }
  if (path.logDate[0] > 0) {
    std::string time(fields[0]);
    meta[vor::kColDate] = calcCurrentLogTime(time, path.logDate, time_);
  }
  date_ = path.logDate;
  return ready;
}

FragLine* NgStatsFamily::ripLogline(std::string& line, ParseRun& path) {
  FragLine& out = newFragLine();
  if (!ut_doMetaLine(line, out.meta, path)) return nullptr;
  // The players are the numbered players of this game; whether one is a
  // bot is known from his IsABot record when the run ends.
  for (int column = 0; column < 2; ++column)
    if (isTrackedNumber(recordPlayers_[static_cast<std::size_t>(column)]))
      out.who[static_cast<std::size_t>(column)].setConnection(path.mapCount, recordPlayers_[static_cast<std::size_t>(column)]);
  // Names are kept unfiltered in playerName; only the meta line is filtered.
  vor::HTMLfilter(out.meta[vor::kColVictim]);
  vor::HTMLfilter(out.meta[vor::kColKiller]);
  return &out;
}

}  // namespace vorprep
