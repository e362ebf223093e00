// Reading, warming up for and parsing one piece.
#include "preparser/piece_parse.h"

#include <algorithm>

#include "preparser/console.h"
#include "preparser/log_text.h"

namespace vorprep {

namespace {

// Reads bytes [begin, end) of `name`, cleaned; `last`: the end of the file.
bool readClean(const std::string& name, std::uint64_t begin, std::uint64_t end, bool last,
               LogFamily& family, LogText& cleaner, std::string& text) {
  const LogFileHandle file(std::fopen(name.c_str(), "rb"));
  if (file == nullptr || std::fseek(file.get(), static_cast<long>(begin), SEEK_SET) != 0) return false;
  text.resize(end - begin);
  if (std::fread(text.data(), 1, text.size(), file.get()) != text.size()) return false;
  // Pieces of 16-bit text begin and end at even places (legalCut).
  if (family.decodesInput()) family.decodeInput(text);
  cleaner.clean(text);
  if (last) text += cleaner.finish();
  return true;
}

// The lines of `text` to `family`, each kept by keep(made) (a file's last
// piece ends with an unended line); counts into `tally`.
template <class Keep>
void parseLines(const std::string& text, bool last, LogFamily& family, ParseRun& run, FileTally& tally,
                Keep&& keep) {
  std::string pending;
  std::string line;
  const auto handle = [&](std::string& whole) {
    run.logLineNo = ++tally.logLines;
    if (family.prepareLine(whole, run)) tally.fragLines += keep(family.ripLogline(whole, run));
  };
  forEachLine(text, pending, line, handle);
  if (last && !pending.empty()) {
    line = std::move(pending);
    handle(line);
  }
}

// The piece's progress back to its start: counters zero, map unnamed.
void restartProgress(ParseRun& run) {
  static_cast<RunProgress&>(run) = RunProgress{};
  run.mapName = kInheritedMapName;
  clearCounters(run.filters);
}

}  // namespace

bool loadPiece(const RunPlan& plan, const Piece& piece, LogFamily& family, PieceText& out) {
  LogText cleaner(!family.decodesInput(), piece.begin == 0);
  if (!readClean(plan.files[piece.file], piece.begin, piece.end, piece.lastOfFile, family, cleaner, out.text))
    return false;
  out.wide = cleaner.wide();
  out.firstNulLine = cleaner.firstNulLine();
  return true;
}

std::unique_ptr<LogFamily> pieceFamily(const PieceContext& context, const Piece& piece, ParseRun& run) {
  run.logFileNo = static_cast<std::int32_t>(piece.file) + 1;
  run.logFileName = context.plan.files[piece.file];
  run.logDate = context.plan.dates[piece.file];
  restartProgress(run);
  std::unique_ptr<LogFamily> family = context.prototype.clone();
  family->startPiece(run, piece.begin == 0, piece.file == 0 && piece.begin == 0);
  return family;
}

void warmUp(const PieceContext& context, const Piece& piece, std::unique_ptr<LogFamily>& family,
            ParseRun& run, std::string& lead) {
  const std::uint64_t bytes = family->warmUpBytes();
  if (bytes == 0 || piece.begin == 0) return;
  const std::uint64_t begin = piece.begin - std::min<std::uint64_t>(bytes, piece.begin);
  LogText cleaner(!family->decodesInput(), begin == 0);
  if (!readClean(context.plan.files[piece.file], begin, piece.begin, false, *family, cleaner, lead)) return;
  // A lead-in from inside the file begins after its first line end.
  std::size_t from = 0;
  if (begin > 0) {
    const std::size_t lf = lead.find('\n');
    from = lf == std::string::npos ? lead.size() : lf + 1;
  }
  lead.erase(0, from);
  lead.erase(0, std::min(family->warmUpFrom(lead), lead.size()));
  if (lead.empty()) return;
  FileTally ignored;
  parseLines(lead, false, *family, run, ignored, [&](FragLine* made) {
    return made != nullptr && passesBanFilter(*made, run) ? 1 : 0;
  });
  restartProgress(run);
  family = family->clone();  // without the reports of the warm-up
}

void speculate(const Piece& piece, const PieceText& text, std::unique_ptr<LogFamily> family,
               std::unique_ptr<ParseRun> run, std::string buffer, PieceResult& result) {
  result.output = PieceOutput(std::move(buffer));
  CapturingConsole console;
  const ConsoleScope scope(console);
  try {
    result.start = family->clone();
    parseLines(text.text, piece.lastOfFile, *family, *run, result.tally,
               [&](FragLine* made) { return result.output.keep(made, *run); });
    result.tally.wide = text.wide;
    result.tally.firstNulLine = text.firstNulLine;
    result.family = std::move(family);
    result.run = std::move(run);
    result.failed = false;
  } catch (...) {
    result.failed = true;
  }
  result.console = console.take();
}

void parseTruly(const Piece& piece, const PieceText& text, LogFamily& family, ParseRun& path,
                MetaFile& metaFile, FileTally& tally) {
  parseLines(text.text, piece.lastOfFile, family, path, tally,
             [&](FragLine* made) { return writeFragLine(made, metaFile, path); });
  if (piece.begin == 0) tally.wide = text.wide;
}

}  // namespace vorprep
