// <Core>.json and <Core>-data.js: the run's figures as data.
#include "statsgen/site/site_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "statsgen/console.h"
#include "statsgen/stats/counts.h"
#include "statsgen/stats/pseudo_players.h"
#include "statsgen/input/dates.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/json_text.h"
#include "statsgen/site/not_ranked.h"
#include "statsgen/site/page_file.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/period_pages.h"
#include "statsgen/site/tables_leaders.h"
#include "statsgen/site/tables_recent.h"
#include "statsgen/stats/table_vocabulary.h"

namespace vortally {

namespace {

// Where the text goes while it is built: with a drain, the text built so
// far is handed on whenever it passes kDrainAt bytes, so that the data of a
// million players never stands in memory whole.
using Drain = std::function<void(std::string&)>;
constexpr std::size_t kDrainAt = std::size_t{1} << 20;

void MaybeDrain(std::string& out, const Drain* drain) {
  if (drain != nullptr && out.size() >= kDrainAt) {
    (*drain)(out);
    out.clear();
  }
}

void AppendKey(std::string& out, const char* key) {
  out += '"';
  out += key;
  out += "\":";
}

void AppendNumber(std::string& out, std::int64_t value) { out += std::to_string(value); }

// A score as the pages round it (two decimals), without trailing zeros:
// 12.5, 3, -0.25. A score that is not a number is null.
void AppendScore(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number(text);
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  if (number == "-0") number = "0";
  out += number;
}

// One player; `ranked` players have a place; `page` is the link to his
// page, none when empty.
void AppendPlayer(std::string& out, const StatsInfo& gInfo, const PlInfo& p, bool ranked,
                  const std::string& page) {
  out += '{';
  AppendKey(out, "name");
  AppendJsonString(out, p.name);
  out += ',';
  AppendKey(out, "place");
  out += ranked ? std::to_string(std::int64_t{p.rankPos} + 1) : "null";
  out += ',';
  AppendKey(out, "rank");
  AppendScore(out, p.rankScore);
  const std::array<std::pair<const char*, std::int32_t>, 4> totals = {{
      {"frags", p.fragTotal},
      {"deaths", p.deathTotal},
      {"suicides", p.suicideTotal},
      {"events", p.eventTotal},
  }};
  for (const auto& [key, value] : totals) {
    out += ',';
    AppendKey(out, key);
    AppendNumber(out, value);
  }
  out += ',';
  AppendKey(out, "page");
  if (!page.empty()) {
    AppendJsonString(out, page);
  } else {
    out += "null";
  }
  out += ',';
  AppendKey(out, "notRanked");
  if (ranked) {
    out += "null";
  } else {
    AppendJsonString(out, NotRankedText(gInfo, p));
  }
  // Only where the meta log's player records say so: a bot, other names.
  if (p.bot) {
    out += ',';
    AppendKey(out, "bot");
    out += "true";
  }
  if (p.plIndex >= 0 && static_cast<std::size_t>(p.plIndex) < gInfo.otherNames.size() &&
      !gInfo.otherNames[static_cast<std::size_t>(p.plIndex)].empty()) {
    out += ',';
    AppendKey(out, "aka");
    out += '[';
    bool first = true;
    for (const std::string& name : gInfo.otherNames[static_cast<std::size_t>(p.plIndex)]) {
      if (!first) out += ',';
      first = false;
      AppendJsonString(out, name);
    }
    out += ']';
  }
  out += '}';
}

void AppendPlayers(std::string& out, const HtmlPaths& paths, const StatsInfo& gInfo,
                   Players players, const Drain* drain) {
  out += "\"players\":[";
  bool first = true;
  for (const ListedPlayer& listed : ListedPlayers(paths, gInfo, players)) {
    if (!first) out += ',';
    first = false;
    AppendPlayer(out, gInfo, *listed.player, listed.ranked, listed.page);
    MaybeDrain(out, drain);
  }
  out += ']';
}

void AppendMaps(std::string& out, const StatsInfo& gInfo, const Drain* drain) {
  out += "\"maps\":[";
  const auto lines = static_cast<std::int32_t>(gInfo.frags.size());
  bool first = true;
  for (std::int32_t m = 0; m < gInfo.levelChanges; ++m) {
    if (static_cast<std::size_t>(m) + 1 >= gInfo.gleveloffset.size()) break;
    const std::int32_t b = gInfo.gleveloffset[static_cast<std::size_t>(m)];
    const std::int32_t e = std::min(gInfo.gleveloffset[static_cast<std::size_t>(m) + 1], lines) - 1;
    if (b < 0 || b > e) continue;
    const FragLine& line = gInfo.frags[static_cast<std::size_t>(b)];
    const std::int32_t run = line[kMapRun];
    const bool named = run >= 0 && static_cast<std::size_t>(run) < gInfo.mapNames.size();
    if (!first) out += ',';
    first = false;
    out += '{';
    AppendKey(out, "map");
    AppendJsonString(out, named ? gInfo.mapNames[static_cast<std::size_t>(run)] : std::string());
    out += ',';
    AppendKey(out, "start");
    if (line[kDate] == -1 || line[kTime] == -1) {
      out += "null";
    } else {
      std::string text;
      AppendJsonString(out, chardate(gInfo, b, 1, text));
    }
    out += ',';
    AppendKey(out, "frags");
    std::array<std::int32_t, 3> fse{};
    AppendNumber(out, PerRangeCountFSE(gInfo, b, e, fse, 0));
    out += '}';
    MaybeDrain(out, drain);
  }
  out += ']';
}

void AppendWeapons(std::string& out, const StatsInfo& gInfo) {
  out += "\"weapons\":[";
  const std::int32_t m = gInfo.gameMode;
  bool first = true;
  for (std::int32_t w = 0; w < WeaponCount(gInfo); ++w) {
    const std::int32_t frags = CountAt(gInfo.weaponFrags, w);
    if (frags <= 0) continue;
    if (!first) out += ',';
    first = false;
    out += '{';
    AppendKey(out, "weapon");
    AppendJsonString(out, WeaponName(m, w));
    out += ',';
    AppendKey(out, "frags");
    AppendNumber(out, frags);
    out += '}';
  }
  out += ']';
}

// Opens the temporary file of data file `file`, to be handed to the batch
// that puts it in place with the pages.
std::unique_ptr<PageFile> OpenData(const std::string& file) {
  auto staged = std::make_unique<PageFile>(file, "data file");
  if (staged->out() == nullptr) {
    Print("Can't >>open<< write your data file...\n  <%s>\n", file.c_str());
    Print("  Reason: %s\n", staged->reason());
    AbortRun(1);
  }
  Print("        Writing... <%s>\n", file.c_str());
  return staged;
}

// "YYYY-MM-DD" of a YYYYMMDD date.
std::string IsoDate(std::int32_t date) {
  return Format("%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
}

// Every period: its days, first and last day, pages and players.
void AppendPeriods(std::string& out, const HtmlPaths& paths, const std::vector<PeriodRun>& periods,
                   const Drain* drain) {
  out += "\"periods\":[";
  for (std::size_t k = 0; k < periods.size(); ++k) {
    const PeriodRun& period = periods[k];
    if (k > 0) out += ',';
    out += '{';
    AppendKey(out, "days");
    AppendNumber(out, period.days);
    out += ',';
    AppendKey(out, "from");
    AppendJsonString(out, IsoDate(period.firstDate));
    out += ',';
    AppendKey(out, "to");
    AppendJsonString(out, IsoDate(period.lastDate));
    out += ',';
    AppendKey(out, "ranking");
    AppendJsonString(out, PeriodPageName(paths.pages[kPageRanking].pageLink, period.suffix));
    out += ',';
    AppendPlayers(out, paths, *period.info, Players(period.info->players), drain);
    out += '}';
  }
  out += ']';
}

}  // namespace

std::vector<ListedPlayer> ListedPlayers(const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  const std::vector<const PlInfo*> ranked = RankedByPlace(gInfo, players);
  // The world and the teams stand last in the array and are no players.
  // The others' pages are numbered by their position in the array.
  const auto listed = ListedPlayerCount(gInfo, players);
  std::vector<std::pair<const PlInfo*, std::size_t>> others;
  for (std::size_t j = ranked.size(); j < listed; ++j) others.emplace_back(players[j], j);
  std::sort(others.begin(), others.end(),
            [](const auto& a, const auto& b) { return a.first->plIndex < b.first->plIndex; });
  // On a period's record every player with an all-time page links it; on the
  // all-time record every player has a page: the ranked ones numbered by
  // place, the others by their position in the array.
  const bool period = !gInfo.playerPages.empty();
  auto page = [&](const PlInfo& p, std::size_t pageNumber) {
    if (period) {
      const std::string href = PlayerPageHref(paths, gInfo, p);
      return href.starts_with(paths.playerLink) ? href : std::string();
    }
    return paths.playerLink + std::to_string(pageNumber) + ".html";
  };
  std::vector<ListedPlayer> result;
  result.reserve(ranked.size() + others.size());
  for (const PlInfo* p : ranked) result.push_back({p, true, page(*p, static_cast<std::size_t>(p->rankPos))});
  for (const auto& [p, j] : others) result.push_back({p, false, page(*p, j)});
  return result;
}

namespace {

// The JSON text into `out`, handed to `drain` (when given) piece by piece;
// what is left at the end stays in `out`.
void BuildSiteDataJson(std::string& out, const HtmlPaths& paths, const StatsInfo& gInfo,
                       Players players, const std::vector<PeriodRun>& periods,
                       const Drain* drain) {
  out += '{';
  AppendKey(out, "generated");
  AppendJsonString(out, gInfo.currentDateTime);
  out += ',';
  AppendKey(out, "game");
  AppendJsonString(out, GameName(gInfo));
  out += ',';
  AppendPlayers(out, paths, gInfo, players, drain);
  out += ',';
  AppendMaps(out, gInfo, drain);
  out += ',';
  AppendWeapons(out, gInfo);
  if (!periods.empty()) {
    out += ',';
    AppendPeriods(out, paths, periods, drain);
  }
  out += '}';
}

}  // namespace

std::string SiteDataJson(const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                         const std::vector<PeriodRun>& periods) {
  std::string out;
  BuildSiteDataJson(out, paths, gInfo, players, periods, nullptr);
  return out;
}

void WriteSiteData(const HtmlPaths& paths, const StatsInfo& gInfo, Players players, SiteBatch& batch,
                   const std::vector<PeriodRun>& periods) {
  // Both files get the same text, written as it is built.
  const std::string stem = paths.Path + paths.Core;
  auto json = OpenData(stem + ".json");
  auto script = OpenData(stem + "-data.js");
  const Drain drain = [&](std::string& text) {
    std::fwrite(text.data(), 1, text.size(), json->out());
    std::fwrite(text.data(), 1, text.size(), script->out());
  };
  std::fputs("window.vortallyData = ", script->out());
  std::string out;
  out.reserve(kDrainAt + (kDrainAt >> 2));
  BuildSiteDataJson(out, paths, gInfo, players, periods, &drain);
  drain(out);
  std::fputs("\n", json->out());
  std::fputs(";\n", script->out());
  json->Close();  // a failed write ends the run here, with its reason
  script->Close();
  batch.Add(std::move(json));
  batch.Add(std::move(script));
}

void WriteSiteData(const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  SiteBatch batch;
  WriteSiteData(paths, gInfo, players, batch);
  batch.Commit();
}

}  // namespace vortally
