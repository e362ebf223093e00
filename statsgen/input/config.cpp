// Reading the configuration file into the settings of the run, and building
// the page, template and player page names from them.
#include "statsgen/input/config.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "statsgen/console.h"
#include "statsgen/input/helpers.h"
#include "statsgen/run_abort.h"

namespace vortally {

namespace {

void setDefaults(HtmlPaths& paths, Settings& g) {
  paths.scoreFile = "./Vorscore.cfg";
  paths.Core = "Vortally";
  paths.Head = "Vortally";
  paths.SubDir = "headers/";
  paths.PlDir = "players/";
  g.noOfDaysRanked = 7;
  g.noOfDaysRankedLong = 30;
  g.awardMinMinutes = 10;
  g.awardMinWeaponFrags = 5;
  g.rankBots = 0;
  g.ranked = 90;
  g.matrix = 24;
  g.width = 180;
  g.mapsShown = 50;
  g.height = 240;
  g.columns = 3;
  g.plRankedCols = 3;
  g.topWeaponMinUse = 30;
  g.topWeaponCount = 10;
  g.topIncidentCount = 10;
  g.topFODCount = 10;
  g.topConnectCount = 10;
  g.topMapCount = 10;
  g.topPerHourCount = 10;
  g.showRank = 1;
  g.incidentBarrier = 0;
  g.extraSettingA = 16;
  g.extraSettingB = 0;
  g.ladderFactor = 8;
  g.serverName = "Server name for rent here ;)";
  g.email = "webmaster@example.com";
  g.bodyAttributes = "BGCOLOR=#000000 TEXT=#FFFFFF LINK=#D65C53 VLINK=#A9A4A4 alink=#FFFFFF";
  g.tableAttributes = "bgcolor=#000000";
  g.minMapTime = 60;
  // The pages and the style sheet lie in the same directory (player pages
  // reach it through their base link), so the link is the bare file name.
  g.cssFile = "vortally.css";
}

// What a keyword's value sets. Each setter writes one field of the file
// names or of the run record.
template <std::string HtmlPaths::*field>
void PathText(const std::string& value, HtmlPaths& paths, Settings&) {
  paths.*field = value;
}

template <std::string Settings::*field>
void Text(const std::string& value, HtmlPaths&, Settings& g) {
  g.*field = value;
}

template <std::int32_t Settings::*field>
void Number(const std::string& value, HtmlPaths&, Settings& g) {
  g.*field = leadingLong(value);
}

// A buddy's name is quoted and cut to the longest name kept.
template <int buddy>
void Buddy(const std::string& value, HtmlPaths&, Settings& g) {
  static_assert(buddy >= 0 && buddy < kMaxBuddies);
  std::string name = value;
  ripStringinQuotes(name, 1);
  if (name.size() > static_cast<size_t>(kNameLimit)) name.resize(kNameLimit);
  g.buddyNames[buddy] = std::move(name);
}

// A reserved keyword keeps its place and sets nothing.
void Reserved(const std::string&, HtmlPaths&, Settings&) {}

using G = Settings;

// The keywords in their fixed order, each with its setter.
constexpr std::array<CfgKeyWord, kCfgKeyWords> kRows = {{
    {"Path=", PathText<&HtmlPaths::Path>},                    // 0
    {"Core=", PathText<&HtmlPaths::Core>},                    // 1
    {"Head=", PathText<&HtmlPaths::Head>},                    // 2
    {"SubDir=", PathText<&HtmlPaths::SubDir>},                // 3
    {"NoOfDaysRanked=", Number<&G::noOfDaysRanked>},          // 4
    {"PlDir=", PathText<&HtmlPaths::PlDir>},                  // 5
    {"RankedPlayers=", Number<&G::ranked>},                   // 6
    {"Matrix=", Number<&G::matrix>},                          // 7
    {"Width=", Number<&G::width>},                            // 8
    {"MapsShown=", Number<&G::mapsShown>},                    // 9
    {"Height=", Number<&G::height>},                          // 10
    {"Columns=", Number<&G::columns>},                        // 11
    {"PlRankedCols=", Number<&G::plRankedCols>},              // 12
    {"Reserved13=", Reserved},                                // 13
    {"TopWeaponMinUse=", Number<&G::topWeaponMinUse>},        // 14
    {"TopWeaponCount=", Number<&G::topWeaponCount>},          // 15
    {"TopIncidentCount=", Number<&G::topIncidentCount>},      // 16
    {"TopFODCount=", Number<&G::topFODCount>},                // 17
    {"TopConnectCount=", Number<&G::topConnectCount>},        // 18
    {"TopMapCount=", Number<&G::topMapCount>},                // 19
    {"TopPerHourCount=", Number<&G::topPerHourCount>},        // 20
    {"ShowRank=", Number<&G::showRank>},                      // 21
    {"IncidentBarrier=", Number<&G::incidentBarrier>},        // 22
    {"ExtraSettingA=", Number<&G::extraSettingA>},            // 23
    {"Reserved24=", Reserved},                                // 24
    {"Reserved25=", Reserved},                                // 25
    {"ExtraSettingB=", Number<&G::extraSettingB>},            // 26
    {"LadderFactor=", Number<&G::ladderFactor>},              // 27
    {"ServerName=", Text<&G::serverName>},                    // 28
    {"Email=", Text<&G::email>},                              // 29
    {"BodyAttributes=", Text<&G::bodyAttributes>},            // 30
    {"Reserved31=", Reserved},                                // 31
    {"Reserved32=", Reserved},                                // 32
    {"Reserved33=", Reserved},                                // 33
    {"Reserved34=", Reserved},                                // 34
    {"Reserved35=", Reserved},                                // 35
    {"TableAttributes=", Text<&G::tableAttributes>},          // 36
    {"Reserved37=", Reserved},                                // 37
    {"Reserved38=", Reserved},                                // 38
    {"ScoreFile=", PathText<&HtmlPaths::scoreFile>},          // 39
    {"MinMapTime=", Number<&G::minMapTime>},                  // 40
    {"BuddyMode=", Number<&G::buddyMode>},                    // 41
    {"Buddy1=", Buddy<0>},   {"Buddy2=", Buddy<1>},   {"Buddy3=", Buddy<2>},     // 42..44
    {"Buddy4=", Buddy<3>},   {"Buddy5=", Buddy<4>},   {"Buddy6=", Buddy<5>},     // 45..47
    {"Buddy7=", Buddy<6>},   {"Buddy8=", Buddy<7>},   {"Buddy9=", Buddy<8>},     // 48..50
    {"Buddy10=", Buddy<9>},  {"Buddy11=", Buddy<10>}, {"Buddy12=", Buddy<11>},   // 51..53
    {"Buddy13=", Buddy<12>}, {"Buddy14=", Buddy<13>}, {"Buddy15=", Buddy<14>},   // 54..56
    {"Buddy16=", Buddy<15>}, {"Buddy17=", Buddy<16>}, {"Buddy18=", Buddy<17>},   // 57..59
    {"Buddy19=", Buddy<18>}, {"Buddy20=", Buddy<19>},                            // 60, 61
    {"CssFile=", Text<&G::cssFile>},                          // 62
    {"NoOfDaysRankedLong=", Number<&G::noOfDaysRankedLong>},  // 63
    {"AwardMinMinutes=", Number<&G::awardMinMinutes>},        // 64
    {"AwardMinWeaponFrags=", Number<&G::awardMinWeaponFrags>},  // 65
    {"RankBots=", Number<&G::rankBots>},                      // 66
}};

constexpr std::array<std::string_view, kCfgKeyWords> NamesOf(const std::array<CfgKeyWord, kCfgKeyWords>& rows) {
  std::array<std::string_view, kCfgKeyWords> names{};
  for (std::size_t i = 0; i < rows.size(); ++i) names[i] = rows[i].name;
  return names;
}
// A list shorter than kCfgKeyWords would leave nameless rows at its end.
static_assert(std::ranges::none_of(NamesOf(kRows), [](std::string_view name) { return name.empty(); }),
              "every configuration keyword row has a name");

// The number keywords with the least value that makes sense; a smaller one
// is raised to it, with a warning. kNoLeast: any number will do.
constexpr std::int32_t kNoLeast = std::numeric_limits<std::int32_t>::min();
struct NumberRule {
  std::string_view name;
  std::int32_t Settings::*field;
  std::int32_t least;
};
constexpr NumberRule kNumberRules[] = {
    {"NoOfDaysRanked=", &G::noOfDaysRanked, 0},  {"RankedPlayers=", &G::ranked, 1},
    {"Matrix=", &G::matrix, 1},                  {"Width=", &G::width, 1},
    {"MapsShown=", &G::mapsShown, 0},            {"Height=", &G::height, 1},
    {"Columns=", &G::columns, 1},                {"PlRankedCols=", &G::plRankedCols, 1},
    {"TopWeaponMinUse=", &G::topWeaponMinUse, 1}, {"TopWeaponCount=", &G::topWeaponCount, 1},
    {"TopIncidentCount=", &G::topIncidentCount, 1}, {"TopFODCount=", &G::topFODCount, 1},
    {"TopConnectCount=", &G::topConnectCount, 1}, {"TopMapCount=", &G::topMapCount, 1},
    {"TopPerHourCount=", &G::topPerHourCount, 1}, {"ShowRank=", &G::showRank, kNoLeast},
    {"IncidentBarrier=", &G::incidentBarrier, kNoLeast}, {"ExtraSettingA=", &G::extraSettingA, kNoLeast},
    {"ExtraSettingB=", &G::extraSettingB, kNoLeast}, {"LadderFactor=", &G::ladderFactor, kNoLeast},
    {"MinMapTime=", &G::minMapTime, 0},          {"BuddyMode=", &G::buddyMode, 0},
    {"NoOfDaysRankedLong=", &G::noOfDaysRankedLong, 0}, {"AwardMinMinutes=", &G::awardMinMinutes, 0},
    {"AwardMinWeaponFrags=", &G::awardMinWeaponFrags, 1}, {"RankBots=", &G::rankBots, 0},
};

// A whole number as written by hand: an optional sign and digits only.
bool WholeNumber(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Letters to change to turn `a` into `b`, in any letter case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The keyword closest to a misspelt one (the reserved ones are never meant).
std::string_view NearestKeyword(std::string_view name) {
  std::string_view best;
  std::size_t bestDistance = std::numeric_limits<std::size_t>::max();
  for (const CfgKeyWord& keyword : kRows) {
    if (keyword.name.starts_with("Reserved")) continue;
    const std::size_t distance = EditDistance(name, keyword.name);
    if (distance < bestDistance) {
      best = keyword.name;
      bestDistance = distance;
    }
  }
  return best;
}

// Warns about a line that sets nothing (no "=", an unknown keyword) and
// about a number that is no whole number or lies below its least sensible
// value; the latter is raised to that value. The line was applied already.
void checkCfgLine(const std::string& lineAsRead, long lineNo, const std::string& cfgFile, Settings& g) {
  if (lineAsRead.empty() || lineAsRead[0] == '\n' || lineAsRead.starts_with("//")) return;
  std::string line = lineAsRead;
  remove_CRLF(line);
  const std::string_view shown = stripspaces(std::string_view(line));
  if (shown.empty()) return;
  const size_t equals = line.find('=');
  if (equals == std::string::npos) {
    Print("Warning: <%s> line %ld: no Keyword=value, the line is ignored: %.*s\n", cfgFile.c_str(), lineNo,
          static_cast<int>(shown.size()), shown.data());
    return;
  }
  const std::string_view name = std::string_view(line).substr(0, equals + 1);
  bool known = false;
  for (const CfgKeyWord& keyword : kRows) known = known || name.ends_with(keyword.name);
  if (!known) {
    const std::string_view typed = stripspaces(name);
    const std::string_view nearest = NearestKeyword(typed);
    Print("Warning: <%s> line %ld: unknown keyword %.*s, the line is ignored (nearest known keyword: %.*s)\n",
          cfgFile.c_str(), lineNo, static_cast<int>(typed.size()), typed.data(), static_cast<int>(nearest.size()),
          nearest.data());
    return;
  }
  for (const NumberRule& rule : kNumberRules) {
    if (!name.ends_with(rule.name) || lineAsRead.size() <= rule.name.size()) continue;
    const std::string_view value = stripspaces(std::string_view(line).substr(rule.name.size()));
    const std::int32_t number = leadingLong(value);
    const std::int32_t used = std::max(number, rule.least);
    if (!WholeNumber(value)) {
      Print("Warning: <%s> line %ld: %.*s%.*s is not a whole number; %ld is used\n", cfgFile.c_str(), lineNo,
            static_cast<int>(rule.name.size()), rule.name.data(), static_cast<int>(value.size()), value.data(),
            static_cast<long>(used));
    } else if (number < rule.least) {
      Print("Warning: <%s> line %ld: %.*s%.*s is below %ld; %ld is used instead\n", cfgFile.c_str(), lineNo,
            static_cast<int>(rule.name.size()), rule.name.data(), static_cast<int>(value.size()), value.data(),
            static_cast<long>(rule.least), static_cast<long>(used));
    }
    g.*rule.field = used;
  }
}

void clampSettings(Settings& g) {
  if (g.matrix > g.ranked) g.matrix = g.ranked;
  for (std::int32_t* count : {&g.topWeaponMinUse, &g.topWeaponCount, &g.topIncidentCount, &g.topFODCount,
                              &g.topConnectCount, &g.topMapCount, &g.topPerHourCount}) {
    if (*count <= 0) *count = 1;
  }
  g.showRank = g.showRank > 0 ? 1 : 0;
  g.rankBots = g.rankBots > 0 ? 1 : 0;
}

}  // namespace

const std::array<CfgKeyWord, kCfgKeyWords> cfgKeyWordTable = kRows;
const std::array<std::string_view, kCfgKeyWords> cfgKeyWords = NamesOf(kRows);

void applyCfgLine(const std::string& lineAsRead, HtmlPaths& paths, Settings& gInfo) {
  if (lineAsRead.empty() || lineAsRead[0] == '\n') return;
  if (lineAsRead.starts_with("//")) return;
  std::string line = lineAsRead;
  remove_CRLF(line);
  // A keyword names its setting only in the part of the line up to its first
  // "=": a value that happens to contain another keyword sets nothing else.
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  const std::string_view name = std::string_view(line).substr(0, equals + 1);
  for (const CfgKeyWord& keyword : cfgKeyWordTable) {
    if (lineAsRead.size() <= keyword.name.size() || !name.ends_with(keyword.name)) continue;
    // The value is what follows the first k characters of the line, so a
    // keyword is expected at the start of its line.
    const std::string value(stripspaces(std::string_view(line).substr(keyword.name.size())));
    keyword.apply(value, paths, gInfo);
  }
}

void readCFGfile(HtmlPaths& paths, Settings& gInfo) {
  setDefaults(paths, gInfo);
  std::ifstream file(paths.cfgFile, std::ios::binary);
  if (!file.is_open()) {
    Print("Can't >>open<< your .cfg file...\n  <%s>\n", paths.cfgFile.c_str());
    Print("Using default '.' path \"./stats/\" and internal defaults!\n");
    paths.Path = "./stats/";
  } else {
    std::string line;
    long lineNo = 0;
    while (std::getline(file, line)) {
      ++lineNo;
      if (!file.eof()) line += '\n';  // the line as read keeps its line end
      applyCfgLine(line, paths, gInfo);
      checkCfgLine(line, lineNo, paths.cfgFile, gInfo);
    }
    if (file.bad()) {
      Print("Error during .cfg <%s> read...", paths.cfgFile.c_str());
      AbortRun(1);
    }
  }
  // "Path=/var/www/stats" means the directory: every name is built by
  // appending to Path, so it must end in its "/".
  if (!paths.Path.empty() && paths.Path.back() != '/') paths.Path += '/';
  clampSettings(gInfo);
  Print(".Cfg: Ranked[%ld] Matrix[%ld] Width[%ld]\n", static_cast<long>(gInfo.ranked),
        static_cast<long>(gInfo.matrix), static_cast<long>(gInfo.width));
  Print(".Cfg: MapsShown[%ld] Height[%ld] Columns[%ld] PlRankedCols[%ld]\n", static_cast<long>(gInfo.mapsShown),
        static_cast<long>(gInfo.height), static_cast<long>(gInfo.columns),
        static_cast<long>(gInfo.plRankedCols));
}

void setHTMLpaths(HtmlPaths& paths, const Settings& settings) {
  Print(".Cfg: Path[%s] Core[%s] Head[%s]\n", paths.Path.c_str(), paths.Core.c_str(), paths.Head.c_str());
  // Core and Head begin file names inside Path: a slash or ".." would put
  // pages (or read templates) outside the site.
  for (const auto& [keyword, stem] : {std::pair{"Core", &paths.Core}, std::pair{"Head", &paths.Head}}) {
    if (stem->find('/') != std::string::npos || stem->find("..") != std::string::npos) {
      Print("Vortally: %s=%s may not hold \"/\" or \"..\": it begins the file names inside Path=; no pages "
            "written.\n",
            keyword, stem->c_str());
      AbortRun(1);
    }
  }
  Print(".Cfg: SubDir[%s] PlDir[%s] NoOfDaysRanked[%ld]\n", paths.SubDir.c_str(), paths.PlDir.c_str(),
        static_cast<long>(settings.noOfDaysRanked));
  for (int p = 0; p < kPageCount; ++p) {
    const std::string stem = pagelist[p];
    PageNames& page = paths.pages[static_cast<size_t>(p)];
    page.pageLink = paths.Core + stem + ".html";
    page.pageFile = paths.Path + paths.Core + stem + ".html";
    page.pageHead = paths.Path + paths.SubDir + paths.Head + stem + "Head.html";
  }
  paths.playerLink = paths.PlDir + paths.Core + "Player";
  paths.playerFile = paths.Path + paths.PlDir + paths.Core + "Player";
}

}  // namespace vortally
