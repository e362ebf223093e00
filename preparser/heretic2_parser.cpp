// The Heretic II family's line handling: the message number, map changes,
// the alternate-mode numbers, the two names around " and ", and the message
// number looked up in the vocabulary's pairs.
#include "preparser/heretic2_parser.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

constexpr std::int32_t kHeretic2Mode = vor::kModeHeretic2;
constexpr std::string_view kObituaryMarker = "Client Obituary #";
constexpr std::int32_t kFragPairs = 61;  // pairs 0..60 are frags, the rest suicides
// Alternate-mode message numbers stand this far above the plain ones.
constexpr std::int32_t kFirstAlternate = 184;
constexpr std::int32_t kLastAlternate = 216;
constexpr std::int32_t kAlternateOffset = 36;

// Where the obituary text begins: after "Client Obituary #", the number, a
// colon and a blank.
std::size_t textStart(std::int32_t number) {
  if (number < 10) return 20;
  if (number < 100) return 21;
  return 22;
}

// The pair of message `number` (first in table order), or -1.
std::int32_t pairOf(std::int32_t number, const vor::Vocabulary& vocabulary) {
  const auto& pairs = vocabulary.hr2List;
  const auto found = std::find_if(pairs.begin(), pairs.end(), [number](const vor::MessagePair& p) {
    return p.message == number;
  });
  return found == pairs.end() ? -1 : static_cast<std::int32_t>(found - pairs.begin());
}

std::string& cleanName(std::string& name) {
  vor::HTMLfilter(name);
  vor::stripspaces(name);
  return name;
}

}  // namespace

bool Heretic2Family::prepareLine(std::string& line, ParseRun&) {
  std::replace(line.begin(), line.end(), '\t', ' ');
  ripStringfromEOL(line, "");
  return line.find(kObituaryMarker) != std::string::npos;
}

bool hr2_doMetaLine(const std::string& line, FragLine& out, ParseRun& path) {
  const vor::Vocabulary& vocabulary = vor::vocabulary(kHeretic2Mode);
  // A line that does not begin with the marker reads as message 0.
  long read = 0;
  std::sscanf(line.c_str(), "Client Obituary #%ld", &read);
  std::int32_t number = static_cast<std::int32_t>(read);
  const auto& mapChanges = vocabulary.hr2Misc;
  if (std::find(mapChanges.begin(), mapChanges.end(), number) != mapChanges.end()) {
    ++path.mapCount;
    return false;
  }

  const std::size_t start = std::min(textStart(number), line.size());
  const std::string_view text = std::string_view(line).substr(start);
  // (assign: GCC 12 at -O3 gives a false -Wrestrict warning for a
  // one-character literal assigned here)
  if (number >= kFirstAlternate && number <= kLastAlternate) {
    out.meta[vor::kColFragWeaponAlt].assign(1, '1');
    number -= kAlternateOffset;
  } else {
    out.meta[vor::kColFragWeaponAlt].assign(1, '0');
  }

  const std::size_t joint = text.find(" and ");
  if (joint == std::string_view::npos) return false;
  std::string first(text.substr(0, joint));
  std::string second(text.substr(joint + 5));
  cleanName(first);
  cleanName(second);
  if (namesInAliasList(first, path.filters) == 0 || namesInAliasList(second, path.filters) == 0) return false;
  if (!passesBanList(first, second, path.filters)) return false;

  const std::int32_t pair = pairOf(number, vocabulary);
  if (pair < 0) return false;  // an unlisted message: no frag
  const std::int32_t index = vocabulary.hr2List[pair].index;
  if (pair < kFragPairs) {
    out.meta[vor::kColVictim] = first;
    out.meta[vor::kColKiller] = second;
    out.meta[vor::kColFragWeapon] = vocabularyText(index, vocabulary.weap, path.weaponSeen, path);
  } else {
    out.meta[vor::kColVictim] = first;
    out.meta[vor::kColKiller] = first;
    out.meta[vor::kColSuicide] = vocabularyText(index, vocabulary.suis, path.damageSeen, path);
  }
  return true;
}

}  // namespace vorprep
