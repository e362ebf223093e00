// Initial values of the run record.
#include "preparser/parse_run.h"

namespace vorprep {

void InitializePathVars(ParseRun& path) {
  path.gameMode = -1;
  path.notesMode = 0;
  path.mapCount = 0;
  path.lineReady = 0;
  path.totalFragLines = 0;
  path.totalLogLines = 0;
  path.bannedLinesTotal = 0;
  path.banBuddyMode = 0;
  path.playeridCount = 0;
  path.aliasRenamed = 0;
  path.banList.clear();
  path.banMatch.clear();
  path.banHits.clear();
  path.banCount = 0;
  path.aliasList.clear();
  path.aliasIndex.clear();
  path.aliasNameCount = 0;
  path.aliasColumns = 0;
  path.tmpPl.clear();
  path.tmpMap.clear();
  path.mapName = "Unknown";
  path.metaLine.clear();
  for (std::string& name : path.notesFileName) name.clear();
  for (std::string& name : path.playerName) name.clear();
  path.pendingName.clear();
  path.playerInfo.fill(-1);
  path.weaponSeen.fill(0);
  path.itemSeen.fill(0);
  path.damageSeen.fill(0);
  path.utBannedId.fill(0);
  path.logDate.fill(0);
}

}  // namespace vorprep
