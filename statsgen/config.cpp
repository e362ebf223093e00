// Reading the configuration file into the settings of the run, and building
// the page, template and player page names from them.
#include "statsgen/config.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "statsgen/dates.h"
#include "statsgen/helpers.h"
#include "statsgen/run_abort.h"

namespace vortally {

// The position of each keyword here is the number applySetting switches on, and each keyword
// carries its "=" so it is compared with the whole key of a line; inserting or moving an entry
// shifts every setting after it.
const std::string_view cfgKeyWords[kCfgKeyWords] = {
    "Path=",            "Core=",            "Head=",           "SubDir=",          // 0..3
    "NoOfDaysRanked=",  "PlDir=",           "RankedPlayers=",  "Matrix=",          // 4..7
    "Width=",           "MapsShown=",       "Height=",         "Columns=",         // 8..11
    "PlRankedCols=",    "Reserved13=",      "TopWeaponMinUse=", "TopWeaponCount=", // 12..15
    "TopIncidentCount=", "TopFODCount=",    "TopConnectCount=", "TopMapCount=",    // 16..19
    "TopPerHourCount=", "ShowRank=",        "IncidentBarrier=", "ExtraSettingA=",  // 20..23
    "Reserved24=",      "Reserved25=",      "ExtraSettingB=",  "LadderFactor=",    // 24..27
    "ServerName=",      "Email=",           "BodyAttributes=", "Reserved31=",      // 28..31
    "Reserved32=",      "Reserved33=",      "Reserved34=",     "Reserved35=",      // 32..35
    "TableAttributes=", "Reserved37=",      "Reserved38=",     "ScoreFile=",       // 36..39
    "MinMapTime=",      "BuddyMode=",                                              // 40, 41
    "Buddy1=",  "Buddy2=",  "Buddy3=",  "Buddy4=",  "Buddy5=",                     // 42..46
    "Buddy6=",  "Buddy7=",  "Buddy8=",  "Buddy9=",  "Buddy10=",                    // 47..51
    "Buddy11=", "Buddy12=", "Buddy13=", "Buddy14=", "Buddy15=",                    // 52..56
    "Buddy16=", "Buddy17=", "Buddy18=", "Buddy19=", "Buddy20=",                    // 57..61
    "CssFile=",                                                                    // 62
};

namespace {

// Buddy1= stands at position 42, so a BuddyN key fills buddyNames[N - 1]: Buddy3= is position 44
// and goes to index 2.
constexpr int kFirstBuddy = 42;

// Runs before any line is read, so a key missing from the file keeps the value given here; Path
// and buddyMode get none here, and readCFGfile sets Path only when the file cannot be opened.
void setDefaults(HtmlPaths& paths, StatsInfo& g) {
  paths.scoreFile = "./Vorscore.cfg";
  paths.Core = "Vortally";
  paths.Head = "Vortally";
  paths.SubDir = "headers/";
  paths.PlDir = "players/";
  g.noOfDaysRanked = 7;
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

// The setting of keyword position `pos` receives `value`.
void applySetting(int pos, const std::string& value, HtmlPaths& paths, StatsInfo& g) {
  // Each numbered case points exactly one of number and text at its setting; the assignment after
  // the switch then stores the value once, as whole text or through leadingLong.
  std::int32_t* number = nullptr;
  std::string* text = nullptr;
  switch (pos) {
    case 0: text = &paths.Path; break;
    case 1: text = &paths.Core; break;
    case 2: text = &paths.Head; break;
    case 3: text = &paths.SubDir; break;
    case 4: number = &g.noOfDaysRanked; break;
    case 5: text = &paths.PlDir; break;
    case 6: number = &g.ranked; break;
    case 7: number = &g.matrix; break;
    case 8: number = &g.width; break;
    case 9: number = &g.mapsShown; break;
    case 10: number = &g.height; break;
    case 11: number = &g.columns; break;
    case 12: number = &g.plRankedCols; break;
    case 14: number = &g.topWeaponMinUse; break;
    case 15: number = &g.topWeaponCount; break;
    case 16: number = &g.topIncidentCount; break;
    case 17: number = &g.topFODCount; break;
    case 18: number = &g.topConnectCount; break;
    case 19: number = &g.topMapCount; break;
    case 20: number = &g.topPerHourCount; break;
    case 21: number = &g.showRank; break;
    case 22: number = &g.incidentBarrier; break;
    case 23: number = &g.extraSettingA; break;
    case 26: number = &g.extraSettingB; break;
    case 27: number = &g.ladderFactor; break;
    case 28: text = &g.serverName; break;
    case 29: text = &g.email; break;
    case 30: text = &g.bodyAttributes; break;
    case 36: text = &g.tableAttributes; break;
    case 39: text = &paths.scoreFile; break;
    case 40: number = &g.minMapTime; break;
    case 41: number = &g.buddyMode; break;
    case 62: text = &g.cssFile; break;
    default:
      // Buddy positions end in the default case and return early, so the assignment below never
      // sees them; the name is cut to kNameLimit bytes after ripStringinQuotes has worked on it.
      if (pos >= kFirstBuddy && pos < kFirstBuddy + kMaxBuddies) {
        std::string name = value;
        ripStringinQuotes(name, 1);
        if (name.size() > static_cast<size_t>(kNameLimit)) name.resize(kNameLimit);
        g.buddyNames[static_cast<size_t>(pos - kFirstBuddy)] = std::move(name);
      }
      return;  // the reserved positions set nothing
  }
  if (text != nullptr) *text = value;
  if (number != nullptr) *number = leadingLong(value);
}

// Runs once, after every line: Ranked=50 with Matrix=80 leaves matrix at 50; each top count, the
// weapon minimum use among them, is raised to at least 1 (0 or -5 gives 1); showRank becomes 0 or
// 1 (3 gives 1).
void clampSettings(StatsInfo& g) {
  if (g.matrix > g.ranked) g.matrix = g.ranked;
  for (std::int32_t* count : {&g.topWeaponMinUse, &g.topWeaponCount, &g.topIncidentCount, &g.topFODCount,
                              &g.topConnectCount, &g.topMapCount, &g.topPerHourCount}) {
    if (*count <= 0) *count = 1;
  }
  g.showRank = g.showRank > 0 ? 1 : 0;
}

}  // namespace

void applyCfgLine(const std::string& lineAsRead, HtmlPaths& paths, StatsInfo& gInfo) {
  // Tested on the line as read, before remove_CRLF: an empty line, a line that is only its line
  // end, and a "//" line set nothing; a line of only CR LF passes here but has no "=" below.
  if (lineAsRead.empty() || lineAsRead[0] == '\n') return;
  if (lineAsRead.starts_with("//")) return;
  std::string line = lineAsRead;
  remove_CRLF(line);
  // A keyword names its setting only in the part of the line up to its first
  // "=": a value that happens to contain another keyword sets nothing else.
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  const std::string_view name = std::string_view(line).substr(0, equals + 1);
  for (int pos = 0; pos < kCfgKeyWords; ++pos) {
    const std::string_view keyword = cfgKeyWords[pos];
    // The length test is on the line as read, line end included: "Path=\n" is longer than "Path="
    // and sets an empty Path, while a last line "Path=" with no line end is as long as its keyword
    // and sets nothing.
    if (lineAsRead.size() <= keyword.size() || !name.ends_with(keyword)) continue;
    // The value is what follows the first k characters of the line, so a
    // keyword is expected at the start of its line.
    const std::string value(stripspaces(std::string_view(line).substr(keyword.size())));
    applySetting(pos, value, paths, gInfo);
  }
}

void readCFGfile(HtmlPaths& paths, StatsInfo& gInfo) {
  setDefaults(paths, gInfo);
  // Opened in binary mode, so the CR before each LF stays in the line and is left to remove_CRLF
  // in applyCfgLine.
  std::ifstream file(paths.cfgFile, std::ios::binary);
  if (!file.is_open()) {
    std::printf("Can't >>open<< your .cfg file...\n  <%s>\n", paths.cfgFile.c_str());
    std::printf("Using default '.' path \"./stats/\" and internal defaults!\n");
    paths.Path = "./stats/";
  } else {
    std::string line;
    while (std::getline(file, line)) {
      if (!file.eof()) line += '\n';  // the line as read keeps its line end
      applyCfgLine(line, paths, gInfo);
    }
    // Only a read error aborts; the eof and fail states left by the getline that ends the loop are
    // the normal end.
    if (file.bad()) {
      std::printf("Error during .cfg <%s> read...", paths.cfgFile.c_str());
      AbortRun(1);
    }
  }
  // "Path=/var/www/stats" means the directory: every name is built by
  // appending to Path, so it must end in its "/".
  if (!paths.Path.empty() && paths.Path.back() != '/') paths.Path += '/';
  clampSettings(gInfo);
  std::printf(".Cfg: Ranked[%ld] Matrix[%ld] Width[%ld]\n", static_cast<long>(gInfo.ranked),
              static_cast<long>(gInfo.matrix), static_cast<long>(gInfo.width));
  std::printf(".Cfg: MapsShown[%ld] Height[%ld] Columns[%ld] PlRankedCols[%ld]\n", static_cast<long>(gInfo.mapsShown),
              static_cast<long>(gInfo.height), static_cast<long>(gInfo.columns),
              static_cast<long>(gInfo.plRankedCols));
}

// Builds from the settings, so readCFGfile must run first; unlike Path, SubDir and PlDir are
// joined as they stand and need their own trailing "/", which the defaults have.
void setHTMLpaths(HtmlPaths& paths, StatsInfo& gInfo) {
  std::printf(".Cfg: Path[%s] Core[%s] Head[%s]\n", paths.Path.c_str(), paths.Core.c_str(), paths.Head.c_str());
  std::printf(".Cfg: SubDir[%s] PlDir[%s] NoOfDaysRanked[%ld]\n", paths.SubDir.c_str(), paths.PlDir.c_str(),
              static_cast<long>(gInfo.noOfDaysRanked));
  for (int p = 0; p < kPageCount; ++p) {
    const std::string stem = pagelist[p];
    PageNames& page = paths.pages[static_cast<size_t>(p)];
    // With Path "./stats/", the other defaults and page stem "X": link "VortallyX.html", file
    // "./stats/VortallyX.html", head "./stats/headers/VortallyXHead.html"; only the link leaves
    // Path out, being relative to the pages' directory.
    page.pageLink = paths.Core + stem + ".html";
    page.pageFile = paths.Path + paths.Core + stem + ".html";
    page.pageHead = paths.Path + paths.SubDir + paths.Head + stem + "Head.html";
  }
  paths.playerLink = paths.PlDir + paths.Core + "Player";
  paths.playerFile = paths.Path + paths.PlDir + paths.Core + "Player";
  filedate("", 0, gInfo.currentDate);
  filedate("", 2, gInfo.currentDateTime);
}

}  // namespace vortally
