// The QuakeWorld family's line handling: the three-backslash check, the
// killer and victim cut out from between the backslashes, and the write step.
#include "preparser/quakeworld_parser.h"

#include <algorithm>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"

namespace vorprep {

namespace {

constexpr std::int32_t kQuakeWorldMode = vor::kModeQuakeWorld;

// A QuakeWorld name in plain text: the Quake character set mapped, HTML
// brackets neutralised, outer blanks removed.
void cleanName(std::string& name) {
  removeq1ColorNames(name);
  vor::HTMLfilter(name);
  vor::stripspaces(name);
}

}  // namespace

bool QuakeWorldFamily::prepareLine(std::string& line, ParseRun&) {
  blankTabsAndCutLineEnd(line);
  return true;
}

bool qw_doMetaLine(const std::string& line, FragLine& out, ParseRun& path) {
  // The closing backslash goes; the opening one (the first character) is
  // skipped. Three backslashes leave at least one after the first character.
  const std::string_view text = std::string_view(line).substr(0, line.size() - 1);
  std::string killer;
  std::string victim;
  if (text[1] == '\\') {
    victim = text.substr(2);
  } else {
    const std::size_t end = text.find('\\', 1);
    killer = text.substr(1, end - 1);
    victim = text.substr(end + 1);
  }

  const vor::Vocabulary& vocabulary = vor::vocabulary(kQuakeWorldMode);
  const bool notes = path.notesMode == 1;
  const std::string weaponText = notes ? std::string(vocabulary.weap[0]) : "0";
  if (notes) path.weaponSeen[0] = 1;

  cleanName(killer);
  cleanName(victim);
  if (namesInAliasList(killer, path.filters) == 0 || namesInAliasList(victim, path.filters) == 0) return false;

  out.meta[vor::kColVictim] = victim;
  out.meta[vor::kColKiller] = killer;
  if (killer == victim) {
    out.meta[vor::kColSuicide] = notes ? std::string(vocabulary.suis[0]) : "0";
  } else {
    out.meta[vor::kColFragWeapon] = weaponText;
  }
  out.banTest(vor::kColKiller, vor::kColVictim);
  return true;
}

FragLine* QuakeWorldFamily::ripLogline(std::string& line, ParseRun& path) {
  path.mapCount = 0;
  path.mapName = "Unknown";
  if (std::count(line.begin(), line.end(), '\\') == 3) {
    FragLine& out = newFragLine();
    return qw_doMetaLine(line, out, path) ? &out : nullptr;
  }
  Print("The line: >>>%s<<< does not contain 3 \\'s!\n   Ignoring the line.\n", line.c_str());
  return nullptr;
}

}  // namespace vorprep
