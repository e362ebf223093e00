// Initial values of the run record.
#include "preparser/parse_run.h"

namespace vorprep {

void InitializePathVars(ParseRun& path) {
  path.gameMode = -1;
  path.notesMode = 0;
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
}

}  // namespace vorprep
