// Template copying and key-line expansion: the key words, their actions, and
// the weapon sentences.
#include "statsgen/templates.h"

#include <algorithm>
#include <vector>

#include "statsgen/colour_classes.h"
#include "statsgen/html_escape.h"
#include "statsgen/run_abort.h"
#include "statsgen/table_vocabulary.h"
#include "statsgen/tables_leaders.h"
#include "statsgen/top_list_links.h"
#include "common/game_catalogue.h"

namespace vortally {

// A template line counts as a key line only when it begins with this marker at its first byte. The
// text after it is then matched against keylist.
const char* const keyline = "<!--#";

// Words 7, 8, 11, 15 and 16 are known to operators through the message that
// says they have no function; they keep their places. Words that do nothing
// are named Spare, except 0, which serves as a comment that never reaches
// the page.
const char* const keylist[kKeyCount] = {
    "Comment",                     // 0
    "RankedSetting",               // 1
    "UniquePlayers",               // 2
    "RankedPlayers",               // 3
    "GeneratedAt",                 // 4
    "TableGlobalMisc",             // 5
    "TableGlobalInventory",        // 6
    "TableWeaponFrags",            // 7
    "TableGlobalSuicides",         // 8
    "TableMapList",                // 9
    "ChartPlayersPerMap",          // 10
    "TableWeaponDeaths",           // 11
    "TableGlobalWeapons",          // 12
    "TableWeaponCorrelation",      // 13
    "TableSuicideTypes",           // 14
    "TablePlayerNames",            // 15
    "TablePlayerNetto",            // 16
    "ChartPlayerWeapons",          // 17
    "TablePlayerWeapons",          // 18
    "ChartPlayerAltWeapons",       // 19
    "TablePlayerAltWeapons",       // 20
    "PlayerName",                  // 21
    "TablePlayerSuicideTypes",     // 22
    "ChartPlayerFragsPerHour",     // 23
    "TablePlayerMapList",          // 24
    "MatrixRanking",               // 25
    "MatrixDifference",            // 26
    "ListRankedByNumber",          // 27
    "MatrixSetting",               // 28
    "MatrixIntensityRanking",      // 29
    "MatrixIntensityDifference",   // 30
    "TableRankingSummary",         // 31
    "RankedMinusOne",              // 32
    "RankedCount",                 // 33
    "LinkEvents",                  // 34
    "LinkSuicides",                // 35
    "ListRankedByPlace",           // 36
    "LinkMaps",                    // 37
    "LinkRanking",                 // 38
    "GameName",                    // 39
    "LinkRoles",                   // 40
    "LinkWeapons",                 // 41
    "LinkBuddies",                 // 42
    "LinkMatrix",                  // 43
    "ListRankedShown",             // 44
    "PlayerSpanOpen",              // 45
    "PlayerPlace",                 // 46
    "PlayerScore",                 // 47
    "Spare48",                     // 48
    "TableTopWeapons",             // 49
    "TopWeaponMinUse",             // 50
    "TableTopIncidents",           // 51
    "TopWeaponCount",              // 52
    "WeaponSentence",              // 53
    "WeaponLinkSentence",          // 54
    "TableTopDeathTypes",          // 55
    "TableTopConnects",            // 56
    "TableTopMaps",                // 57
    "TableTopPerHour",             // 58
    "ServerName",                  // 59
    "ContactEmail",                // 60
    "BodyAttributes",              // 61
    "Spare62",                     // 62
    "Spare63",                     // 63
    "Spare64",                     // 64
    "Spare65",                     // 65
    "Spare66",                     // 66
    "TableAttributes",             // 67
    "Spare68",                     // 68
    "Spare69",                     // 69
    "Version",                     // 70
    "TableEvents",                 // 71
    "TableRoles",                  // 72
    "TableRoleCorrelation",        // 73
    "TablePlayerEvents",           // 74
    "TablePlayerRoles",            // 75
    "TablePlayerOverview",         // 76
    "TablePlayerRoleCorrelation",  // 77
    "TablePlayerStreaks",          // 78
    "TableBuddyOverview",          // 79
    "TableBuddyFrags",             // 80
    "TableBuddyDeaths",            // 81
    "TableBuddySuicides",          // 82
    "TableBuddyEvents",            // 83
    "TableBuddyEventPoints",       // 84
    "TableBuddyRoles",             // 85
    "TableBuddyFragStreaks",       // 86
    "TableBuddyDeathStreaks",      // 87
    "TableBuddyPlacedAt",          // 88
    "LinkPlayers",                 // 89
    "TableBuddyList",              // 90
    "LinkTopLists",                // 91
    "LinkLadder",                  // 92
    "MinMapTime",                  // 93
    "IncidentBarrier",             // 94
    "CssFile",                     // 95
    "MapsShown",                   // 96
    "TableLeaders",                // 97
};

// Written verbatim by key word 70 (Version).
const char* const kTemplateVersionText = "v5.21  21.10.01 18:08";

namespace {

// Widens values to long for the %ld formats used by every numeric key word.
long L(std::int32_t value) { return static_cast<long>(value); }

// The player whose page is being written, or nullptr when `curPlayer` names
// no entry of the player array (a site page of a run without players).
const PlInfo* CurrentPlayer(const StatsInfo& gInfo, Players players) {
  // A negative or too large curPlayer gives nullptr, so key words 21 and 45 to 47 then write
  // nothing.
  if (gInfo.curPlayer < 0 || static_cast<std::size_t>(gInfo.curPlayer) >= players.size()) {
    return nullptr;
  }
  return players[static_cast<std::size_t>(gInfo.curPlayer)];
}

void WriteLink(std::FILE* out, const HtmlPaths& paths, int page) {
  // Only the opening tag is written here, with the link unquoted. Callers pass page indices 1 to
  // 12 of the 13-entry pages array.
  std::fprintf(out, "<a href=%s>\n", paths.pages[static_cast<std::size_t>(page)].pageLink.c_str());
}

void NoFunction(const char* keyWord) {
  // This goes to stdout only; nothing reaches the page for the kept words 7, 8, 11, 15 and 16.
  std::printf("Err-KeyLineWord:  %s  has no funtion attached!\n", keyWord);
}

// The weapon names of a game mode, in index order: the names the weapon top
// lists put in their anchors.
std::vector<std::string> WeaponNamesOf(std::int32_t gameMode) {
  // Each name is copied into a std::string at once, because WeaponName returns a per-thread buffer
  // that the next call overwrites.
  std::vector<std::string> names;
  const std::int32_t count = WeaponCount(gameMode);
  for (std::int32_t i = 0; i < count; ++i) names.emplace_back(WeaponName(gameMode, i));
  return names;
}

void WriteGameWeaponSentence(std::FILE* out, std::int32_t gameMode, bool links) {
  const std::vector<std::string> names = WeaponNamesOf(gameMode);
  // The views point into `names`, which lives until this function returns, so they stay valid for
  // the whole WriteWeaponSentence call.
  const std::vector<std::string_view> views(names.begin(), names.end());
  WriteWeaponSentence(out, views, links);
}

}  // namespace

// This is a prefix match in list order, and anything after the word is ignored: "RankedCount-->\n"
// gives 33. A word that begins a word placed after it would take that later word's lines, so a new
// word must not be a prefix of any later one. Comparison is case sensitive, so "TableBuddyFrags"
// does not catch "TableBuddyFragStreaks".
int FindKeyWord(std::string_view keyWord, std::span<const char* const> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (keyWord.starts_with(words[i])) return static_cast<int>(i);
  }
  return -1;
}

// Matches against the site's keylist.
int FindKeyWord(std::string_view keyWord) { return FindKeyWord(keyWord, keylist); }

void WriteWeaponSentence(std::FILE* out, std::span<const std::string_view> names, bool links) {
  // An empty list writes nothing. A single name has last = 0, so the loop is skipped and the
  // output is just "and X.".
  if (names.empty()) return;
  const std::size_t last = names.size() - 1;
  // For names A, B, C this writes "A, B, " and then the tail adds "and C.", each name in a blue
  // span or a link.
  for (std::size_t i = 0; i < last; ++i) {
    const std::string name(names[i]);
    if (links) {
      // The name goes unescaped into both the anchor "#Top<name>" and the link text.
      std::fprintf(out, "<a href=\"#Top%s\">%s</a>, ", name.c_str(), name.c_str());
    } else {
      std::fprintf(out, "<span class=blue>%s</span>, ", name.c_str());
    }
  }
  const std::string name(names[last]);
  if (links) {
    std::fprintf(out, "and <a href=\"#Top%s\">%s</a>.", name.c_str(), name.c_str());
  } else {
    std::fprintf(out, "and <span class=blue>%s</span>.", name.c_str());
  }
}

void KeyLineInterpretation(std::string_view line, std::FILE* out, const HtmlPaths& paths,
                           const StatsInfo& gInfo, Players players) {
  const std::string_view marker(keyline);
  // min() keeps substr in range for a line shorter than the marker. The key word keeps the rest of
  // the line, including any trailing "-->" and newline, which FindKeyWord ignores.
  const std::string keyWord(line.substr(std::min(marker.size(), line.size())));
  const int key = FindKeyWord(keyWord);
  if (key < 0) {
    // An unrecognised key line is reported on stdout and dropped: neither the line nor any output
    // reaches the page.
    std::printf("Err: HTML KeyWord Unrecognised in: %s\n", keyWord.c_str());
    return;
  }
  const PlInfo* player = CurrentPlayer(gInfo, players);
  // With no ranked players, the ranking matrices and the summary (words 25, 26, 29, 30 and 31)
  // write nothing.
  const bool ranked = gInfo.rankedCount > 0;
  switch (key) {
    case 1: std::fprintf(out, "%ld\n", L(gInfo.ranked)); break;
    case 2: std::fprintf(out, "%ld\n", L(gInfo.uniquePlayers)); break;
    case 3: std::fprintf(out, "%ld\n", L(gInfo.rankedCount)); break;
    case 4: std::fprintf(out, "%s\n", gInfo.currentDateTime.c_str()); break;
    case 5: TableGlobalMisc(out, gInfo); break;
    case 6: TableGlobalInventory(out, gInfo); break;
    case 7: NoFunction("TableWeaponFrags"); break;
    case 8: NoFunction("TableGlobalSuicides"); break;
    case 9: TableGlobalMNPlPerMap(out, gInfo, players, 0); break;
    case 10: TableGlobalPlPerMap(out, gInfo, players, 0); break;
    case 11: NoFunction("TableWeaponDeaths"); break;
    case 12: TableGlobalWeaponsFD(out, gInfo, players, 0); break;
    case 13: TableGlobalCorrWFD(out, gInfo, players, 0); break;
    case 14: TableGlobalWeaponsFD(out, gInfo, players, 1); break;
    case 15: NoFunction("TablePlayerNames"); break;
    case 16: NoFunction("TablePlayerNetto"); break;
    case 17: TablePlayerWeaponUsage(out, gInfo, players, 0); break;
    case 18: TablePlayerFragsDeaths(out, gInfo, players, 0); break;
    case 19: TablePlayerWeaponUsage(out, gInfo, players, 1); break;
    case 20: TablePlayerFragsDeaths(out, gInfo, players, 1); break;
    case 21:
      if (player != nullptr) {
        WriteHtmlEscaped(out, player->name);
        std::fputc('\n', out);
      }
      break;
    case 22: TableGlobalWeaponsFD(out, gInfo, players, 2); break;
    case 23: TableGlobalPlPerMap(out, gInfo, players, 1); break;
    case 24: TableGlobalMNPlPerMap(out, gInfo, players, 1); break;
    case 25: if (ranked) TableRankingMatrix(out, gInfo, players, 0); break;
    case 26: if (ranked) TableRankingMatrix(out, gInfo, players, 1); break;
    case 27: TableRankingPlayerList(out, gInfo, players, 0); break;
    case 28: std::fprintf(out, "%ld\n", L(gInfo.matrix)); break;
    case 29: if (ranked) TableRankingMatrix(out, gInfo, players, 2); break;
    case 30: if (ranked) TableRankingMatrix(out, gInfo, players, 3); break;
    case 31: if (ranked) TableRankingSummery(out, paths, gInfo, players); break;
    // With rankedCount 0 this prints -1.
    case 32: std::fprintf(out, "%ld\n", L(gInfo.rankedCount) - 1); break;
    case 33: std::fprintf(out, "%ld\n", L(gInfo.rankedCount)); break;
    case 34: WriteLink(out, paths, 7); break;
    case 35: WriteLink(out, paths, 6); break;
    case 36: TableRankingPlayerList(out, gInfo, players, 1); break;
    case 37: WriteLink(out, paths, 4); break;
    case 38: WriteLink(out, paths, 1); break;
    case 39:
      // The game name is printed only for a mode inside the game table; any other mode writes
      // nothing.
      if (gInfo.gameMode >= 0 && gInfo.gameMode < vor::kGameModes) {
        std::fprintf(out, "%s", vor::game[gInfo.gameMode]);
      }
      break;
    case 40: WriteLink(out, paths, 8); break;
    case 41: WriteLink(out, paths, 2); break;
    case 42: WriteLink(out, paths, 9); break;
    case 43: WriteLink(out, paths, 10); break;
    case 44: TableRankingPlayerList(out, gInfo, players, 2); break;
    case 45:
      if (player != nullptr) {
        const std::int32_t r = player->rankPos;
        // rankPos 0 to 9 selects the matching colour class from cINVintensity; other places get a
        // plain span. The span is not closed here.
        if (r >= 0 && r <= 9) {
          std::fprintf(out, "<span class=%s>", cINVintensity[r]);
        } else {
          std::fprintf(out, "<span>");
        }
      }
      break;
    // rankPos is zero-based, so place 1 is printed for rankPos 0.
    case 46: if (player != nullptr) std::fprintf(out, "%ld", L(player->rankPos) + 1); break;
    case 47: if (player != nullptr) std::fprintf(out, "%5.2f", player->rankScore); break;
    case 49: TableTopWeaponLamerz(out, gInfo, players); break;
    case 50: std::fprintf(out, "%ld", L(gInfo.topWeaponMinUse)); break;
    case 51: TableTopFragsDeathsSuicides(out, gInfo, players, 0); break;
    case 52: std::fprintf(out, "%ld", L(gInfo.topWeaponCount)); break;
    case 53: WriteGameWeaponSentence(out, gInfo.gameMode, false); break;
    case 54: WriteTopListLinkSentence(out, gInfo, players); break;
    case 55: TableTopCreativeFODs(out, gInfo, players); break;
    case 56: TableTopFragsDeathsSuicides(out, gInfo, players, 1); break;
    case 57: TableTopFragsDeathsSuicides(out, gInfo, players, 2); break;
    case 58: TableTopFragsDeathsSuicides(out, gInfo, players, 3); break;
    case 59: std::fprintf(out, "%s", gInfo.serverName.c_str()); break;
    case 60:
      // The address goes unescaped into both the mailto link and its text.
      std::fprintf(out, "<a href=\"mailto:%s\">%s</a>", gInfo.email.c_str(), gInfo.email.c_str());
      break;
    case 61: std::fprintf(out, "%s", gInfo.bodyAttributes.c_str()); break;
    case 67: std::fprintf(out, "%s", gInfo.tableAttributes.c_str()); break;
    case 70: std::fprintf(out, "%s", kTemplateVersionText); break;
    case 71: TableGlobalWeaponsFD(out, gInfo, players, 3); break;
    case 72: TableGlobalWeaponsFD(out, gInfo, players, 4); break;
    case 73: TableGlobalCorrWFD(out, gInfo, players, 1); break;
    case 74: TableGlobalWeaponsFD(out, gInfo, players, 5); break;
    case 75: TableGlobalWeaponsFD(out, gInfo, players, 6); break;
    case 76: TableOverview(out, gInfo, players, 1); break;
    case 77: TableGlobalCorrWFD(out, gInfo, players, 2); break;
    case 78: TableGlobalWeaponsFD(out, gInfo, players, 7); break;
    // The ten buddy words map to table modes 0 to 9 in keylist order: 83 (TableBuddyEvents) gives
    // mode 4.
    case 79: case 80: case 81: case 82: case 83:
    case 84: case 85: case 86: case 87: case 88:
      TableBuddyCalcMatrix(out, gInfo, players, key - 79);
      break;
    case 89: WriteLink(out, paths, 11); break;
    case 90: TablePlayerList(out, gInfo, players, 0); break;
    case 91: WriteLink(out, paths, 5); break;
    case 92: WriteLink(out, paths, 12); break;
    case 93: std::fprintf(out, "%ld", L(gInfo.minMapTime)); break;
    case 94: std::fprintf(out, "%ld", L(gInfo.incidentBarrier)); break;
    case 95: std::fprintf(out, "%s", gInfo.cssFile.c_str()); break;
    case 96: std::fprintf(out, "%ld", L(gInfo.mapsShown)); break;
    case 97: TableLeaders(out, paths, gInfo, players); break;
    // Comment, the Spare words and 48 are consumed silently, so their lines never reach the page.
    default: break;  // 0, 48, 62 to 66, 68, 69: nothing
  }
}

void ReadHeaderInsertData(const std::string& templatePath, std::FILE* out,
                          const HtmlPaths& paths, const StatsInfo& gInfo, Players players) {
  // The template is opened in binary mode, so every byte, including any carriage return, is copied
  // unchanged. A missing file prints a message and calls AbortRun(1).
  std::FILE* in = std::fopen(templatePath.c_str(), "rb");
  if (in == nullptr) {
    std::printf("Can't >>open<< read your subHeader file...\n  <%s>\n", templatePath.c_str());
    AbortRun(1);
  }
  // Templates are small: read the whole file, then walk it line by line, so
  // that a line of any length is one line.
  std::string text;
  // The file is read in 64 KiB chunks and gathered into one string, so no line is ever split
  // across buffers.
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  // fread returning 0 means either end of file or an error, so ferror is checked after the loop.
  // It is checked before fclose, because the stream cannot be queried after closing.
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    std::printf("Error during subHead read...\n\n");
    AbortRun(1);
  }

  const std::string_view all(text);
  const std::string_view marker(keyline);
  std::size_t begin = 0;
  while (begin < all.size()) {
    std::size_t end = all.find('\n', begin);
    // Each line keeps its '\n'. A final line without one still runs to the end of the text, so it
    // is neither lost nor given an extra newline.
    end = (end == std::string_view::npos) ? all.size() : end + 1;
    const std::string_view line = all.substr(begin, end - begin);
    // Only a line that starts exactly with the marker is expanded, so a key line indented by even
    // one space is copied verbatim.
    if (line.starts_with(marker)) {
      KeyLineInterpretation(line, out, paths, gInfo, players);
    } else {
      // Ordinary lines are copied byte for byte, with their own line ends.
      std::fwrite(line.data(), 1, line.size(), out);
    }
    begin = end;
  }
}

}  // namespace vortally
