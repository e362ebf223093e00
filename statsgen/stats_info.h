// Vortally's run record: `StatsInfo` (one instance, gInfo) with its frag
// lines (frag_line.h), the player record `PlInfo`, and `HtmlPaths`,
// the record of every file name the run reads or writes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "statsgen/frag_line.h"
#include "statsgen/settings.h"
#include "statsgen/stats/map_run_counts.h"

namespace vortally {

inline constexpr int kMaxEvents = 56;      // event types per game mode, at most
inline constexpr int kRowLengths = 20;     // frag/death rows of length 1..20
inline constexpr int kPageCount = 13;      // site pages, one per `pagelist` stem
inline constexpr int kNameLimit = 31;      // longest player name or map text kept

struct MapRunIndex;

// Holder of the map run index: a copy of the run record starts without one
// (its frag lines are other lines), a moved record keeps it.
struct MapRunIndexCache {
  std::shared_ptr<MapRunIndex> index;
  MapRunIndexCache() = default;
  MapRunIndexCache(const MapRunIndexCache&) {}
  MapRunIndexCache(MapRunIndexCache&&) = default;
  MapRunIndexCache& operator=(const MapRunIndexCache&) {
    index.reset();
    return *this;
  }
  MapRunIndexCache& operator=(MapRunIndexCache&&) = default;
};

// The availability flags of a meta log, one per column (vor::MetaColumn).
using MetaFlags = std::array<std::int32_t, vor::kMetaColumns>;
using Counts = std::vector<std::int32_t>;
using CountMatrix = std::vector<std::vector<std::int32_t>>;

// One record per unique player. Arrays are sized and zero-filled by the
// caller before the counting starts.
struct PlInfo {
  std::string name;
  std::int32_t plIndex = 0;     // player number; survives sorting of `players`
  std::int32_t rankPos = 0;
  Counts weaponFrags;           // per weapon (room for the environment index)
  Counts weaponDeaths;
  Counts eventsPerType;         // per event index
  Counts roleIncidents;         // per role
  Counts roleEvents;
  Counts roleFrags;
  Counts roleDeaths;
  Counts roleSuicides;
  Counts suicidesPerType;       // per suicide type
  Counts incidentsPerType;      // per column-4 type
  Counts altWeaponFrags;
  Counts altWeaponDeaths;
  Counts altSuicidesPerType;
  MapRunCounts mapFrags;              // per map run
  MapRunCounts mapDeaths;
  MapRunCounts mapSuicides;
  MapRunCounts mapEvents;
  std::int32_t rowCounter = 0;
  std::array<std::int32_t, kRowLengths> fragRows{};
  std::array<std::int32_t, kRowLengths> deathRows{};
  std::int32_t fragTotal = 0;
  std::int32_t deathTotal = 0;
  std::int32_t suicideTotal = 0;
  std::int32_t eventTotal = 0;
  std::int32_t reducedSuicides = 0;
  std::int32_t virtualFrags = 0;
  std::int32_t incidents = 0;
  std::int32_t altFragTotal = 0;
  std::int32_t altDeathTotal = 0;
  std::int32_t altSuicideTotal = 0;
  std::int32_t altIncidents = 0;
  CountMatrix roleMatrix;       // own role (row) x opponent's role (column)
  std::int32_t connects = 0;
  double nettoPercent = 0.0;
  double rankScore = 0.0;
};

// The run record: the settings (read-only after the configuration), then
// the meta log data, the statistics and the state of the page being written.
// Text buffers are std::string, owned arrays std::vector.
struct StatsInfo : Settings {
  std::string currentDate;       // date of the run (filedate style 0)
  std::string currentDateTime;   // date and time of the run (filedate style 2)
  std::string firstIncident;
  std::string lastIncident;
  std::string upTime;
  std::string mapTime;
  std::vector<std::string> playerNames;  // uniquePlayers entries, sorted
  std::vector<std::string> mapNames;     // uniqueMaps entries, one per map run
  std::int32_t gameMode = 0;
  std::int32_t totalFrags = 0;
  std::int32_t totalSuicides = 0;
  Counts suicidesPerType;
  Counts incidentsPerType;
  std::int32_t totalEvents = 0;
  std::array<std::int32_t, kMaxEvents> eventScore{};
  Counts eventsPerType;
  Counts roleIncidents;
  Counts roleEvents;
  Counts roleFrags;
  Counts roleDeaths;
  Counts roleSuicides;
  Counts weaponFrags;
  Counts victimWeaponFrags;
  CountMatrix weaponMatrix;
  CountMatrix roleMatrix;
  std::int32_t uniquePlayers = 0;
  std::int32_t uniqueMaps = 0;
  std::int32_t levelChanges = 0;
  Counts gleveloffset;
  Counts plpermap;
  Counts mapUptime;
  std::int32_t maxPlayersPerMap = 0;
  std::int32_t playersServed = 0;
  std::int32_t curPlayer = 0;
  std::int32_t playerPageMode = 0;
  std::vector<FragLine> frags;   // linesProcessed entries
  std::int32_t buddyCount = 0;
  std::array<std::int32_t, kMaxBuddies> buddies{};
  std::int32_t totalIncidents = 0;
  CountMatrix rankMatrix;
  std::int32_t linesProcessed = 0;
  std::int32_t rankedCount = 0;
  std::int32_t rankShown = 0;
  std::int32_t curPage = 0;
  Counts levelNumbers;           // level number of each map run
  std::array<std::int32_t, kRowLengths> fragRowHist{};
  std::array<std::int32_t, kRowLengths> deathRowHist{};

  // The availability flags of this meta log (flag k: column k carries data).
  MetaFlags metadata{};

  // Whether column `column` of this meta log carries data.
  bool carries(vor::MetaColumn column) const { return metadata[column] != 0; }
  // Event data: an event column carries data and is no item column (Unreal).
  bool hasEventData() const {
    return !vor::hasItemColumns(gameMode) && (carries(vor::kColEventOne) || carries(vor::kColEventTwo));
  }
  // Role data: a role column carries data, in any game mode but Unreal.
  bool hasRoleData() const {
    return !vor::hasItemColumns(gameMode) && (carries(vor::kColVictimRole) || carries(vor::kColKillerRole));
  }

  // The player records, one per player number, and the player array that
  // every statistic and table reads. `players` holds pointers into
  // `playerRecords`; it is in player-number order until the ranking sorts it.
  std::vector<std::unique_ptr<PlInfo>> playerRecords;
  std::vector<PlInfo*> players;

  // --- Statistics work data ---------------------------------------------------
  // Index of the frag lines by player and map run, built on first use by the
  // per-player per-map queries (map_run_index.h); a cache, hence mutable.
  mutable MapRunIndexCache mapRunIndex;
};

// File names of one page: link (relative), output file and header template.
struct PageNames {
  std::string pageLink;
  std::string pageFile;
  std::string pageHead;
};

// Every file name the run reads or writes.
struct HtmlPaths {
  std::string cfgFile;
  std::string scoreFile;
  std::string metaLogFile;
  std::string Path;      // HTML output directory, with its trailing "/"
  std::string Core;      // name stem of the page files
  std::string Head;      // name stem of the header templates
  std::string SubDir;    // header template directory below Path
  std::string PlDir;     // player page directory
  std::string playerLink;  // PlDir + Core + "Player"
  std::string playerFile;  // Path + PlDir + Core + "Player"
  std::array<PageNames, kPageCount> pages;
};

// The site pages, in `pagelist` order.
enum Page : std::int32_t {
  kPageMain = 0, kPageRanking = 1, kPageWeapons = 2, kPagePlayer = 3, kPageMaps = 4,
  kPageTopLists = 5, kPageSuicides = 6, kPageEvents = 7, kPageRoles = 8, kPageBuddies = 9,
  kPageMatrix = 10, kPagePlayers = 11, kPageLadder = 12,
};
// The page whose template every player page uses.
inline constexpr Page kPlayerPage = kPagePlayer;

// The 13 page stems; page kPlayerPage is the player page template.
extern const char* const pagelist[kPageCount];

}  // namespace vortally
