// The Half-Life family's line handling: marker keywords (log start, map
// change, role and name changes), obituary patterns tried from the highest
// index down, then the event patterns of modes 45 and 47, and the write step.
#include "preparser/halflife_parser.h"

#include <algorithm>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/halflife_modes.h"
#include "preparser/halflife_names.h"
#include "preparser/obituaries.h"
#include "preparser/piece_scanner.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "preparser/text_search.h"

namespace vorprep {

namespace {

bool contains(const std::string& line, std::string_view text) { return containsText(line, text); }

// The quoted part n of the line, cleaned like a name with three tags.
std::string threeTagName(const std::string& line, std::int32_t n) {
  std::string name = hl_quotedPart(line, n, 3);
  cleanThreeTagName(name);
  return name;
}

void loadingMap(const std::string& line, std::size_t at, const HalfLifeMode& mode,
                ParseRun& path) {
  // A line longer than the keyword names the map with what follows the
  // keyword, even when that is nothing; only the bare keyword gives
  // "Unknown".
  std::string map = "Unknown";
  if (line.size() > kLoadingMap.size()) {
    map = line.substr(at + kLoadingMap.size());
    stripQuotes(map);
  }
  if (!map.empty() && map[0] >= 'a' && map[0] <= 'z') map[0] = static_cast<char>(map[0] - 'a' + 'A');
  path.mapName = std::move(map);
  if (mode.shortKeywordSet) Print("%s\n", line.c_str());
}

// Mode 45: the class named in the line becomes the player's role.
void changedRole(const std::string& line, HalfLifeRoles& roles, ParseRun& path) {
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  std::int32_t role = -1;
  for (std::size_t i = 0; i < vocabulary.role.size(); ++i) {
    if (contains(line, vocabulary.role[i])) {
      role = static_cast<std::int32_t>(i);
      break;
    }
  }
  if (role < 0) return;
  std::string player = threeTagName(line, 1);
  if (namesInAliasList(player, path.filters) == 1) hl_playerRole(player, role, roles);
}

// Mode 45: the role moves from the old name to the new one.
void changedName(const std::string& line, HalfLifeRoles& roles, ParseRun& path) {
  std::string oldName = threeTagName(line, 1);
  std::string newName = threeTagName(line, 2);
  if (namesInAliasList(oldName, path.filters) == 0 || namesInAliasList(newName, path.filters) == 0) return;
  roles.pendingName = newName;
  hl_playerRole(oldName, -2, roles);
}

// Handles a marker line; false when the line holds none of the mode's
// keywords.
bool handleKeyword(const std::string& line, const HalfLifeMode& mode, HalfLifeRoles& roles,
                   ParseRun& path) {
  for (std::string_view keyword : mode.keywords) {
    const std::size_t at = findText(line, keyword);
    if (at == std::string::npos) continue;
    const bool tfa = path.gameMode == vor::kModeTfcAzothoth;
    if (keyword == kLogStarted) {
      ++path.mapCount;
      if (tfa) {
        std::string none;
        hl_playerRole(none, -1, roles);
      }
    } else if (keyword == kLoadingMap) {
      loadingMap(line, at, mode, path);
    } else if (keyword == kChangedRole) {
      if (tfa) changedRole(line, roles, path);
    } else if (keyword == kChangedName) {
      if (tfa) changedName(line, roles, path);
    }  // "Server say ": the line is dropped
    return true;
  }
  return false;
}

// Containment tests of many pattern pieces against one line. Pieces that
// begin alike (" triggered \"...", " with \"...") mostly stand next to each
// other in a table, so the places where the last leading part stands are
// kept: a piece can only stand at one of them.
class PieceFinder {
 public:
  explicit PieceFinder(const std::string& line) : line_(line) {}

  bool contains(std::string_view piece) {
    const std::string_view lead = piece.substr(0, kLeadLength);
    if (!haveLead_ || lead != lead_) findLead(lead);
    if (leadCount_ == 0) return false;
    if (piece.size() == lead.size()) return true;
    if (leadCount_ > kKeptPlaces)  // many places: search on from the first
      return findText(line_, piece, leadAt_[0]) != std::string::npos;
    for (std::size_t k = 0; k < leadCount_; ++k)
      if (line_.compare(leadAt_[k], piece.size(), piece) == 0) return true;
    return false;
  }

 private:
  static constexpr std::size_t kLeadLength = 7;
  static constexpr std::size_t kKeptPlaces = 8;

  void findLead(std::string_view lead) {
    lead_ = lead;
    haveLead_ = true;
    leadCount_ = 0;
    for (std::size_t at = findText(line_, lead); at != std::string::npos;
         at = findText(line_, lead, at + 1)) {
      if (leadCount_ < kKeptPlaces) leadAt_[leadCount_] = at;
      if (++leadCount_ > kKeptPlaces) break;
    }
  }

  const std::string& line_;
  std::string_view lead_;
  bool haveLead_ = false;
  std::size_t leadCount_ = 0;  // kKeptPlaces + 1 means "more"
  std::size_t leadAt_[kKeptPlaces] = {};
};

std::int32_t obituaryPatterns(const ParseRun& path) {
  return std::min<std::int32_t>(vor::vocabulary(path.gameMode).patternsUsed, kMaxPatterns);
}

// What a pattern search came to: no pattern matched, one matched but made
// no meta line, or one made a meta line.
enum class Match { none, failed, made };

// Cuts a trailing " (headshot)" off the line; true when there was one.
bool cutHeadshotMark(std::string& line) {
  static constexpr std::string_view kMark = " (headshot)";
  if (!line.ends_with(kMark)) return false;
  line.resize(line.size() - kMark.size());
  return true;
}

// Tries the obituary patterns from the highest index down; the first match
// is handed to hl_doMetaLine.
Match matchObituary(std::string& line, PieceScanner& obituaryScanner, FragLine& out,
                    HalfLifeRoles& roles, ParseRun& path) {
  const std::int32_t patterns = obituaryPatterns(path);
  if (!obituaryScanner.builtFor(path.gameMode, patterns, true))
    obituaryScanner.build(path, patterns, true);
  if (!obituaryScanner.mayMatch(line)) return Match::none;
  obituaryScanner.scan(line);
  for (std::int32_t i = patterns - 1; i >= 0; --i) {
    if (!obituaryScanner.prefixFound(i)) continue;
    const bool quotedFound = obituaryScanner.quotedSuffixFound(i);
    if (!quotedFound && !obituaryScanner.suffixFound(i)) continue;
    // Counter-Strike ends the kill line of a headshot in " (headshot)":
    // the mark leaves the line (the weapon is its last word) and a frag
    // with a weapon carries it as 1 in column 8.
    const bool headshot = cutHeadshotMark(line);
    if (quotedFound) removeQuotesFromLastWord(line);
    if (!hl_doMetaLine(line, i, out, roles, path)) return Match::failed;
    if (headshot && !out.meta[vor::kColFragWeapon].empty()) out.meta[vor::kColFragWeaponAlt].assign(1, '1');
    return Match::made;
  }
  return Match::none;
}

// Modes 45 and 47: the first event pattern (from index 0) whose two pieces
// the line holds is handed to hl_doEventMetaLine.
Match matchEvent(const std::string& line, FragLine& out, HalfLifeRoles& roles, ParseRun& path) {
  const std::size_t patterns =
      std::min<std::size_t>(vor::vocabulary(path.gameMode).evlist.size(), kMaxPatterns);
  PieceFinder prefixes(line);
  PieceFinder suffixes(line);
  for (std::size_t i = 0; i < patterns; ++i) {
    if (prefixes.contains(path.eventPrefix[i]) && suffixes.contains(path.eventSuffix[i])) {
      return hl_doEventMetaLine(line, static_cast<std::int32_t>(i), out, roles, path)
                 ? Match::made
                 : Match::failed;
    }
  }
  return Match::none;
}

}  // namespace

bool HalfLifeFamily::prepareLine(std::string& line, ParseRun&) {
  for (const char stop : {'\n', '\r'}) {
    const std::size_t end = line.find(stop);
    if (end != std::string::npos) line.resize(end);
  }
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', tab + 1))
    line[tab] = ' ';
  return true;
}

void HalfLifeFamily::prepareFile(ParseRun& path) {
  SnipObituaries(path);
  SnipEventObits(path);
  // The patterns are the game mode's, the same for every file of the run:
  // the scanner is built once.
  if (!obituaryScanner_.builtFor(path.gameMode, obituaryPatterns(path), true))
    obituaryScanner_.build(path, obituaryPatterns(path), true);
  unknownWeapons_.clear();
  tracksRoleTable_ = path.gameMode == vor::kModeTfcAzothoth;
}

std::unique_ptr<LogFamily> HalfLifeFamily::clone() const {
  auto copy = std::make_unique<HalfLifeFamily>(*this);
  copy->unknownWeapons_.clear();
  return copy;
}

bool HalfLifeFamily::sameState(const LogFamily& other) const {
  const auto* copy = dynamic_cast<const HalfLifeFamily*>(&other);
  if (copy == nullptr) return false;
  const HalfLifeRoles& a = roles_;
  const HalfLifeRoles& b = copy->roles_;
  if (a.playeridCount != b.playeridCount || a.pendingName != b.pendingName) return false;
  for (std::int32_t i = 0; i < a.playeridCount; ++i)
    if (a.playerName[i] != b.playerName[i] || a.playerInfo[i] != b.playerInfo[i]) return false;
  return true;
}

void HalfLifeFamily::addReports(const LogFamily& earlier) {
  if (const auto* before = dynamic_cast<const HalfLifeFamily*>(&earlier)) unknownWeapons_.add(before->unknownWeapons_);
}

std::size_t HalfLifeFamily::warmUpBytes() const { return tracksRoleTable_ ? std::size_t{1} << 20 : 0; }

std::size_t HalfLifeFamily::warmUpFrom(std::string_view leadIn) const {
  const std::size_t start = findLastText(leadIn, kLogStarted);
  if (start == std::string_view::npos) return leadIn.size();
  const std::size_t lineStart = leadIn.rfind('\n', start);
  return lineStart == std::string_view::npos ? 0 : lineStart + 1;
}

FragLine* HalfLifeFamily::ripLogline(std::string& line, ParseRun& path) {
  const HalfLifeMode& mode = halfLifeMode(path.gameMode);
  if (handleKeyword(line, mode, roles_, path)) return nullptr;
  FragLine& out = newFragLine();
  const Match frag = matchObituary(line, obituaryScanner_, out, roles_, path);
  if (!mode.tracksRoles) {
    // A kill or suicide that no pattern knows is counted by its weapon text.
    if (frag == Match::none) unknownWeapons_.note(line);
    return frag == Match::made ? &out : nullptr;
  }
  // With events, a frag or suicide that is not written (failed, or banned)
  // leaves the line to the event patterns; the ban filter is applied here
  // to decide that. The event keeps the fields the frag left behind.
  if (frag == Match::made && passesBanFilter(out, path)) return &out;
  const Match event = matchEvent(line, out, roles_, path);
  if (frag == Match::none && event == Match::none) unknownWeapons_.note(line);
  return event == Match::made ? &out : nullptr;
}

void HalfLifeFamily::finishFile(ParseRun&) {
  if (!unknownWeapons_.empty()) Print("%s", unknownWeapons_.reportLine().c_str());
}

}  // namespace vorprep
