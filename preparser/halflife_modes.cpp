// The per-mode traits of the Half-Life family and the name cleaning they share.
#include "preparser/halflife_modes.h"

#include "common/game_catalogue.h"
#include "common/text.h"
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

constexpr HalfLifeMode longMode(std::int32_t mode, std::size_t keywords, std::int32_t tags,
                                bool suicideBracket, bool roles = false) {
  return {mode, longSet(keywords), false, tags, true, suicideBracket, roles};
}

constexpr HalfLifeMode shortMode(std::int32_t mode) {
  return {mode, kShortSet, true, 1, false, false, false};
}

constexpr HalfLifeMode kModes[] = {
    longMode(vor::kModeHalfLife, 2, 3, false),
    longMode(vor::kModeTeamFortressClassic, 2, 3, true),
    longMode(vor::kModeCounterStrike, 4, 3, false),
    shortMode(vor::kModeOz),
    shortMode(vor::kModeWarInEurope),
    shortMode(vor::kModeOpposingForce),
    shortMode(vor::kModeColdIce),
    shortMode(vor::kModeWasteland),
    longMode(vor::kModeFirearms, 2, 2, false),
    longMode(vor::kModeFrontLineForce, 2, 3, false),
    longMode(vor::kModeDeathmatchClassic, 2, 3, false),
    longMode(vor::kModeScienceAndIndustry, 2, 3, true),
    longMode(vor::kModeGlobalWarfare, 2, 3, false),
    longMode(vor::kModeTfcAzothoth, 4, 3, true, true),
    longMode(vor::kModeCounterStrikeEnhanced, 5, 3, true, true),
};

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
