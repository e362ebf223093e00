// Player records and incident counts. Every routine makes one pass over the
// frag lines in file order; a count is made only when its index lies inside
// its array, so an empty column (-1) or an index beyond the game mode's
// vocabulary adds nothing.
#include "statsgen/stats/counts.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/display_tables.h"
#include "statsgen/console.h"
#include "common/threads.h"
#include "statsgen/stats/player_ranges.h"

namespace vortally {

// A game mode outside 0 .. kGameModes-1 returns the default-constructed sizes. The weapon, suicide
// and event counts come from the names in effect for this log; the role, environment and frag
// counts come from the per-mode tables.
VocabSizes vocabSizes(const MetaLogData& data) {
  VocabSizes sizes;
  const std::int32_t gameMode = data.gameMode;
  if (gameMode < 0 || gameMode >= vor::kGameModes) return sizes;
  sizes.weapons = data.namesInEffect.weapons;
  sizes.suicides = data.namesInEffect.suicides;
  sizes.events = data.namesInEffect.events;
  sizes.roles = vor::roleNo[gameMode];
  sizes.envi = vor::enviNo[gameMode];
  sizes.frag = vor::fragNo[gameMode];
  return sizes;
}

namespace {

// An index outside the array, including the empty-column value -1, is ignored. This is the rule
// that lets every counting routine bump without checking first.
void bump(Counts& counts, std::int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < counts.size()) ++counts[index];
}

void bump(MapRunCounts& counts, std::int32_t index) {
  if (index >= 0 && static_cast<std::size_t>(index) < counts.size()) ++counts[index];
}

// The row is checked here; the column is checked by the inner bump.
void bump(CountMatrix& matrix, std::int32_t row, std::int32_t column) {
  if (row < 0 || static_cast<std::size_t>(row) >= matrix.size()) return;
  bump(matrix[row], column);
}

// The record of a player number, or nullptr for a number outside the array.
PlInfo* playerOf(std::span<PlInfo* const> players, std::int32_t number) {
  if (number < 0 || static_cast<std::size_t>(number) >= players.size()) return nullptr;
  return players[number];
}

// Sums the first n entries, stopping early at the array's end. The per-weapon arrays hold
// weapons+1 slots, so a sum over v.weapons leaves out the environment slot.
std::int32_t sumOf(const Counts& counts, std::int32_t n) {
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < n && static_cast<std::size_t>(i) < counts.size(); ++i) sum += counts[i];
  return sum;
}

bool validRole(std::int32_t role, std::int32_t roles) { return role >= 0 && role < roles; }

// A size of 0 or less gives an empty array, on which every bump does nothing.
void sizeCounts(Counts& counts, std::int32_t n) { counts.assign(n > 0 ? n : 0, 0); }

void sizeCounts(MapRunCounts& counts, std::int32_t n) { counts.assign(n > 0 ? n : 0, 0); }

void sizeMatrix(CountMatrix& matrix, std::int32_t n) {
  // Builds a square n x n matrix of zeros.
  matrix.assign(n > 0 ? n : 0, Counts(n > 0 ? n : 0, 0));
}

}  // namespace

void CreatePlayerRecords(const MetaLogData& data, Statistics& stats, unsigned threads) {
  const VocabSizes v = vocabSizes(data);
  // Per-weapon arrays keep room for the environment index weapNo.
  const std::int32_t weaponSlots = v.weapons + 1;
  const std::int32_t maps = data.uniqueMaps;

  // A negative uniquePlayers makes no records at all.
  const std::int32_t n = data.uniquePlayers > 0 ? data.uniquePlayers : 0;
  // Clearing before resizing leaves every slot empty before the threads fill their own ranges.
  stats.playerRecords.clear();
  stats.players.clear();
  stats.playerRecords.resize(n);
  stats.players.resize(n);
  // Each record is made and sized by the thread that owns its number; the
  // slots of the two arrays are distinct per player, so nothing is shared.
  forPlayerRanges(n, threads, [&](std::int32_t first, std::int32_t end) {
    for (std::int32_t i = first; i < end; ++i) {
      auto record = std::make_unique<PlInfo>();
      record->plIndex = i;
      record->bot = data.isBot(i);
      if (static_cast<std::size_t>(i) < data.playerNames.size()) record->name = data.playerNames[i];
      sizeCounts(record->weaponFrags, weaponSlots);
      sizeCounts(record->weaponDeaths, weaponSlots);
      sizeCounts(record->eventsPerType, v.events);
      sizeCounts(record->roleIncidents, v.roles);
      sizeCounts(record->roleEvents, v.roles);
      sizeCounts(record->roleFrags, v.roles);
      sizeCounts(record->roleDeaths, v.roles);
      sizeCounts(record->roleSuicides, v.roles);
      sizeCounts(record->suicidesPerType, v.suicides);
      sizeCounts(record->incidentsPerType, v.deathTypes());
      sizeCounts(record->altWeaponFrags, weaponSlots);
      sizeCounts(record->altWeaponDeaths, weaponSlots);
      sizeCounts(record->altSuicidesPerType, v.suicides);
      sizeCounts(record->mapFrags, maps);
      sizeCounts(record->mapDeaths, maps);
      sizeCounts(record->mapSuicides, maps);
      sizeCounts(record->mapEvents, maps);
      sizeMatrix(record->roleMatrix, v.roles);
      // The raw pointer is taken before the move, because `record` is null afterwards. The object
      // itself stays where it is, owned by playerRecords.
      stats.players[i] = record.get();
      stats.playerRecords[i] = std::move(record);
    }
  });

  // The run-wide arrays are sized on the calling thread after the records exist, with the same
  // sizes as the per-player arrays.
  sizeCounts(stats.suicidesPerType, v.suicides);
  sizeCounts(stats.incidentsPerType, v.deathTypes());
  sizeCounts(stats.eventsPerType, v.events);
  sizeCounts(stats.roleIncidents, v.roles);
  sizeCounts(stats.roleEvents, v.roles);
  sizeCounts(stats.roleFrags, v.roles);
  sizeCounts(stats.roleDeaths, v.roles);
  sizeCounts(stats.roleSuicides, v.roles);
  sizeCounts(stats.weaponFrags, weaponSlots);
  sizeCounts(stats.victimWeaponFrags, weaponSlots);
  sizeMatrix(stats.weaponMatrix, weaponSlots);
  sizeMatrix(stats.roleMatrix, v.roles);
}

// Only the three totals are reset here. The per-type and role arrays are added to as they stand,
// so they count from zero only when CreatePlayerRecords has just sized them, and an array that was
// never sized drops every count.
void FragsDeathsSuisEvents(const MetaLogData& data, Statistics& stats) {
  const VocabSizes v = vocabSizes(data);
  stats.totalFrags = 0;
  stats.totalSuicides = 0;
  stats.totalEvents = 0;
  const auto lines = static_cast<std::int32_t>(data.frags.size());
  // Stops at whichever is smaller: the stored lines or linesProcessed.
  for (std::int32_t i = 0; i < lines && i < data.linesProcessed; ++i) {
    const FragLine& line = data.frags[i];
    const bool samePlayer = line[kVictim] == line[kKiller];

    // In modes with item columns, a line whose two players are the same is a suicide and any other
    // line is a frag. Environment lines add to totalFrags but not to the weapon counts. Every line
    // adds its column-4 type to incidentsPerType.
    if (vor::hasItemColumns(data.gameMode)) {
      const bool environment = isEnvironmentLine(line, v.weapons);
      if (samePlayer) {
        ++stats.totalSuicides;
        bump(stats.suicidesPerType, line[kSuicideType]);
      } else {
        ++stats.totalFrags;
        if (!environment) {
          bump(stats.weaponFrags, line[kFragWeapon]);
          bump(stats.victimWeaponFrags, line[kVictimWeapon]);
        }
      }
      bump(stats.incidentsPerType, line[kSuicideType]);
      continue;
    }

    const bool victimRolePresent = line[kVictimRole] >= 0;
    const bool bothRolesPresent = victimRolePresent && line[kKillerRole] >= 0;
    // A negative role number is printed as an error. A role at or above v.roles is skipped without
    // a message.
    const std::int32_t rV = roleOfCode(line[kVictimRole]);
    const std::int32_t rK = roleOfCode(line[kKillerRole]);
    auto twoRoleError = [&] {
      Print("Err-FragsDeathsSuisEvents: No role number (%ld,%ld) present: %ld\n",
            static_cast<long>(rV), static_cast<long>(rK), static_cast<long>(i));
    };
    auto oneRoleError = [&] {
      Print("Err-FragsDeathsSuisEvents: No role number (%ld) present: %ld\n",
            static_cast<long>(rV), static_cast<long>(i));
    };

    switch (classifyLine(line)) {
      case LineKind::kFrag:
        ++stats.totalFrags;
        bump(stats.weaponFrags, line[kFragWeapon]);
        if (data.carries(vor::kColVictimWeapon)) bump(stats.victimWeaponFrags, line[kVictimWeapon]);
        // A frag adds one role incident for each side, a death for the victim's role and a frag
        // for the killer's role.
        if (bothRolesPresent) {
          if (rV < 0 || rK < 0) {
            twoRoleError();
          } else if (rV < v.roles && rK < v.roles) {
            bump(stats.roleIncidents, rV);
            bump(stats.roleIncidents, rK);
            bump(stats.roleDeaths, rV);
            bump(stats.roleFrags, rK);
          }
        }
        break;
      case LineKind::kSuicide:
        ++stats.totalSuicides;
        bump(stats.suicidesPerType, line[kSuicideType]);
        if (victimRolePresent) {
          if (rV < 0) {
            oneRoleError();
          } else if (rV < v.roles) {
            bump(stats.roleIncidents, rV);
            bump(stats.roleSuicides, rV);
          }
        }
        break;
      // A two-player event credits only the killer's role.
      case LineKind::kTwoPlayerEvent:
        ++stats.totalEvents;
        bump(stats.eventsPerType, line[kEventTwo]);
        if (bothRolesPresent) {
          if (rV < 0 || rK < 0) {
            twoRoleError();
          } else if (rV < v.roles && rK < v.roles) {
            bump(stats.roleIncidents, rK);
            bump(stats.roleEvents, rK);
          }
        }
        break;
      // A one-player event credits the victim's role.
      case LineKind::kOnePlayerEvent:
        ++stats.totalEvents;
        bump(stats.eventsPerType, line[kEventOne]);
        if (victimRolePresent) {
          if (rV < 0) {
            oneRoleError();
          } else if (rV < v.roles) {
            bump(stats.roleIncidents, rV);
            bump(stats.roleEvents, rV);
          }
        }
        break;
    }
  }
}

// Whether countLine may report a role error for `line`: every error needs the
// victim's role, and one of the two roles present must be out of range.
// Lines outside this test never print, so they may be skipped.
static bool mayHaveRoleError(const FragLine& line, std::int32_t roles) {
  if (line[kVictimRole] < 0) return false;
  if (!validRole(roleOfCode(line[kVictimRole]), roles)) return true;
  return line[kKillerRole] >= 0 && !validRole(roleOfCode(line[kKillerRole]), roles);
}

// The per-player counts of frag line i for its column-2 player V and its
// column-3 player K (the same record for a suicide); `report` prints the
// line's role errors.
void countLine(const MetaLogData& data, const VocabSizes& v, std::int32_t i, PlInfo* V, PlInfo* K,
               bool report) {
  const FragLine& line = data.frags[i];
  const std::int32_t map = line[kMapRun];
  const std::int32_t type = line[kSuicideType];

  // In modes with item columns, the branch depends on whether V and K are different records, not
  // on classifyLine.
  if (vor::hasItemColumns(data.gameMode)) {
    const bool environment = isEnvironmentLine(line, v.weapons);
    // Two different players and a real weapon: each side's weapon and map counts, plus the
    // alternate counts when that side's flag is non-zero.
    if (V != K && !environment) {
      if (line[kAltVictim] != 0) bump(V->altWeaponDeaths, line[kVictimWeapon]);
      if (line[kAltKiller] != 0) bump(K->altWeaponFrags, line[kFragWeapon]);
      bump(V->weaponDeaths, line[kVictimWeapon]);
      bump(K->weaponFrags, line[kFragWeapon]);
      bump(V->mapDeaths, map);
      bump(K->mapFrags, map);
    } else if (V != K) {
      // Killed by the environment with another player involved: the
      // column-3 player is charged a suicide, the column-2 player a death.
      if (line[kAltKiller] != 0) bump(K->altSuicidesPerType, type);
      if (line[kAltVictim] != 0) bump(V->altWeaponDeaths, line[kVictimWeapon]);
      bump(K->suicidesPerType, type);
      bump(V->weaponDeaths, line[kVictimWeapon]);
      bump(K->mapSuicides, map);
      bump(V->mapDeaths, map);
    } else {
      if (line[kAltVictim] != 0) bump(V->altSuicidesPerType, type);
      bump(V->suicidesPerType, type);
      bump(V->mapSuicides, map);
    }
    // Column-4 types caused by another player belong to the column-3 player.
    if (type >= v.envi - v.frag && type < v.envi) {
      bump(K->incidentsPerType, type);
    } else {
      bump(V->incidentsPerType, type);
    }
    return;
  }

  const bool victimRolePresent = line[kVictimRole] >= 0;
  const bool bothRolesPresent = victimRolePresent && line[kKillerRole] >= 0;
  const std::int32_t rV = roleOfCode(line[kVictimRole]);
  const std::int32_t rK = roleOfCode(line[kKillerRole]);
  // Both roles must be inside 0 .. roles-1. Any role outside that range, too high included, counts
  // as an error for frags and two-player events.
  const bool bothRolesValid = validRole(rV, v.roles) && validRole(rK, v.roles);
  auto twoRoleError = [&] {
    if (!report) return;
    Print("Err-plFragsDeathsSuisEvents: No role number (%ld,%ld) present: %ld\n",
          static_cast<long>(rV), static_cast<long>(rK), static_cast<long>(i));
  };
  auto oneRoleError = [&] {
    if (!report) return;
    Print("Err-plFragsDeathsSuisEvents: No role number (%ld) present: %ld\n",
          static_cast<long>(rV), static_cast<long>(i));
  };

  const LineKind kind = classifyLine(line);
  switch (kind) {
    case LineKind::kFrag: {
      const std::int32_t weapon = line[kFragWeapon];
      bump(V->weaponDeaths, weapon);
      bump(K->weaponFrags, weapon);
      bump(V->mapDeaths, map);
      bump(K->mapFrags, map);
      // Only the killer's alternate flag is checked, and it adds the alternate counts for both
      // sides.
      if (line[kAltKiller] != 0) {
        bump(K->altWeaponFrags, weapon);
        bump(V->altWeaponDeaths, weapon);
      }
      if (bothRolesPresent) {
        if (!bothRolesValid) {
          twoRoleError();
        } else {
          bump(V->roleIncidents, rV);
          bump(K->roleIncidents, rK);
          bump(V->roleDeaths, rV);
          bump(K->roleFrags, rK);
        }
      }
      break;
    }
    case LineKind::kSuicide:
      bump(V->suicidesPerType, type);
      bump(V->mapSuicides, map);
      if (victimRolePresent) {
        if (rV < 0) {
          oneRoleError();
        } else if (rV < v.roles) {
          bump(V->roleIncidents, rV);
          bump(V->roleSuicides, rV);
        }
      }
      break;
    case LineKind::kTwoPlayerEvent:
      // Both kinds of event are credited to the column-3 player's event and map counts. An event
      // adds nothing to incidentsPerType.
      bump(K->eventsPerType, line[kEventTwo]);
      bump(K->mapEvents, map);
      if (bothRolesPresent) {
        if (!bothRolesValid) {
          twoRoleError();
        } else {
          bump(K->roleIncidents, rK);
          bump(K->roleEvents, rK);
        }
      }
      break;
    case LineKind::kOnePlayerEvent:
      bump(K->eventsPerType, line[kEventOne]);
      bump(K->mapEvents, map);
      if (victimRolePresent) {
        if (rV < 0) {
          oneRoleError();
        } else if (rV < v.roles) {
          bump(V->roleIncidents, rV);
          bump(V->roleEvents, rV);
        }
      }
      break;
  }
  if (kind == LineKind::kFrag || kind == LineKind::kSuicide) {
    // A suicide counts twice for its one player.
    bump(K->incidentsPerType, type);
    bump(V->incidentsPerType, type);
  }
}

// The lines are handled in file order up to min(stored lines, linesProcessed). Lines whose player
// numbers fall outside the span are skipped.
void plFragsDeathsSuisEvents(const MetaLogData& data, std::span<PlInfo* const> players,
                             unsigned threads) {
  const VocabSizes v = vocabSizes(data);
  const auto lines = std::min(static_cast<std::int32_t>(data.frags.size()), data.linesProcessed);
  const auto count = static_cast<std::int32_t>(players.size());
  // With one thread or fewer than two players, each line is counted and reported in a single pass.
  if (threads <= 1 || count < 2) {
    for (std::int32_t i = 0; i < lines; ++i) {
      const FragLine& line = data.frags[i];
      PlInfo* V = playerOf(players, line[kVictim]);
      PlInfo* K = playerOf(players, line[kKiller]);
      if (V == nullptr || K == nullptr) continue;
      countLine(data, v, i, V, K, true);
    }
    return;
  }
  // Each thread owns a range of player numbers and walks all lines in order,
  // counting only for its own players; the other player's share of a line
  // goes to a record without arrays, which counts nothing. The role errors
  // are reported afterwards, line by line.
  const std::int32_t parts = std::min<std::int32_t>(static_cast<std::int32_t>(threads), count);
  vor::parallelFor(static_cast<std::size_t>(parts), threads, [&](std::size_t part) {
    // Splits the player numbers evenly. Example: 10 players in 3 parts give [0,3), [3,6) and
    // [6,10). The products are taken in 64 bits so they cannot overflow.
    const auto first = static_cast<std::int32_t>(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(part) / parts);
    const auto end = static_cast<std::int32_t>(static_cast<std::int64_t>(count) * static_cast<std::int64_t>(part + 1) / parts);
    auto own = [&](std::int32_t p) { return p >= first && p < end; };
    PlInfo nobody;
    for (std::int32_t i = 0; i < lines; ++i) {
      const FragLine& line = data.frags[i];
      const std::int32_t victim = line[kVictim];
      const std::int32_t killer = line[kKiller];
      // Only the two players owned by no thread are skipped. A suicide's one player is owned by
      // one thread, which then passes the same record as V and K, so the double count for suicides
      // still happens.
      if (!own(victim) && !own(killer)) continue;
      if (playerOf(players, victim) == nullptr || playerOf(players, killer) == nullptr) continue;
      // Reporting is off here, since a line whose two players belong to different threads is
      // handled twice.
      countLine(data, v, i, own(victim) ? players[victim] : &nobody, own(killer) ? players[killer] : &nobody,
                false);
    }
  });
  if (vor::hasItemColumns(data.gameMode)) return;  // no role errors there
  // The lines that may carry a role error are picked out on the threads, a
  // block of lines each; countLine then reports them here, in line order.
  constexpr std::int32_t kBlock = 1 << 16;
  // Rounds up. Example: 100000 lines give 2 blocks of 65536 lines.
  const std::int32_t blocks = (lines + kBlock - 1) / kBlock;
  std::vector<std::vector<std::int32_t>> suspects(static_cast<std::size_t>(blocks));
  vor::parallelFor(static_cast<std::size_t>(blocks), threads, [&](std::size_t b) {
    const auto first = static_cast<std::int32_t>(b) * kBlock;
    const std::int32_t end = std::min(lines, first + kBlock);
    for (std::int32_t i = first; i < end; ++i) {
      if (mayHaveRoleError(data.frags[i], v.roles)) suspects[b].push_back(i);
    }
  });
  // These empty records count nothing; countLine is called below only for its error messages.
  PlInfo nobodyV;
  PlInfo nobodyK;
  // The blocks are walked in order and each holds its lines in order, so the messages come out in
  // line order, as in the single-thread pass.
  for (const std::vector<std::int32_t>& block : suspects) {
    for (const std::int32_t i : block) {
      const FragLine& line = data.frags[i];
      if (playerOf(players, line[kVictim]) == nullptr || playerOf(players, line[kKiller]) == nullptr) continue;
      countLine(data, v, i, &nobodyV, &nobodyK, true);
    }
  }
}

void FillweapFDMatrix(const MetaLogData& data, Statistics& stats) {
  const VocabSizes v = vocabSizes(data);
  // Both weapon columns must be marked carried (metadata 1) for the matrix to pair the killer's
  // weapon with the victim's weapon.
  const bool bothWeapons = data.metadata[vor::kColVictimWeapon] == 1 && data.metadata[vor::kColFragWeapon] == 1;
  const auto lines = static_cast<std::int32_t>(data.frags.size());
  for (std::int32_t i = 0; i < lines && i < data.linesProcessed; ++i) {
    const FragLine& line = data.frags[i];
    // Game mode 0 has no events: its slots 11 and 12 hold items.
    if (!vor::hasItemColumns(data.gameMode) && isEventLine(line)) continue;
    if (bothWeapons) {
      if (!isEnvironmentLine(line, v.weapons) && hasWeapon(line)) {
        // Row is the killer's weapon and column is the victim's weapon. Environment lines are left
        // out.
        bump(stats.weaponMatrix, line[kFragWeapon], line[kVictimWeapon]);
      }
    } else if (hasWeapon(line)) {
      // With only one weapon column, the frag counts on the diagonal under its weapon.
      bump(stats.weaponMatrix, line[kFragWeapon], line[kFragWeapon]);
    } else if (line[kSuicideType] < 0) {
      // A line with neither a weapon nor a suicide type is reported and adds nothing.
      Print("Err-FillweapFDMatrix: Weapon of fragger does not exist line: %ld\n",
            static_cast<long>(i));
    }
    if (!vor::hasItemColumns(data.gameMode) && line[kVictimRole] >= 0 && line[kKillerRole] >= 0) {
      const std::int32_t rV = roleOfCode(line[kVictimRole]);
      const std::int32_t rK = roleOfCode(line[kKillerRole]);
      if (rV < 0 || rK < 0) {
        Print("Err-FillweapFDMatrix: No role number (%ld,%ld) present: %ld\n",
              static_cast<long>(rV), static_cast<long>(rK), static_cast<long>(i));
      } else if (rV < v.roles && rK < v.roles && hasWeapon(line)) {
        // Row is the killer's role and column is the victim's role. A role at or above v.roles is
        // skipped without a message.
        bump(stats.roleMatrix, rK, rV);
      }
    }
  }
}

void FillplayerFDMatrix(const MetaLogData& data, std::span<PlInfo* const> players) {
  if (!data.hasRoleData()) return;
  const VocabSizes v = vocabSizes(data);
  Print("        Filling Player Role Frags/Deaths Correlation Matrix...\n");
  const auto lines = static_cast<std::int32_t>(data.frags.size());
  for (std::int32_t i = 0; i < lines && i < data.linesProcessed; ++i) {
    const FragLine& line = data.frags[i];
    // Only lines that are not events and have a weapon count here. Lines missing either role are
    // skipped in silence.
    if (isEventLine(line) || !hasWeapon(line)) continue;
    if (line[kVictimRole] < 0 || line[kKillerRole] < 0) continue;
    const std::int32_t rV = roleOfCode(line[kVictimRole]);
    const std::int32_t rK = roleOfCode(line[kKillerRole]);
    // Any role outside 0 .. roles-1 is reported, and the line is skipped.
    if (!validRole(rV, v.roles) || !validRole(rK, v.roles)) {
      Print("Err-FillplayerFDMatrix: No role number (%ld,%ld) present: %ld\n",
            static_cast<long>(rV), static_cast<long>(rK), static_cast<long>(i));
      continue;
    }
    PlInfo* V = playerOf(players, line[kVictim]);
    PlInfo* K = playerOf(players, line[kKiller]);
    if (V == nullptr || K == nullptr) continue;
    // In each player's matrix the row is the player's own role and the column is the other
    // player's role.
    bump(K->roleMatrix, rK, rV);
    bump(V->roleMatrix, rV, rK);
  }
}

void plNettoPercent(const MetaLogData& data, Statistics& stats, std::span<PlInfo* const> players) {
  const VocabSizes v = vocabSizes(data);
  // The event total is set only outside item-column modes and only when both event columns are
  // carried; otherwise eventTotal is left as it was.
  const bool countEvents =
      !vor::hasItemColumns(data.gameMode) && data.metadata[vor::kColEventOne] == 1 && data.metadata[vor::kColEventTwo] == 1;
  Print("        Netto Percent Calculation\n");
  stats.totalIncidents = 0;
  for (PlInfo* p : players) {
    // These sums cover v.weapons slots, so the environment slot is never part of a total.
    p->fragTotal = sumOf(p->weaponFrags, v.weapons);
    p->deathTotal = sumOf(p->weaponDeaths, v.weapons);
    p->suicideTotal = sumOf(p->suicidesPerType, v.suicides);
    if (countEvents) p->eventTotal = sumOf(p->eventsPerType, v.events);
    p->incidents = p->fragTotal + p->deathTotal + p->suicideTotal;
    p->altFragTotal = sumOf(p->altWeaponFrags, v.weapons);
    p->altDeathTotal = sumOf(p->altWeaponDeaths, v.weapons);
    p->altSuicideTotal = sumOf(p->altSuicidesPerType, v.suicides);
    p->altIncidents = p->altFragTotal + p->altDeathTotal + p->altSuicideTotal;
    // A player seen only in events has no incidents; 0 instead of 0/0.
    p->nettoPercent =
        p->incidents == 0
            ? 0.0
            : static_cast<double>(p->fragTotal - p->deathTotal - p->suicideTotal) * 100.0 /
                  p->incidents;
    // totalIncidents sums the incidents of every record in the span, whatever kind of player it
    // is.
    stats.totalIncidents += p->incidents;
  }
}

std::int32_t PerRangeCountFSE(const MetaLogData& data, std::int32_t from, std::int32_t to,
                              std::span<std::int32_t, 3> counts, std::int32_t which) {
  counts[0] = counts[1] = counts[2] = 0;
  // The range is inclusive. `from` is raised to 0 and `to` is lowered to the last stored line, so
  // an empty or inverted range counts nothing.
  const std::int32_t last =
      std::min<std::int32_t>(to, static_cast<std::int32_t>(data.frags.size()) - 1);
  for (std::int32_t i = from < 0 ? 0 : from; i <= last; ++i) {
    const FragLine& line = data.frags[i];
    if (vor::hasItemColumns(data.gameMode)) {
      // In item-column modes a line is a suicide when its two players are the same and a frag
      // otherwise, so counts[2] stays 0.
      ++counts[line[kVictim] == line[kKiller] ? 1 : 0];
      continue;
    }
    switch (classifyLine(line)) {
      case LineKind::kFrag: ++counts[0]; break;
      case LineKind::kSuicide: ++counts[1]; break;
      default: ++counts[2]; break;
    }
  }
  // counts[0] holds frags, [1] suicides and [2] everything else. A `which` outside 0..2 returns 0,
  // but `counts` is filled all the same.
  return which >= 0 && which < 3 ? counts[which] : 0;
}

}  // namespace vortally
