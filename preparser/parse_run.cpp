// Initial values of the run record, and the merge of run progress.
#include "preparser/parse_run.h"

namespace vorprep {

void InitializePathVars(ParseRun& path) {
  path.gameMode = -1;
  path.notesMode = 0;
  path.keepNames = false;
  path.identities.clear();
  path.mapCount = 0;
  path.totalFragLines = 0;
  path.totalLogLines = 0;
  path.filters = NameFilters{};
  path.tmpPl.clear();
  path.tmpMap.clear();
  path.mapName = "Unknown";
  for (std::string& name : path.notesFileName) name.clear();
  path.weaponSeen.fill(0);
  path.itemSeen.fill(0);
  path.damageSeen.fill(0);
  path.logDate.fill(0);
  path.piecesAccepted = 0;
  path.piecesReparsed = 0;
}

// Totals and map counts add; tmpPl, tmpMap and the piece counters are not merged and stay as
// `into` has them.
void mergeProgress(RunProgress& into, const RunProgress& later, bool laterNamedMap) {
  into.mapCount += later.mapCount;
  // The flag guards against a later stretch that saw no map, whose mapName is still its default
  // "Unknown", overwriting the earlier real name.
  if (laterNamedMap) into.mapName = later.mapName;
  into.totalFragLines += later.totalFragLines;
  into.totalLogLines += later.totalLogLines;
  // One index serves all three arrays because each holds kMaxPatterns slots; the seen values are
  // ORed, so 1 | 0 stays 1.
  for (std::size_t i = 0; i < into.weaponSeen.size(); ++i) {
    into.weaponSeen[i] |= later.weaponSeen[i];
    into.itemSeen[i] |= later.itemSeen[i];
    into.damageSeen[i] |= later.damageSeen[i];
  }
}

}  // namespace vorprep
