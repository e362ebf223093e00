// The per-mode traits of the Half-Life family and the name cleaning they share.
#include "preparser/halflife_modes.h"

#include "common/game_catalogue.h"
#include "common/text.h"
#include "preparser/halflife_parser.h"
#include "preparser/text_cleanup.h"

namespace vorprep {

namespace {

// The long keyword set; a mode uses its first n entries.
constexpr std::string_view kLongSet[] = {kLogStarted, kLoadingMap, kChangedRole, kChangedName,
                                         kServerSay};
// The short keyword set.
constexpr std::string_view kShortSet[] = {kLogStarted, kLoadingMap};

constexpr std::span<const std::string_view> longSet(std::size_t n) {
  return std::span<const std::string_view>(kLongSet).first(n);
}

// Whether a mode's obituary suffixes are also tried with their last word quoted.
enum Suffix : bool { kPlainSuffix = false, kQuotedSuffix = true };

constexpr HalfLifeMode longMode(std::int32_t mode, std::size_t keywords, std::int32_t tags,
                                bool suicideBracket, Suffix suffix) {
  HalfLifeMode row{mode, longSet(keywords), false, tags, true, suicideBracket};
  row.quotedSuffix = suffix;
  return row;
}

constexpr HalfLifeMode shortMode(std::int32_t mode, Suffix suffix) {
  HalfLifeMode row{mode, kShortSet, true, 1, false, false};
  row.quotedSuffix = suffix;
  return row;
}

// Mode 45 (TFC, Azothoth edition): roles are classes.
constexpr HalfLifeMode tfcAzothoth() {
  HalfLifeMode row = longMode(vor::kModeTfcAzothoth, 4, 3, true, kQuotedSuffix);
  row.tracksRoles = true;
  row.roleIsClass = true;
  row.teamKillEvent = kTeamKillEventTfa;
  return row;
}

// Mode 47 (Counter-Strike, Enhanced): roles are teams; team results and
// chat are one-player events, a two-player event line has 14 quote marks.
constexpr HalfLifeMode counterStrikeEnhanced() {
  HalfLifeMode row = longMode(vor::kModeCounterStrikeEnhanced, 5, 3, true, kPlainSuffix);
  row.tracksRoles = true;
  row.teamKillEvent = kTeamKillEventCse;
  row.targetQuote = 2;
  row.twoPlayerQuotes = 14;
  row.teamResultFirst = 40;
  row.teamResultLast = 52;
  row.chatFirst = 14;
  row.chatLast = 15;
  return row;
}

constexpr HalfLifeMode kModes[] = {
    longMode(vor::kModeHalfLife, 2, 3, false, kPlainSuffix),
    longMode(vor::kModeTeamFortressClassic, 2, 3, true, kQuotedSuffix),
    longMode(vor::kModeCounterStrike, 4, 3, false, kQuotedSuffix),
    shortMode(vor::kModeOz, kPlainSuffix),
    shortMode(vor::kModeWarInEurope, kQuotedSuffix),
    shortMode(vor::kModeOpposingForce, kQuotedSuffix),
    shortMode(vor::kModeColdIce, kQuotedSuffix),
    shortMode(vor::kModeWasteland, kQuotedSuffix),
    longMode(vor::kModeFirearms, 2, 2, false, kQuotedSuffix),
    longMode(vor::kModeFrontLineForce, 2, 3, false, kQuotedSuffix),
    longMode(vor::kModeDeathmatchClassic, 2, 3, false, kQuotedSuffix),
    longMode(vor::kModeScienceAndIndustry, 2, 3, true, kQuotedSuffix),
    longMode(vor::kModeGlobalWarfare, 2, 3, false, kQuotedSuffix),
    tfcAzothoth(),
    counterStrikeEnhanced(),
};

// The modes with roles and events are the catalogue's event modes, and each
// of them names its team-kill event.
constexpr bool RolesAgreeWithCatalogue() {
  for (const HalfLifeMode& mode : kModes) {
    if (mode.tracksRoles != vor::hasEvents(mode.gameMode)) return false;
    if (mode.tracksRoles != (mode.teamKillEvent >= 0)) return false;
  }
  return true;
}
static_assert(RolesAgreeWithCatalogue(), "role modes are the catalogue's event modes");

constexpr HalfLifeMode kNotInFamily{};

}  // namespace

const HalfLifeMode& halfLifeMode(std::int32_t gameMode) {
  for (const HalfLifeMode& mode : kModes)
    if (mode.gameMode == gameMode) return mode;
  return kNotInFamily;
}

void cleanThreeTagName(std::string& name) {
  postfixCut(name, 3);
  vor::HTMLfilter(name);
  vor::stripspaces(name);
  removepreBracket(name);
}

}  // namespace vorprep
