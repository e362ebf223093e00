// Fuzz target of the whole site: the input is a meta log, from which a run
// writes every page, player page and data file into a scratch site, as the
// program does (temporary files, then all put in place together). Then
// every page must read as HTML and the data files as JSON; a run that ends
// early must leave no temporary file behind. An odd input length ranks by
// the ladder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_support.h"
#include "site_check.h"
#include "statsgen/input/config.h"
#include "statsgen/input/dates.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/site_files.h"
#include "statsgen/site/site_writer.h"
#include "vortally_run.h"

namespace {

namespace fs = std::filesystem;

std::string SiteDir() { return vorfuzz::ScratchDir() + "/site/"; }

std::string ReadWhole(const fs::path& file) {
  std::string text;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return text;
  char buffer[1 << 16];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
  std::fclose(in);
  return text;
}

[[noreturn]] void Finding(const fs::path& file, const std::string& what) {
  std::fprintf(stderr, "site fuzz: %s: %s\n", file.c_str(), what.c_str());
  std::abort();
}

// Every file of the site but the templates and the files of --init-site.
void CheckSite(bool completed) {
  for (const auto& entry : fs::recursive_directory_iterator(SiteDir())) {
    if (!entry.is_regular_file()) continue;
    const fs::path& file = entry.path();
    const std::string name = file.filename().string();
    if (file.parent_path().filename() == "headers") continue;
    if (file.extension() == ".tmp") Finding(file, "a temporary file was left");
    if (!completed) continue;
    if (file.extension() == ".html") {
      const std::string problem = vorfuzz::CheckHtml(ReadWhole(file));
      if (!problem.empty()) Finding(file, problem);
    } else if (name == "Vortally.json") {
      const std::string problem = vorfuzz::CheckJson(ReadWhole(file));
      if (!problem.empty()) Finding(file, problem);
    } else if (name == "Vortally-data.js") {
      const std::string text = ReadWhole(file);
      const std::string head = "window.vortallyData = ";
      if (!text.starts_with(head) || !text.ends_with(";\n")) Finding(file, "not a data script");
      const std::string problem =
          vorfuzz::CheckJson(std::string_view(text).substr(head.size(), text.size() - head.size() - 2));
      if (!problem.empty()) Finding(file, problem);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One thread: the fuzzer runs several processes side by side.
  setenv("VORSTATS_THREADS", "1", 1);
  vorfuzz::MuteVortally();
  if (vortally::InitSite(SiteDir()) != 0) std::abort();
  vorfuzz::WriteScratch("site.cfg", "Path=" + SiteDir() + "\nRankedPlayers=40\nMatrix=12\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string metaLog = vorfuzz::WriteScratch("fuzz.mlg", data, size);
  vorfuzz::VortallyRun run;
  bool completed = false;
  try {
    run.paths.cfgFile = vorfuzz::ScratchDir() + "/site.cfg";
    vortally::readCFGfile(run.paths, *run.gInfo);
    vortally::setHTMLpaths(run.paths, *run.gInfo);
    vortally::stampRunDates(*run.gInfo);
    run.paths.scoreFile = vorfuzz::ScratchDir() + "/no-such-score.cfg";
    run.gInfo->rankShown = run.gInfo->matrix;
    vorfuzz::ReadAndCount(run, metaLog, (size & 1) != 0);
    completed = vortally::WriteSite(run.paths, *run.gInfo) == 0;
  } catch (const vortally::RunAbort&) {
    // A fatal condition of the input ends the run, as in the program.
  }
  CheckSite(completed);
  return 0;
}
