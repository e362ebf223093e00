// Vortally's run order for the fuzz targets.
#include "vortally_run.h"

#include <cstdlib>

#include "fuzz_support.h"
#include "statsgen/console.h"
#include "statsgen/input/config.h"
#include "statsgen/input/dates.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/run_abort.h"
#include "statsgen/stats/run_statistics.h"
#include "statsgen/input/score_file.h"
#include "statsgen/site/templates.h"

namespace vorfuzz {

// Function-local statics: the console and the scope that installs it are built on the first call
// only and stay until the process exits, so later calls change nothing.
void MuteVortally() {
  static vortally::DiscardingConsole console;
  static const vortally::ConsoleScope scope(console);
}

void ConfigureDefaults(VortallyRun& run) {
  // A configuration path in the scratch directory that is not expected to exist, read before the
  // page paths are set and the run dates stamped.
  run.paths.cfgFile = ScratchDir() + "/no-such.cfg";
  vortally::readCFGfile(run.paths, *run.gInfo);
  vortally::setHTMLpaths(run.paths, *run.gInfo);
  vortally::stampRunDates(*run.gInfo);
  run.paths.scoreFile = ScratchDir() + "/no-such-score.cfg";
  run.gInfo->rankShown = run.gInfo->matrix;
}

void ReadAndCount(VortallyRun& run, const std::string& metaLog, bool ladder) {
  run.paths.metaLogFile = metaLog;
  run.gInfo->ladderRanking = ladder ? 1 : 0;
  run.gInfo->gameMode = vortally::readMetaData(run.paths, *run.gInfo);
  vortally::readScorefile(run.paths, *run.gInfo);
  vortally::readLOGparse(run.paths, *run.gInfo);
  // A nonzero result from the statistics becomes the same RunAbort that the fatal conditions
  // throw.
  if (vortally::RunStatistics(*run.gInfo, *run.gInfo, *run.gInfo) != 0) throw vortally::RunAbort{1};
}

const std::string& AllKeysTemplate() {
  static const std::string text = [] {
    std::string t = "<html>\n";
    // Each key sits after the keyline prefix and is closed by " -->", one line per key.
    for (const char* key : vortally::keylist) t += std::string(vortally::keyline) + key + " -->\n";
    return t + "</html>\n";
  }();
  return text;
}

std::FILE* Sink() {
  static std::FILE* sink = std::fopen("/dev/null", "wb");
  // The open is tried only once, so if it failed, every call aborts, since no page could be
  // expanded.
  if (sink == nullptr) std::abort();
  return sink;
}

void ExpandTemplate(VortallyRun& run, const std::string& templateFile, int playerPages) {
  const vortally::StatsInfo& g = *run.gInfo;
  const vortally::Players players(g.players);
  vortally::PageContext page;
  vortally::ReadHeaderInsertData(templateFile, Sink(), run.paths, g, page, players);
  page.curPage = vortally::kPlayerPage;
  page.playerPageMode = 1;
  // Player pages for the first min(rankedCount, playerPages) ranked players: 5 ranked with
  // playerPages 3 expands pages 0, 1 and 2.
  for (std::int32_t j = 0; j < g.rankedCount && j < playerPages; ++j) {
    page.curPlayer = j;
    vortally::ReadHeaderInsertData(templateFile, Sink(), run.paths, g, page, players);
  }
}

}  // namespace vorfuzz
