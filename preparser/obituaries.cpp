// Splitting of obituary and event patterns at their first "@".
#include "preparser/obituaries.h"

#include <algorithm>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/vocabulary.h"
#include "preparser/halflife_modes.h"
#include "preparser/text_cleanup.h"

namespace vorprep {

namespace {

void snip(std::string_view pattern, std::string& prefix, std::string& suffix) {
  const std::size_t at = pattern.find('@');
  if (at == std::string_view::npos) {
    prefix.assign(pattern);
    suffix.clear();
  } else {
    prefix.assign(pattern.substr(0, at));
    suffix.assign(pattern.substr(at + 1));
  }
}

}  // namespace

bool hasQuotedSuffix(std::int32_t gameMode) { return halfLifeMode(gameMode).quotedSuffix; }

std::int32_t patternCount(const vor::Vocabulary& vocabulary) {
  return std::clamp<std::int32_t>(vocabulary.patternsUsed, 0, kMaxPatterns);
}

void SnipObituaries(ParseRun& path) {
  // Only the families that match obituary sentences have patterns to split
  // (Tribes, for one, keeps damage-type numbers in its pattern table).
  const vor::ParserFamily family = vor::gameFamily[path.gameMode];
  if (family != vor::ParserFamily::kHalfLife && family != vor::ParserFamily::kQuake2 &&
      family != vor::ParserFamily::kQuake3)
    return;
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  const std::size_t count = std::min<std::size_t>(
      {static_cast<std::size_t>(std::max(vocabulary.patternsUsed, 0)), vocabulary.list.size(),
       static_cast<std::size_t>(kMaxPatterns)});
  const bool quoted = hasQuotedSuffix(path.gameMode);
  for (std::size_t i = 0; i < count; ++i) {
    snip(vocabulary.list[i], path.obitPrefix[i], path.obitSuffix[i]);
    path.obitSuffixQuoted[i].clear();
    // Only a suffix with a blank has a last word to quote.
    if (quoted && path.obitSuffix[i].find(' ') != std::string::npos) {
      path.obitSuffixQuoted[i] = path.obitSuffix[i];
      addQuotesToLastWord(path.obitSuffixQuoted[i]);
    }
  }
}

void SnipEventObits(ParseRun& path) {
  if (!vor::hasEvents(path.gameMode)) return;
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  const std::size_t count = std::min<std::size_t>(vocabulary.evlist.size(), kMaxPatterns);
  for (std::size_t i = 0; i < count; ++i)
    snip(vocabulary.evlist[i], path.eventPrefix[i], path.eventSuffix[i]);
}

}  // namespace vorprep
