// One fuzz target per parser family (the family is chosen at compile time by
// VOR_FUZZ_FAMILY): the input is a whole log file run through the shared
// per-file parse frame. The first input byte picks the game mode among the
// family's modes (low seven bits) and notes mode (high bit); in notes mode
// the notes lists are written too. The meta log must keep its shape. A
// family whose state carries across pieces digests the text first.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/game_catalogue.h"
#include "fuzz_support.h"
#include "meta_log_check.h"
#include "preparser/console.h"
#include "preparser/notes_lists.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"

namespace {

std::vector<std::int32_t> FamilyModes() {
  std::vector<std::int32_t> modes;
  for (std::int32_t m = 0; m < vor::kGameModes; ++m)
    if (vor::gameFamily[m] == vor::ParserFamily::VOR_FUZZ_FAMILY) modes.push_back(m);
  return modes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::int32_t> modes = FamilyModes();
  if (size == 0) return 0;
  const std::int32_t mode = modes[(data[0] & 0x7f) % modes.size()];
  const bool notes = (data[0] & 0x80) != 0;

  auto path = std::make_unique<vorprep::ParseRun>();
  vorprep::InitializePathVars(*path);
  path->gameMode = mode;
  path->notesMode = notes ? 1 : 0;
  path->logFileCount = 1;
  path->logFileNo = 1;
  path->logFileName = vorfuzz::WriteScratch("fuzz.log", data + 1, size - 1);
  path->firstLogFileName = path->logFileName;
  path->logDate = {101, 9, 21, 18, 8, 1};  // as filedate2 leaves it: 21 Oct 2001
  const std::string metaLog = vorfuzz::ScratchDir() + "/fuzz.mlg";
  std::remove(metaLog.c_str());
  vorprep::DiscardingConsole console;
  const vorprep::ConsoleScope scope(console);
  try {
    const auto family = vorprep::makeFamily(mode);
    if (family->carriesAcross()) {
      // A run on several threads digests the raw text of a piece on its own.
      vorprep::LogFamily::RunCarry digest{};
      family->digestLines(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), digest, *path);
    }
    vorprep::readLOGparse(*family, *path);
    vorfuzz::CheckMetaLog(metaLog, mode, notes);
    if (notes) {
      vorprep::FindListOfPlayersMaps(*path);
      vorprep::DumpExtraNotesFiles(*path);
    }
  } catch (const vorprep::RunEnded&) {
    // A fatal condition of the input: the run ends here, as the program would.
    vorfuzz::CheckMetaLog(metaLog, mode, notes);
  }
  return 0;
}
