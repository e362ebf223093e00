// Differential target of the piecewise parse: a fuzzed log of any game mode
// (so every parser family) is run through the whole Vorprep driver once on
// one thread and once on several threads in tiny pieces, with the same cap
// on a line; the exit code, the console text and every file the run leaves
// (meta log, notes lists) must be the same byte for byte, and no temporary
// output may remain. Any difference aborts.
//
// Input: byte 0 picks the game mode (0..47, as the catalogue numbers them)
// and notes mode (high bit); byte 1 the piece size (16 to 4080 bytes) and,
// with its high bit, a split of the text into two log files; byte 2 the
// thread count (2 to 4) and the cap on a line (the standard one, or 24 to
// 520 bytes). The rest is the log text.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/game_catalogue.h"
#include "fuzz_support.h"
#include "preparser/command_line.h"
#include "preparser/console.h"
#include "preparser/parse_run.h"

namespace {

namespace fs = std::filesystem;

struct Split {
  unsigned threads = 1;
  std::uint64_t pieceBytes = 0;
  std::size_t lineBytes = 0;
};

struct Outputs {
  int exitCode = -1;
  std::string console;
  std::vector<std::pair<std::string, std::string>> files;  // everything but the logs, by name
};

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs Vorprep on `args` (absolute log names in `dir`) and takes every other
// file of `dir` away.
Outputs Run(const fs::path& dir, std::vector<std::string> args, const std::vector<std::string>& logs,
            const Split& split) {
  args.insert(args.begin(), "Vorprep");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  auto path = std::make_unique<vorprep::ParseRun>();
  vorprep::InitializePathVars(*path);
  path->threads = split.threads;
  path->pieceBytes = split.pieceBytes;
  path->lineBytes = split.lineBytes;
  vorprep::CapturingConsole console;
  Outputs out;
  out.exitCode = vorprep::run(static_cast<int>(argv.size()), argv.data(), *path, console);
  out.console = console.take();
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string full = entry.path().string();
    if (std::find(logs.begin(), logs.end(), full) != logs.end()) continue;
    out.files.emplace_back(entry.path().filename().string(), ReadWhole(entry.path()));
    fs::remove(entry.path());
  }
  std::sort(out.files.begin(), out.files.end());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::int32_t mode = (data[0] & 0x7f) % vor::kGameModes;
  const bool notes = (data[0] & 0x80) != 0;
  const std::uint64_t pieceBytes = 16 + static_cast<std::uint64_t>(data[1] & 0x7f) * 32;
  const bool twoFiles = (data[1] & 0x80) != 0;
  const unsigned threads = 2 + (data[2] & 0x03) % 3;
  const std::size_t lineBytes = (data[2] >> 2) == 0 ? 0 : 16 + static_cast<std::size_t>(data[2] >> 2) * 8;
  const std::uint8_t* text = data + 3;
  const std::size_t textSize = size - 3;

  // A directory of its own, so that the files a run leaves are all its own.
  const fs::path dir = fs::path(vorfuzz::ScratchDir()) / "pieces";
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  fs::create_directories(dir);
  std::vector<std::string> logs;
  const std::size_t half = twoFiles ? textSize / 2 : textSize;
  logs.push_back(vorfuzz::WriteScratch("pieces/a.log", text, half));
  if (twoFiles) logs.push_back(vorfuzz::WriteScratch("pieces/b.log", text + half, textSize - half));

  std::vector<std::string> args;
  if (notes) args.push_back("-notes");
  args.push_back(vor::gameopt[mode]);
  args.insert(args.end(), logs.begin(), logs.end());

  const Outputs one = Run(dir, args, logs, Split{1, 0, lineBytes});
  const Outputs pieces = Run(dir, args, logs, Split{threads, pieceBytes, lineBytes});
  if (one.exitCode != pieces.exitCode || one.console != pieces.console || one.files != pieces.files) {
    std::fprintf(stderr, "fuzz_pieces: mode %s, %u threads, pieces of %llu bytes, line cap %zu: outputs differ\n",
                 vor::gameopt[mode], threads, static_cast<unsigned long long>(pieceBytes), lineBytes);
    std::fprintf(stderr, "--- one thread (exit %d) ---\n%s\n--- pieces (exit %d) ---\n%s\n", one.exitCode,
                 one.console.c_str(), pieces.exitCode, pieces.console.c_str());
    std::abort();
  }
  // Nothing but the outputs of a finished run: no temporary file stays.
  for (const auto& [name, content] : one.files) {
    if (name.find(".tmp") != std::string::npos) {
      std::fprintf(stderr, "fuzz_pieces: a temporary output remained: %s\n", name.c_str());
      std::abort();
    }
  }
  return 0;
}
