// Event scores: built-in defaults of the two event-tracking Half-Life modes,
// and the score file, whose block for the current game mode overrides them.
#include "statsgen/input/score_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "common/display_tables.h"
#include "statsgen/console.h"
#include "statsgen/input/helpers.h"
#include "statsgen/run_abort.h"

namespace vortally {

namespace {
constexpr int kTfcAzothoth = 45;
constexpr int kCounterStrikeEnhanced = 47;
}  // namespace

namespace {

using ScoreRow = std::array<std::int32_t, kMaxEvents>;

// Team Fortress Classic, in the order of its event names.
constexpr ScoreRow kTfcScores = {
    10, 5, 2, 1, 1, 1, 3, 2,  // captured, round won, got flag, tranq, two grenades, detpack disarmed, spy found
    2, 3, 1, 1, 1, 1, 1, 1,   // enemy dispenser/sentry destroyed, team sentry repair/upgrades, medic cures
    1, 1, 1, 0, 1, 1, 1, 0,   // doused fire, heal, infection, passed on, dispenser built, detpack, own dispenser lost
    0, 1, 0, 0, 0, 1, 1, 0,   // dismantles, sentry built, own sentry lost/repaired/upgraded, chat
    0, 5, -3,                 // team chat, hunted escapes, friendly fire frag
};

// Counter-Strike, in the order of its event names.
constexpr ScoreRow kCounterStrikeScores = {
    5, 0, 5, 0, 1, -1, 3, 5,  // VIP assassinated/became/escaped, bomb spawned/got/dropped/planted/defused
    1, 1, -5, 3, 1, 3, 0, 0,  // defuse begun, hostage killed/rescued/touched, terrorist escaped, chats
    0, 0, 0, 0, 0, 0, 0, 0,   // weapon attacks
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    2, 2, 2, 2, 2, 2, 2, 2,   // team results
    2, 2, 2, 2, 2, -3,        // team results, friendly fire frag
    0, 0,                     // weapon attacks of Counter-Strike 1.6 (Galil, FAMAS)
};

constexpr std::array<ScoreRow, vor::kGameModes> builtInScores() {
  std::array<ScoreRow, vor::kGameModes> table{};
  table[kTfcAzothoth] = kTfcScores;
  table[kCounterStrikeEnhanced] = kCounterStrikeScores;
  return table;
}

}  // namespace

// Only the modes whose meta lines carry events have scores; every other row
// stays 0.
const std::array<std::array<std::int32_t, kMaxEvents>, vor::kGameModes> evntSc = builtInScores();

namespace {

void printScores(const MetaLogData& gInfo, std::int32_t count) {
  // Eight scores a line; a new line is begun only for a score that follows,
  // so a listing of a multiple of 8 ends with its line end too.
  Print(".CfgScore: ");
  for (std::int32_t j = 0; j < count; ++j) {
    if (j > 0 && j % 8 == 0) Print("\n.CfgScore: ");
    Print("%2ld[%3ld] ", static_cast<long>(j), static_cast<long>(gInfo.eventScore[static_cast<size_t>(j)]));
  }
  Print("\n");
}

}  // namespace

void readScorefile(const HtmlPaths& paths, MetaLogData& gInfo) {
  if (!gInfo.carries(vor::kColEventOne) && !gInfo.carries(vor::kColEventTwo)) return;
  const std::int32_t mode = gInfo.gameMode;
  if (mode < 0 || mode >= vor::kGameModes) return;
  const std::int32_t count = std::min<std::int32_t>(vor::evntNo()[static_cast<size_t>(mode)], kMaxEvents);
  for (std::int32_t j = 0; j < count; ++j) gInfo.eventScore[static_cast<size_t>(j)] = evntSc[mode][j];

  std::ifstream file(paths.scoreFile, std::ios::binary);
  if (!file.is_open()) {
    Print("Can't >>open<< your event score .cfg file...\n  <%s>\n", paths.scoreFile.c_str());
    Print("Using internal defaults!\n");
    printScores(gInfo, count);
    return;
  }

  const std::string_view gameName = vor::game[mode];
  bool blockOpen = false;
  std::int32_t k = 0;  // value lines of the block so far
  std::string line;
  while (std::getline(file, line)) {
    remove_CRLF(line);
    if (line.empty() || line.starts_with("//") || onlyTABSPACE(line)) continue;
    ripStringinQuotes(line, 1);
    if (!blockOpen) {
      if (line == gameName) {
        blockOpen = true;
        Print(".CfgScore: Detected event score data for this game/mod in <%s>\n", paths.scoreFile.c_str());
      }
      continue;
    }
    ++k;
    if (k - 1 > count) {
      Print("Error during <%s> read...\n", paths.scoreFile.c_str());
      Print("      Too many event lines %ld>%ld... exiting\n", static_cast<long>(k), static_cast<long>(count));
      AbortRun(1);
    }
    if (line.empty()) {
      if (k - 1 == count) {
        Print("           Found all %ld event lines for this game/mod...\n", static_cast<long>(k - 1));
      } else {
        Print("           Found less event lines (%ld), than the required %ld...\n", static_cast<long>(k - 1),
              static_cast<long>(count));
        Print("           ->For the last %ld events, using internal defaults!\n",
              static_cast<long>(count - k + 1));
      }
      break;
    }
    if (k - 1 < kMaxEvents) gInfo.eventScore[static_cast<size_t>(k - 1)] = leadingLong(line);
  }
  if (file.bad()) {
    Print("Error during .cfg <%s> read... exiting", paths.scoreFile.c_str());
    AbortRun(1);
  }
  if (!blockOpen) {
    Print(".CfgScore: Did *not* detect event score data for this game/mod\n");
    Print("           in <%s>... using internal defaults...\n", paths.scoreFile.c_str());
  }
  printScores(gInfo, count);
}

}  // namespace vortally
