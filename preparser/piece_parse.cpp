// Reading, warming up for and parsing one piece.
#include "preparser/piece_parse.h"

#include <algorithm>

#include "preparser/console.h"
#include "preparser/log_text.h"

namespace vorprep {

namespace {

// The messages of a speculative parse, kept for the writing thread. A piece
// whose messages grow past kMaxPieceMessages (a log of over-long lines that
// each bring a warning with the line) is given up: it is parsed again in
// order, printing as it goes, instead of being kept and copied.
constexpr std::size_t kMaxPieceMessages = std::size_t{4} << 20;

struct TooManyMessages {};

class PieceConsole final : public Console {
 public:
  void vprint(const char* format, std::va_list args) override __attribute__((format(printf, 2, 0))) {
    kept_.vprint(format, args);
    if (kept_.text().size() > kMaxPieceMessages) throw TooManyMessages{};
  }
  std::string take() { return kept_.take(); }

 private:
  CapturingConsole kept_;
};

// `name` open for reading at byte `at`; null when that fails.
LogFileHandle openAt(const std::string& name, std::uint64_t at) {
  LogFileHandle file(std::fopen(name.c_str(), "rb"));
  if (file != nullptr && std::fseek(file.get(), static_cast<long>(at), SEEK_SET) != 0) file.reset();
  return file;
}

// Bytes [begin, end) of `name`, decoded and cleaned as one text, into
// `text` (its storage reused); false when they cannot be read.
bool readClean(const std::string& name, std::uint64_t begin, std::uint64_t end, LogFamily& family,
               std::string& text) {
  const LogFileHandle file = openAt(name, begin);
  if (file == nullptr) return false;
  text.resize(end - begin);
  if (std::fread(text.data(), 1, text.size(), file.get()) != text.size()) return false;
  // Ranges of 16-bit text begin and end at even places (legalCut).
  if (family.decodesInput()) family.decodeInput(text);
  LogText(!family.decodesInput(), begin == 0).clean(text);
  return true;
}

// The frame's steps for one line of a piece: numbered, prepared and handed
// to `family`, its meta line kept by keep(made); counts into `tally`.
template <class Keep>
auto lineHandler(LogFamily& family, ParseRun& run, FileTally& tally, Keep& keep) {
  return [&](std::string& line) {
    run.logLineNo = ++tally.logLines;
    if (family.prepareLine(line, run)) tally.fragLines += keep(family.ripLogline(line, run));
  };
}

// The lines of the piece through lineHandler; false when the piece could
// not be read.
template <class Keep>
bool parseLines(PieceReader& reader, LogFamily& family, ParseRun& run, FileTally& tally, Keep&& keep) {
  return reader.forEachLine(lineHandler(family, run, tally, keep));
}

// The piece's progress back to its start: counters zero, map unnamed.
void restartProgress(ParseRun& run) {
  static_cast<RunProgress&>(run) = RunProgress{};
  run.mapName = kInheritedMapName;
  clearCounters(run.filters);
  run.identities.clear();
}

}  // namespace

PieceReader::PieceReader(const RunPlan& plan, const Piece& piece, LogFamily& family, ReadBuffers& buffers)
    : file_(openAt(plan.files[piece.file], piece.begin)),
      text_(!family.decodesInput(), piece.begin == 0),
      blocks_(file_.get(), family, text_, piece.end - piece.begin, piece.lastOfFile),
      buffers_(buffers),
      maxLine_(plan.lineBytes) {}

std::unique_ptr<LogFamily> pieceFamily(const PieceContext& context, const Piece& piece, ParseRun& run) {
  run.logFileNo = static_cast<std::int32_t>(piece.file) + 1;
  run.logFileName = context.plan.files[piece.file];
  run.logDate = context.plan.dates[piece.file];
  restartProgress(run);
  std::unique_ptr<LogFamily> family = context.prototype.clone();
  family->startPiece(run, piece.begin == 0, piece.file == 0 && piece.begin == 0);
  return family;
}

bool digestPiece(const RunPlan& plan, const Piece& piece, LogFamily& family, ParseRun& run,
                 LogFamily::RunCarry& digest, ReadBuffers& buffers) {
  digest = LogFamily::RunCarry{};
  PieceReader reader(plan, piece, family, buffers);
  return reader.forEachText([&](std::string_view lines) { family.digestLines(lines, digest, run); });
}

void warmUp(const PieceContext& context, const Piece& piece, std::unique_ptr<LogFamily>& family,
            ParseRun& run, std::string& lead) {
  const std::uint64_t bytes = family->warmUpBytes();
  if (bytes == 0 || piece.begin == 0) return;
  const std::uint64_t begin = piece.begin - std::min<std::uint64_t>(bytes, piece.begin);
  if (!readClean(context.plan.files[piece.file], begin, piece.begin, *family, lead)) return;
  // A lead-in from inside the file begins after its first line end.
  std::size_t from = 0;
  if (begin > 0) {
    const std::size_t lf = lead.find('\n');
    from = lf == std::string::npos ? lead.size() : lf + 1;
  }
  lead.erase(0, from);
  lead.erase(0, std::min(family->warmUpFrom(lead), lead.size()));
  if (lead.empty()) return;
  std::string pending;
  std::string line;
  FileTally ignored;
  const auto dropped = [&](FragLine* made) { return made != nullptr && passesBanFilter(*made, run) ? 1 : 0; };
  forEachLine(lead, pending, line, lineHandler(*family, run, ignored, dropped), context.plan.lineBytes);
  restartProgress(run);
  family = family->clone();  // without the reports of the warm-up
}

void speculate(const RunPlan& plan, const Piece& piece, std::unique_ptr<LogFamily> family,
               std::unique_ptr<ParseRun> run, PieceOutput output, ReadBuffers& buffers, PieceResult& result) {
  result.output = std::move(output);
  result.output.clear();
  PieceConsole console;
  const ConsoleScope scope(console);
  try {
    result.start = family->clone();
    PieceReader reader(plan, piece, *family, buffers);
    if (parseLines(reader, *family, *run, result.tally,
                   [&](FragLine* made) { return result.output.keep(made, *run); })) {
      result.tally.wide = reader.wide();
      result.tally.firstNulLine = reader.firstNulLine();
      result.family = std::move(family);
      result.run = std::move(run);
      result.failed = false;
    }
  } catch (...) {
    result.failed = true;
  }
  result.console = console.take();
}

bool parseTruly(const RunPlan& plan, const Piece& piece, LogFamily& family, ParseRun& path,
                MetaFile& metaFile, FileTally& tally, bool& nulSeen, ReadBuffers& buffers) {
  PieceReader reader(plan, piece, family, buffers);
  if (!parseLines(reader, family, path, tally,
                  [&](FragLine* made) { return writeFragLine(made, metaFile, path); }))
    return false;
  if (piece.begin == 0) tally.wide = reader.wide();
  if (reader.firstNulLine() > 0) nulSeen = true;
  return true;
}

}  // namespace vorprep
