// Small hand-made runs for the HTML table tests: a run record with the usual
// settings, players with arrays sized for the game mode, and the captured
// output of one table call.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "statsgen/site/page_context.h"
#include "statsgen/input/names_in_effect.h"
#include "statsgen/stats_info.h"
#include "statsgen/stats/table_vocabulary.h"

namespace tablestest {

using vortally::PlInfo;
using vortally::StatsInfo;

// Everything `write` puts into its page file.
inline std::string Capture(const std::function<void(std::FILE*)>& write) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  write(out);
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// Vocabulary sizes of game mode m for the fixture arrays, at least 1 so that
// a fixture never writes outside them.
inline std::size_t Slots(std::int32_t count) {
  return count > 0 ? static_cast<std::size_t>(count) : 1;
}

// The page of the first player of the array: the page context of the
// player variants of the tables.
inline constexpr vortally::PageContext kFirstPlayerPage{vortally::kPlayerPage, 0, 1};

// A run of game mode m with default-like settings and no players yet.
inline StatsInfo MakeRun(std::int32_t m) {
  StatsInfo g;
  g.gameMode = m;
  g.namesInEffect = vortally::WholeVocabulary(m);
  g.tableAttributes = "bgcolor=#000000";
  g.width = 180;
  g.height = 240;
  g.plRankedCols = 3;
  for (auto* count : {&g.topWeaponCount, &g.topIncidentCount, &g.topFODCount, &g.topConnectCount,
                      &g.topMapCount, &g.topPerHourCount}) {
    *count = 10;
  }
  g.topWeaponMinUse = 30;
  g.minMapTime = 60;
  const auto weapons = Slots(vortally::WeaponCount(m)) + 1;
  const auto types = Slots(vortally::SuicideTypeCount(m));
  const auto events = Slots(vortally::EventCount(m));
  const auto roles = Slots(vortally::RoleCount(m));
  g.weaponFrags.assign(weapons, 0);
  g.victimWeaponFrags.assign(weapons, 0);
  g.suicidesPerType.assign(types, 0);
  g.incidentsPerType.assign(types, 0);
  g.eventsPerType.assign(events, 0);
  for (auto* a : {&g.roleIncidents, &g.roleEvents, &g.roleFrags, &g.roleDeaths, &g.roleSuicides}) {
    a->assign(roles, 0);
  }
  g.weaponMatrix.assign(weapons, vortally::Counts(weapons, 0));
  g.roleMatrix.assign(roles, vortally::Counts(roles, 0));
  return g;
}

// Adds a player whose arrays fit the run's game mode and `maps` map runs;
// returns the record for filling in.
inline PlInfo& AddPlayer(StatsInfo& g, const std::string& name, std::size_t maps = 0) {
  const std::int32_t m = g.gameMode;
  auto p = std::make_unique<PlInfo>();
  p->name = name;
  p->plIndex = static_cast<std::int32_t>(g.players.size());
  const auto weapons = Slots(vortally::WeaponCount(m)) + 1;
  const auto types = Slots(vortally::SuicideTypeCount(m));
  const auto events = Slots(vortally::EventCount(m));
  const auto roles = Slots(vortally::RoleCount(m));
  for (auto* a : {&p->weaponFrags, &p->weaponDeaths, &p->altWeaponFrags, &p->altWeaponDeaths}) {
    a->assign(weapons, 0);
  }
  for (auto* a : {&p->suicidesPerType, &p->incidentsPerType, &p->altSuicidesPerType}) {
    a->assign(types, 0);
  }
  p->eventsPerType.assign(events, 0);
  for (auto* a :
       {&p->roleIncidents, &p->roleEvents, &p->roleFrags, &p->roleDeaths, &p->roleSuicides}) {
    a->assign(roles, 0);
  }
  for (auto* a : {&p->mapFrags, &p->mapDeaths, &p->mapSuicides, &p->mapEvents}) {
    a->assign(maps, 0);
  }
  p->roleMatrix.assign(roles, vortally::Counts(roles, 0));
  g.players.push_back(p.get());
  g.playerRecords.push_back(std::move(p));
  g.uniquePlayers = static_cast<std::int32_t>(g.players.size());
  return *g.players.back();
}

// Sets the totals that the statistics derive from the per-type arrays.
inline void Totals(PlInfo& p) {
  auto sum = [](const vortally::Counts& c) {
    std::int32_t s = 0;
    for (auto v : c) s += v;
    return s;
  };
  p.fragTotal = sum(p.weaponFrags);
  p.deathTotal = sum(p.weaponDeaths);
  p.suicideTotal = sum(p.suicidesPerType);
  p.eventTotal = sum(p.eventsPerType);
  p.incidents = p.fragTotal + p.deathTotal + p.suicideTotal;
  p.altFragTotal = sum(p.altWeaponFrags);
  p.altDeathTotal = sum(p.altWeaponDeaths);
  p.altSuicideTotal = sum(p.altSuicidesPerType);
  p.altIncidents = p.altFragTotal + p.altDeathTotal + p.altSuicideTotal;
}

// Number of times `needle` occurs in `text`.
inline int Occurrences(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + needle.size())) {
    ++n;
  }
  return n;
}

// Every table tag that opens is closed again (upper and lower case counted
// apart, as the containers use upper case).
inline bool TablesBalanced(const std::string& html) {
  return Occurrences(html, "<table") == Occurrences(html, "</table>") &&
         Occurrences(html, "<TABLE") == Occurrences(html, "</TABLE>");
}

}  // namespace tablestest
