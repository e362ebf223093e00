// Fuzz target of template expansion: the input is a header template,
// expanded as a site page and as the pages of the first three players over a
// small fixed meta log of an event game (frags, suicides, events, roles,
// team kills over two maps).
#include <cstdint>
#include <string>

#include "common/game_catalogue.h"
#include "fuzz_support.h"
#include "statsgen/run_abort.h"
#include "vortally_run.h"

namespace {

constexpr std::int32_t kEventMode = 47;

std::string FixedMetaLog() {
  std::string text = std::string(vor::game[kEventMode]) + "\n";
  for (int k = 0; k < vor::kMetaFlags; ++k) text += std::to_string(vor::metadata[kEventMode][k]) + "\t";
  text += "\n";
  // date, map run, victim, killer, suicide, victim weapon, weapon, two marks,
  // two role codes, two events
  const char* lines[] = {
      "20011021180801\t1@De_dust\tAlf\tBea\t\t\t3\t\t\t101\t201\t\t\t",
      "20011021180802\t1@De_dust\tBea\tAlf\t\t\t5\t\t\t201\t101\t\t\t",
      "20011021180803\t1@De_dust\tCid\tCid\t2\t\t\t\t\t102\t102\t\t\t",
      "20011021180804\t1@De_dust\tAlf\tAlf\t\t\t\t\t\t101\t101\t1\t\t",
      "20011021180805\t1@De_dust\tCid\tBea\t\t\t\t\t\t102\t201\t\t4\t",
      "20011021180806\t1@De_dust\tCid\tAlf\t\t\t\t\t\t102\t101\t\t0\t",
      "20011021181001\t2@Cs_office\tBea\tCid\t\t\t7\t\t\t201\t102\t\t\t",
      "20011021181002\t2@Cs_office\tAlf\tCid\t\t\t7\t\t\t101\t102\t\t\t",
      "20011021181003\t2@Cs_office\tDan\tAlf\t\t\t1\t\t\t202\t101\t\t\t",
      "20011021181004\t2@Cs_office\tBea\tDan\t\t\t2\t\t\t201\t202\t\t\t",
  };
  for (const char* line : lines) text += std::string(line) + "\n";
  return text;
}

vorfuzz::VortallyRun& FixedRun() {
  static vorfuzz::VortallyRun run = [] {
    vorfuzz::VortallyRun r;
    vorfuzz::ConfigureDefaults(r);
    vorfuzz::ReadAndCount(r, vorfuzz::WriteScratch("fixed.mlg", FixedMetaLog()), false);
    return r;
  }();
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteVortally();
  FixedRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string templateFile = vorfuzz::WriteScratch("fuzz.html", data, size);
  try {
    vorfuzz::ExpandTemplate(FixedRun(), templateFile, 3);
  } catch (const vortally::RunAbort&) {
  }
  return 0;
}
