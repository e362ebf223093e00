// The key word table: every template key word with the action of its key
// line, in the order that gives each word its place.
#include "statsgen/site/key_words.h"

#include <algorithm>
#include <vector>

#include "common/game_catalogue.h"
#include "common/version.h"
#include "statsgen/console.h"
#include "statsgen/site/colour_classes.h"
#include "statsgen/site/html_escape.h"
#include "statsgen/site/html_writer.h"
#include "statsgen/site/not_ranked.h"
#include "statsgen/site/period_pages.h"
#include "statsgen/site/split_tables.h"
#include "statsgen/site/tables_awards.h"
#include "statsgen/site/tables_history.h"
#include "statsgen/stats/table_vocabulary.h"
#include "statsgen/site/tables_headshots.h"
#include "statsgen/site/tables_leaders.h"
#include "statsgen/site/tables_recent.h"
#include "statsgen/site/top_list_links.h"

namespace vortally {

// The text with which a template's key line begins.
const char* const keyline = "<!--#";

// The version text from common/version.h, which the Version key word (70) writes to the page.
const char* const kTemplateVersionText = VORSTATS_VERSION_TEXT;

namespace {

// Widens a 32-bit value to long so it matches the %ld conversions it is printed with.
long L(std::int32_t value) { return static_cast<long>(value); }

// Writes only the opening anchor tag, with the page's link taken from paths.pages by the Page
// value and left unquoted. It writes no link text and no closing tag.
void WriteLink(std::FILE* out, const HtmlPaths& paths, Page page) {
  std::fprintf(out, "<a href=%s>\n", paths.pages[static_cast<std::size_t>(page)].pageLink.c_str());
}

// Reports the word on the console through Print and writes nothing to the page.
void NoFunction(const char* keyWord) {
  Print("Err-KeyLineWord:  %s  has no funtion attached!\n", keyWord);
}

// The weapon names the meta log is shown with, in index order: the names
// the weapon top lists put in their anchors.
std::vector<std::string> WeaponNamesOf(const MetaLogData& data) {
  // WeaponCount gives the number of weapons, and WeaponName gives each one under the run's game
  // mode, so entry i of the result is weapon i.
  std::vector<std::string> names;
  const std::int32_t count = WeaponCount(data);
  for (std::int32_t i = 0; i < count; ++i) names.emplace_back(WeaponName(data.gameMode, i));
  return names;
}

// The views point into `names`, which stays alive until WriteWeaponSentence has returned.
void WriteGameWeaponSentence(std::FILE* out, const MetaLogData& data, bool links) {
  const std::vector<std::string> names = WeaponNamesOf(data);
  const std::vector<std::string_view> views(names.begin(), names.end());
  WriteWeaponSentence(out, views, links);
}

// `end` is written right after the number. The rows pass either a line end or an empty text.
void Number(const KeyLineContext& c, std::int32_t value, const char* end) {
  std::fprintf(c.out, "%ld%s", L(value), end);
}

// With no ranked player, the matrix and summary rows that test this write nothing at all.
bool Ranked(const KeyLineContext& c) { return c.gInfo.rankedCount > 0; }

// The page's player has a place in the ranking (every player has a page).
bool PlayerRanked(const KeyLineContext& c) {
  // The check takes the first rankedCount indexes of the player array as the ranked players: with
  // 12 ranked, curPlayer 11 is ranked and 12 is not.
  return c.player != nullptr && c.page.curPlayer >= 0 && c.page.curPlayer < c.gInfo.rankedCount;
}

using C = const KeyLineContext&;

// "Also played as a, b and c." on the page of a player into whom Vorprep
// merged other names (the meta log's player records); nothing for others.
void WriteOtherNames(C c) {
  // Nothing is written for a page without a player, for a plIndex outside otherNames, or for a
  // player whose list of other names is empty.
  if (c.player == nullptr) return;
  const auto number = static_cast<std::size_t>(c.player->plIndex);
  if (c.player->plIndex < 0 || number >= c.gInfo.otherNames.size()) return;
  const std::vector<std::string>& names = c.gInfo.otherNames[number];
  if (names.empty()) return;
  std::fputs("<p class=\"aka\">Also played as ", c.out);
  // Every name after the first gets ", " before it, except the last, which gets " and ". Three
  // names give "a, b and c", two give "a and b", and one gives just "a". Each name is escaped,
  // since it comes from players.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) std::fputs(i + 1 == names.size() ? " and " : ", ", c.out);
    std::fputs("<b>", c.out);
    WriteHtmlEscaped(c.out, names[i]);
    std::fputs("</b>", c.out);
  }
  std::fputs(".</p>\n", c.out);
}

// Words 7, 8, 11, 15 and 16 are known to operators through the message that
// says they have no function; they keep their places. Words that do nothing
// are named Spare, except 0, which serves as a comment that never reaches
// the page.
constexpr std::array<KeyWord, kKeyCount> kRows = {{
    {"Comment", nullptr},                                                                      // 0
    {"RankedSetting", [](C c) { Number(c, c.gInfo.ranked, "\n"); }},                          // 1
    {"UniquePlayers", [](C c) { Number(c, c.gInfo.uniquePlayers - c.gInfo.pseudoPlayers, "\n"); }},  // 2
    {"RankedPlayers", [](C c) { Number(c, c.gInfo.rankedCount, "\n"); }},                     // 3
    {"GeneratedAt", [](C c) { std::fprintf(c.out, "%s\n", c.gInfo.currentDateTime.c_str()); }},  // 4
    {"TableGlobalMisc", [](C c) { TableGlobalMisc(c.out, c.gInfo); }},                        // 5
    {"TableGlobalInventory", [](C c) { TableGlobalInventory(c.out, c.gInfo); }},              // 6
    {"TableWeaponFrags", [](C) { NoFunction("TableWeaponFrags"); }},                          // 7
    {"TableGlobalSuicides", [](C) { NoFunction("TableGlobalSuicides"); }},                    // 8
    {"TableMapList", [](C c) { TableGlobalMNPlPerMap(c.out, c.gInfo, c.page, c.players, kMapListServer); }},  // 9
    {"ChartPlayersPerMap",
     [](C c) { TableGlobalPlPerMap(c.out, c.gInfo, c.page, c.players, kChartPlayersPerMap); }},       // 10
    {"TableWeaponDeaths", [](C) { NoFunction("TableWeaponDeaths"); }},                        // 11
    {"TableGlobalWeapons", [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdWeapons); }},  // 12
    {"TableWeaponCorrelation",
     [](C c) { TableGlobalCorrWFD(c.out, c.gInfo, c.page, c.players, kCorrWeapons); }},               // 13
    {"TableSuicideTypes",
     [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdSuicideTypes); }},          // 14
    {"TablePlayerNames", [](C) { NoFunction("TablePlayerNames"); }},                          // 15
    {"TablePlayerNetto", [](C) { NoFunction("TablePlayerNetto"); }},                          // 16
    {"ChartPlayerWeapons",
     [](C c) { TablePlayerWeaponUsage(c.out, c.gInfo, c.page, c.players, kWeaponsNormal); }},         // 17
    {"TablePlayerWeapons",
     [](C c) { TablePlayerFragsDeaths(c.out, c.gInfo, c.page, c.players, kWeaponsNormal); }},         // 18
    {"ChartPlayerAltWeapons",
     [](C c) { TablePlayerWeaponUsage(c.out, c.gInfo, c.page, c.players, kWeaponsAlternate); }},      // 19
    {"TablePlayerAltWeapons",
     [](C c) { TablePlayerFragsDeaths(c.out, c.gInfo, c.page, c.players, kWeaponsAlternate); }},      // 20
    {"PlayerName",
     [](C c) {
       // On a page without a player, this word writes nothing.
       if (c.player == nullptr) return;
       WriteHtmlEscaped(c.out, c.player->name);
       std::fputc('\n', c.out);
     }},                                                                                      // 21
    {"TablePlayerSuicideTypes",
     [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdPlayerSuicideTypes); }},    // 22
    {"ChartPlayerFragsPerHour",
     [](C c) { TableGlobalPlPerMap(c.out, c.gInfo, c.page, c.players, kChartPlayerFragsPerHour); }},  // 23
    {"TablePlayerMapList",
     [](C c) { TableGlobalMNPlPerMap(c.out, c.gInfo, c.page, c.players, kMapListPlayer); }},          // 24
    {"MatrixRanking",
     [](C c) { if (Ranked(c)) TableRankingMatrix(c.out, c.gInfo, c.players, kMatrixFrags, &c.paths); }},  // 25
    {"MatrixDifference",
     [](C c) { if (Ranked(c)) TableRankingMatrix(c.out, c.gInfo, c.players, kMatrixDifference, &c.paths); }},  // 26
    {"ListRankedByNumber",
     [](C c) { TableRankingPlayerList(c.out, c.gInfo, c.players, kListByNumber); }},          // 27
    {"MatrixSetting", [](C c) { Number(c, c.gInfo.matrix, "\n"); }},                          // 28
    {"MatrixIntensityRanking",
     [](C c) { if (Ranked(c)) TableRankingMatrix(c.out, c.gInfo, c.players, kMatrixIntensityFrags, &c.paths); }},  // 29
    {"MatrixIntensityDifference",
     [](C c) {
       if (Ranked(c)) TableRankingMatrix(c.out, c.gInfo, c.players, kMatrixIntensityDifference, &c.paths);
     }},                                                                                      // 30
    {"TableRankingSummary",
     [](C c) {
       // Without ranked players, neither the summary nor the part links around it appear.
       if (!Ranked(c)) return;
       // The same part links stand above and below the summary, and PartRows picks the rows of the
       // page's part.
       WritePartLinks(c.out, c.paths, c.gInfo, c.players, c.page, "Places");
       TableRankingSummery(c.out, c.paths, c.gInfo, c.players, PartRows(c.gInfo, c.players, c.page));
       WritePartLinks(c.out, c.paths, c.gInfo, c.players, c.page, "Places");
     }},                                                                                      // 31
    {"RankedMinusOne", [](C c) { std::fprintf(c.out, "%ld\n", L(c.gInfo.rankedCount) - 1); }},  // 32
    {"RankedCount", [](C c) { Number(c, c.gInfo.rankedCount, "\n"); }},                      // 33
    {"LinkEvents", [](C c) { WriteLink(c.out, c.paths, kPageEvents); }},                      // 34
    {"LinkSuicides", [](C c) { WriteLink(c.out, c.paths, kPageSuicides); }},                  // 35
    {"ListRankedByPlace",
     [](C c) {
       // Unlike the summary, this list is written whether or not any player is ranked. It stands
       // between part links labelled Players.
       WritePartLinks(c.out, c.paths, c.gInfo, c.players, c.page, "Players");
       TableRankingPlayerList(c.out, c.gInfo, c.players, kListByPlace, PartRows(c.gInfo, c.players, c.page),
                              &c.paths);
       WritePartLinks(c.out, c.paths, c.gInfo, c.players, c.page, "Players");
     }},                                                                                      // 36
    {"LinkMaps", [](C c) { WriteLink(c.out, c.paths, kPageMaps); }},                          // 37
    {"LinkRanking", [](C c) { WriteLink(c.out, c.paths, kPageRanking); }},                    // 38
    {"GameName",
     [](C c) {
       // The mode is checked against the catalogue before vor::game is indexed; outside it nothing
       // is written. No line end follows the name in either case.
       if (c.gInfo.gameMode >= 0 && c.gInfo.gameMode < vor::kGameModes) {
         std::fprintf(c.out, "%s", vor::game[c.gInfo.gameMode]);
       }
     }},                                                                                      // 39
    {"LinkRoles", [](C c) { WriteLink(c.out, c.paths, kPageRoles); }},                        // 40
    {"LinkWeapons", [](C c) { WriteLink(c.out, c.paths, kPageWeapons); }},                    // 41
    {"LinkBuddies", [](C c) { WriteLink(c.out, c.paths, kPageBuddies); }},                    // 42
    {"LinkMatrix", [](C c) { WriteLink(c.out, c.paths, kPageMatrix); }},                      // 43
    {"ListRankedShown",
     [](C c) { TableRankingPlayerList(c.out, c.gInfo, c.players, kListShown); }},             // 44
    {"PlayerSpanOpen",
     [](C c) {
       // Without a player no span is written. Otherwise exactly one opening tag is written, styled
       // only when the player is ranked and placed 0..9.
       if (c.player == nullptr) return;
       const std::int32_t r = c.player->rankPos;
       // rankPos indexes cINVintensity directly, so only the top ten places get a grade colour;
       // place 10 and beyond get a plain span.
       if (PlayerRanked(c) && r >= 0 && r <= 9) {
         std::fprintf(c.out, "<span class=%s>", cINVintensity[r]);
       } else {
         std::fprintf(c.out, "<span>");
       }
     }},                                                                                      // 45
    {"PlayerPlace",
     [](C c) {
       // rankPos counts from 0, so the leader shows as 1. A player without a place shows "-", and
       // a page without a player shows nothing.
       if (PlayerRanked(c)) std::fprintf(c.out, "%ld", L(c.player->rankPos) + 1);
       else if (c.player != nullptr) std::fputs("-", c.out);
     }},                                                                                      // 46
    {"PlayerScore",
     [](C c) {
       // The score has two decimals in a field at least five wide: 3.14159 prints as " 3.14". The
       // rules for "-" and for no player are the same as for the place.
       if (PlayerRanked(c)) std::fprintf(c.out, "%5.2f", c.player->rankScore);
       else if (c.player != nullptr) std::fputs("-", c.out);
     }},                                                                                      // 47
    {"Spare48", nullptr},                                                                     // 48
    {"TableTopWeapons", [](C c) { TableTopWeaponLamerz(c.out, c.gInfo, c.players, &c.paths); }},        // 49
    {"TopWeaponMinUse", [](C c) { Number(c, c.gInfo.topWeaponMinUse, ""); }},                // 50
    {"TableTopIncidents",
     [](C c) { TableTopFragsDeathsSuicides(c.out, c.gInfo, c.players, kTopIncidents, &c.paths); }},     // 51
    {"TopWeaponCount", [](C c) { Number(c, c.gInfo.topWeaponCount, ""); }},                  // 52
    {"WeaponSentence", [](C c) { WriteGameWeaponSentence(c.out, c.gInfo, false); }},  // 53
    {"WeaponLinkSentence", [](C c) { WriteTopListLinkSentence(c.out, c.gInfo, c.players); }},  // 54
    {"TableTopDeathTypes", [](C c) { TableTopCreativeFODs(c.out, c.gInfo, c.players, &c.paths); }},     // 55
    {"TableTopConnects",
     [](C c) { TableTopFragsDeathsSuicides(c.out, c.gInfo, c.players, kTopConnects, &c.paths); }},      // 56
    {"TableTopMaps", [](C c) { TableTopFragsDeathsSuicides(c.out, c.gInfo, c.players, kTopMaps); }},  // 57
    {"TableTopPerHour",
     [](C c) { TableTopFragsDeathsSuicides(c.out, c.gInfo, c.players, kTopPerHour, &c.paths); }},       // 58
    {"ServerName", [](C c) { std::fprintf(c.out, "%s", c.gInfo.serverName.c_str()); }},      // 59
    {"ContactEmail",
     [](C c) {
       // The address from the configuration is written unescaped, once in the mailto link and once
       // as the link's text.
       std::fprintf(c.out, "<a href=\"mailto:%s\">%s</a>", c.gInfo.email.c_str(), c.gInfo.email.c_str());
     }},                                                                                      // 60
    {"BodyAttributes", [](C c) { std::fprintf(c.out, "%s", c.gInfo.bodyAttributes.c_str()); }},  // 61
    {"TableHeadshots", [](C c) { TableHeadshots(c.out, c.gInfo, c.page, c.players, &c.paths); }},      // 62
    {"Spare63", nullptr},                                                                     // 63
    {"Spare64", nullptr},                                                                     // 64
    {"Spare65", nullptr},                                                                     // 65
    {"Spare66", nullptr},                                                                     // 66
    {"TableAttributes", [](C c) { std::fprintf(c.out, "%s", c.gInfo.tableAttributes.c_str()); }},  // 67
    {"Spare68", nullptr},                                                                     // 68
    {"Spare69", nullptr},                                                                     // 69
    {"Version", [](C c) { std::fprintf(c.out, "%s", kTemplateVersionText); }},               // 70
    {"TableEvents", [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdEvents); }},  // 71
    {"TableRoles", [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdRoles); }},   // 72
    {"TableRoleCorrelation",
     [](C c) { TableGlobalCorrWFD(c.out, c.gInfo, c.page, c.players, kCorrRoles); }},                 // 73
    {"TablePlayerEvents",
     [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdPlayerEvents); }},          // 74
    {"TablePlayerRoles",
     [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdPlayerRoles); }},           // 75
    {"TablePlayerOverview", [](C c) { TableOverview(c.out, c.gInfo, c.page, c.players, kOverviewPlayer); }},  // 76
    {"TablePlayerRoleCorrelation",
     [](C c) { TableGlobalCorrWFD(c.out, c.gInfo, c.page, c.players, kCorrPlayerRoles); }},           // 77
    {"TablePlayerStreaks",
     [](C c) { TableGlobalWeaponsFD(c.out, c.gInfo, c.page, c.players, kFdPlayerStreaks); }},         // 78
    {"TableBuddyOverview",
     [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyOverview); }},           // 79
    {"TableBuddyFrags", [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyFrags); }},  // 80
    {"TableBuddyDeaths", [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyDeaths); }},  // 81
    {"TableBuddySuicides",
     [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddySuicides); }},           // 82
    {"TableBuddyEvents", [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyEvents); }},  // 83
    {"TableBuddyEventPoints",
     [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyEventPoints); }},        // 84
    {"TableBuddyRoles", [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyRoles); }},  // 85
    {"TableBuddyFragStreaks",
     [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyFragStreaks); }},        // 86
    {"TableBuddyDeathStreaks",
     [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyDeathStreaks); }},       // 87
    {"TableBuddyPlacedAt",
     [](C c) { TableBuddyCalcMatrix(c.out, c.gInfo, c.players, kBuddyPlacedAt); }},           // 88
    {"LinkPlayers", [](C c) { WriteLink(c.out, c.paths, kPagePlayers); }},                    // 89
    {"TableBuddyList", [](C c) { TablePlayerList(c.out, c.gInfo, c.players, kBuddyList, &c.paths); }},  // 90
    {"LinkTopLists", [](C c) { WriteLink(c.out, c.paths, kPageTopLists); }},                  // 91
    {"LinkLadder", [](C c) { WriteLink(c.out, c.paths, kPageLadder); }},                      // 92
    {"MinMapTime", [](C c) { Number(c, c.gInfo.minMapTime, ""); }},                          // 93
    {"IncidentBarrier", [](C c) { Number(c, c.gInfo.incidentBarrier, ""); }},                // 94
    {"CssFile", [](C c) { std::fprintf(c.out, "%s", c.gInfo.cssFile.c_str()); }},            // 95
    {"MapsShown", [](C c) { Number(c, c.gInfo.mapsShown, ""); }},                            // 96
    {"TableLeaders", [](C c) { TableLeaders(c.out, c.paths, c.gInfo, c.players); }},         // 97
    {"TableRecentMaps", [](C c) { TableRecentMaps(c.out, c.paths, c.gInfo, c.players); }},   // 98
    {"TableRecentGames",
     [](C c) { TableRecentGames(c.out, c.paths, c.gInfo, c.page, c.players); }},              // 99
    {"GroupedRankedCount",
     [](C c) { std::fprintf(c.out, "%s\n", GroupedNumber(c.gInfo.rankedCount).c_str()); }},  // 100
    {"PlayerPercentile",
     [](C c) {
       // rankPos is widened to 64 bits before one is added, which gives the place counted from 1,
       // the form PlacePercentile receives it in.
       if (c.player == nullptr) return;
       std::fprintf(c.out, "%d",
                    PlacePercentile(std::int64_t{c.player->rankPos} + 1, c.gInfo.rankedCount));
     }},                                                                                      // 101
    {"LinkPeriods", [](C c) { WritePeriodLinks(c.out, c.paths, c.gInfo, c.page); }},          // 102
    {"PeriodName", [](C c) { WritePeriodName(c.out, c.page); }},                              // 103
    {"PeriodHeading", [](C c) { WritePeriodHeading(c.out, c.page); }},                        // 104
    {"HistoryLadder",
     [](C c) { ChartPlayerHistory(c.out, c.gInfo, c.page, c.players, kHistoryLadder); }},     // 105
    {"HistoryFragRate",
     [](C c) { ChartPlayerHistory(c.out, c.gInfo, c.page, c.players, kHistoryFragRate); }},   // 106
    {"TableAwards", [](C c) { TableAwards(c.out, c.paths, c.gInfo, c.players); }},           // 107
    {"PlayerAwards", [](C c) { PlayerAwardRibbon(c.out, c.gInfo, c.page, c.players); }},     // 108
    {"TableTeamResults", [](C c) { TableTeamResults(c.out, c.gInfo, c.players); }},          // 109
    {"PlayerStanding",
     [](C c) {
       // Opens the paragraph of the player's place; for a player without a
       // place it says why instead, and the place paragraph stays hidden.
       if (c.player == nullptr) return;
       // A ranked player just gets the opening of the place paragraph, which the template then
       // continues.
       if (PlayerRanked(c)) {
         std::fputs("<p class=\"lede\">", c.out);
         return;
       }
       // For an unranked player, the reason from NotRankedText comes first, escaped, in a closed
       // paragraph of its own. The place paragraph is then opened with the hidden attribute, so
       // the template's following text still lands inside an element but is not shown.
       std::fputs("<p class=\"lede notranked\"><b>", c.out);
       WriteHtmlEscaped(c.out, NotRankedText(c.gInfo, *c.player));
       std::fputs("</b></p>\n<p class=\"lede\" hidden>", c.out);
     }},                                                                                      // 110
    {"TableMapTotals", [](C c) { TableMapTotals(c.out, c.paths, c.gInfo, c.players); }},     // 111
    {"PlayerBotMark",
     [](C c) {
       // Only a page whose player is a bot gets the mark, followed by a line end.
       if (c.player != nullptr && c.player->bot) std::fprintf(c.out, "%s\n", kBotMark);
     }},                                                                                      // 112
    {"PlayerOtherNames", [](C c) { WriteOtherNames(c); }},                                    // 113
    {"BotsOnlyNote",
     [](C c) {
       // Written only when the run's botsOnly flag is set; otherwise the word leaves no trace on
       // the page.
       if (c.gInfo.botsOnly) {
         std::fputs("<p class=\"lede botsonly\">Only bots have played on this server, so the bots are "
                    "ranked like players.</p>\n",
                    c.out);
       }
     }},                                                                                      // 114
}};

// Copies the name column at compile time, so the static_assert below and keylist both see exactly
// the names of kRows in row order.
constexpr std::array<const char*, kKeyCount> NamesOf(const std::array<KeyWord, kKeyCount>& rows) {
  std::array<const char*, kKeyCount> names{};
  for (std::size_t i = 0; i < rows.size(); ++i) names[i] = rows[i].name;
  return names;
}
// A list shorter than kKeyCount would leave nameless rows at its end.
static_assert(std::ranges::none_of(NamesOf(kRows), [](const char* name) { return name == nullptr; }),
              "every key word row has a name");

}  // namespace

// keyWordTable and keylist are built from the same rows, so an index found in keylist selects the
// matching row of keyWordTable.
const std::array<KeyWord, kKeyCount> keyWordTable = kRows;
const std::array<const char*, kKeyCount> keylist = NamesOf(kRows);

// Matches by prefix, in table order: the first word that keyWord begins with wins, so text after
// the word does not matter. For example, "GameName -->" gives 39, and "RankedCountX" gives 33. No
// match gives -1.
int FindKeyWord(std::string_view keyWord, std::span<const char* const> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (keyWord.starts_with(words[i])) return static_cast<int>(i);
  }
  return -1;
}

// Searches the full key word list, so the result indexes keyWordTable.
int FindKeyWord(std::string_view keyWord) { return FindKeyWord(keyWord, keylist); }

// Names are written unescaped. One name gives just "and <name>.", two give "<a>, and <b>.", and
// none write nothing. With links, each name points to the anchor "Top" followed by that name.
void WriteWeaponSentence(std::FILE* out, std::span<const std::string_view> names, bool links) {
  if (names.empty()) return;
  const std::size_t last = names.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    // Copied into a string because %s needs a null-terminated text, and a view may not end in one.
    const std::string name(names[i]);
    if (links) {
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

}  // namespace vortally
