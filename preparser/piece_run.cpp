// The piecewise run: workers parsing pieces ahead, one thread verifying and
// writing them in order.
#include "preparser/piece_run.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "common/threads.h"
#include "preparser/console.h"
#include "preparser/log_frame.h"
#include "preparser/output_names.h"
#include "preparser/piece_parse.h"
#include "preparser/piece_plan.h"

namespace vorprep {

namespace {

// What the workers and the writing thread share, under one lock. Workers
// wait for the window to move and the writing thread waits for its next
// piece, each on a condition of its own, so that a piece published does not
// wake every waiting worker and a piece written does not wake the writer.
class PieceBoard {
 public:
  PieceBoard(std::size_t pieces, std::size_t window) : results_(pieces), done_(pieces, false), window_(window) {}

  // A worker waits until piece `k` is within the window of pieces not yet
  // written; false when the run was stopped.
  bool waitForTurn(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    windowMoved_.wait(lock, [&] { return stopped_ || k < written_ + window_; });
    return !stopped_;
  }
  void publish(std::size_t k, PieceResult&& result) {
    bool wanted = false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      results_[k] = std::move(result);
      done_[k] = true;
      wanted = k == wanted_;
    }
    if (wanted) pieceDone_.notify_one();
  }
  // The writing thread takes piece k's result once it is there.
  PieceResult take(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    wanted_ = k;
    pieceDone_.wait(lock, [&] { return done_[k]; });
    return std::move(results_[k]);
  }
  void written(std::size_t count) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      written_ = count;
    }
    windowMoved_.notify_all();
  }
  void stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    windowMoved_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable windowMoved_;  // workers wait on it
  std::condition_variable pieceDone_;    // the writing thread waits on it
  std::vector<PieceResult> results_;
  std::vector<bool> done_;
  std::size_t written_ = 0;
  std::size_t wanted_ = 0;  // the piece the writing thread waits for
  std::size_t window_;
  bool stopped_ = false;
};

// Buffers passed around for reuse, so that big blocks are not allocated
// (and their pages faulted in) again for every piece.
template <class Buffer>
class BufferPool {
 public:
  Buffer take() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (free_.empty()) return {};
    Buffer buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
  }
  void give(Buffer buffer) {
    const std::lock_guard<std::mutex> lock(mutex_);
    free_.push_back(std::move(buffer));
  }

 private:
  std::mutex mutex_;
  std::vector<Buffer> free_;
};

// Drops every message unformatted: the messages of a piece's digest and
// warm-up are never shown, and a log of long lines brings long ones.
class SilentConsole final : public Console {
 public:
  void vprint(const char*, std::va_list) override {}
};

// The carry of each piece start, chained in order from the digests.
class CarryChain {
 public:
  CarryChain(std::size_t pieces, const LogFamily::RunCarry& first) : carry_(pieces + 1), known_(pieces + 1, false) {
    carry_[0] = first;
    known_[0] = true;
  }
  LogFamily::RunCarry startOf(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return known_[k]; });
    return carry_[k];
  }
  void setStart(std::size_t k, const LogFamily::RunCarry& carry) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      carry_[k] = carry;
      known_[k] = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<LogFamily::RunCarry> carry_;
  std::vector<bool> known_;
};

// The buffers of the pieces' warm-up text, of their kept lines and of
// their reading, kept apart since their sizes differ (a buffer grown again
// is cleared again).
struct PiecePools {
  BufferPool<std::string> lead;
  BufferPool<PieceOutput> output;
  BufferPool<ReadBuffers> read;
};

// One worker's piece: digest and carry, warm-up, speculative parse.
// Publishes a result whatever happens (a failed one makes the writing
// thread parse the piece itself), and passes the carry on to the next
// piece in any case.
void parsePieceAhead(const PieceContext& context, std::size_t k, CarryChain* chain, PieceBoard& board,
                     PiecePools& pool) {
  const Piece& piece = context.plan.pieces[k];
  PieceResult result;
  bool carried = chain == nullptr;
  try {
    SilentConsole dropped;
    std::unique_ptr<LogFamily> family;
    auto run = std::make_unique<ParseRun>(context.run);
    ReadBuffers buffers = pool.read.take();
    bool ok = true;
    {
      const ConsoleScope quiet(dropped);
      family = pieceFamily(context, piece, *run);
      LogFamily::RunCarry start{};
      if (chain != nullptr) {
        LogFamily::RunCarry digest{};
        ok = digestPiece(context.plan, piece, *family, *run, digest, buffers);
        start = chain->startOf(k);
        // A piece that could not be read is parsed again in order; the
        // pieces after it are then checked against the true state anyway.
        chain->setStart(k + 1, family->carryThrough(start, ok ? digest : LogFamily::RunCarry{}));
        carried = true;
      }
      if (ok && family->warmUpBytes() > 0) {
        std::string lead = pool.lead.take();
        warmUp(context, piece, family, *run, lead);
        pool.lead.give(std::move(lead));
      }
      if (ok && chain != nullptr) family->takeCarry(start);
    }
    if (ok) speculate(context.plan, piece, std::move(family), std::move(run), pool.output.take(), buffers, result);
    pool.read.give(std::move(buffers));
  } catch (...) {
    result.failed = true;
  }
  if (!carried) chain->setStart(k + 1, chain->startOf(k));
  board.publish(k, std::move(result));
}

// The writing thread: every piece in order, taken or parsed again; the
// files' heads, frames and summaries around them.
void writeInOrder(const RunPlan& plan, std::unique_ptr<LogFamily> family, ParseRun& path, PieceBoard& board,
                  PiecePools& pool) {
  MetaFile metaFile;
  std::string out;
  ReadBuffers buffers;
  FileTally tally;
  bool nulSeen = false;  // a piece of the file had a NUL byte
  for (std::size_t k = 0; k < plan.pieces.size(); ++k) {
    const Piece& piece = plan.pieces[k];
    if (piece.begin == 0) {
      announceLogFile(path, static_cast<std::int32_t>(piece.file) + 1, plan.files[piece.file]);
      openLogFrame(*family, path, metaFile);
      tally = FileTally{};
    }
    PieceResult result = board.take(k);
    if (!result.failed && family->sameState(*result.start)) {
      result.output.writeTo(metaFile, path.mapCount, path.mapName, out);
      pool.output.give(std::move(result.output));
      if (!result.console.empty()) Print("%s", result.console.c_str());
      const ParseRun& run = *result.run;
      // The piece's games are counted from the map runs before it.
      path.identities.append(run.identities, path.mapCount);
      mergeProgress(path, run, run.mapName != kInheritedMapName);
      addCounters(path.filters, run.filters);
      if (piece.begin == 0) tally.wide = result.tally.wide;
      if (result.tally.firstNulLine > 0) nulSeen = true;
      tally.fragLines += result.tally.fragLines;
      tally.logLines += result.tally.logLines;
      path.logLineNo = tally.logLines;
      result.family->addReports(*family);
      family = std::move(result.family);
      ++path.piecesAccepted;
    } else {
      if (!parseTruly(plan, piece, *family, path, metaFile, tally, nulSeen, buffers)) {
        Print("Error during log read...\n");
        EndRun(1);
      }
      ++path.piecesReparsed;
    }
    if (piece.lastOfFile) {
      // The one-thread frame counts the line of the first NUL byte by its
      // blocks of the file (a lone CR in the block before the NUL is not
      // counted yet); the same count is made again here.
      tally.firstNulLine = nulSeen ? firstNulLineOf(plan.files[piece.file], *family) : 0;
      nulSeen = false;
      closeLogFrame(*family, path, metaFile, tally);
      path.filters.bannedLinesTotal += path.filters.bannedLines;
    }
    board.written(k + 1);
  }
}

}  // namespace

bool parseInPieces(LogFamily& family, ParseRun& path, const std::vector<std::string>& files) {
  const unsigned threads = path.threads > 0 ? path.threads : vor::threadCount();
  if (threads <= 1 || files.empty()) return false;
  std::unique_ptr<LogFamily> prototype = family.clone();
  if (prototype == nullptr) return false;

  RunPlan plan;
  plan.files = files;
  if (path.lineBytes > 0) plan.lineBytes = path.lineBytes;
  const std::uint64_t pieceBytes = path.pieceBytes > 0 ? path.pieceBytes : kPieceBytes;
  if (!planPieces(plan, pieceBytes, path.cutOffsets, prototype->decodesInput())) return false;
  std::uint64_t total = 0;
  for (const std::uint64_t size : plan.sizes) total += size;
  const bool testPieces = path.pieceBytes > 0 || !path.cutOffsets.empty();
  if (total < kPiecewiseMinBytes && !testPieces) return false;
  // A run of one piece (one file without a place to cut, such as a log of
  // lone-CR line ends) gains nothing from a worker and would only keep its
  // output to write it again.
  if (plan.pieces.size() < 2 && !testPieces) return false;
  {
    FileProgress dated;
    for (const std::string& name : plan.files) {
      filedate2(name, dated);
      plan.dates.push_back(dated.logDate);
    }
  }

  // What every worker starts from: the run record at the run start with
  // its progress at zero (the lists and options stay).
  const auto start = std::make_unique<ParseRun>(path);
  {
    DiscardingConsole dropped;
    const ConsoleScope quiet(dropped);
    prototype->prepareFile(*start);
  }
  const PieceContext context{plan, *prototype, *start};
  std::unique_ptr<CarryChain> chain;
  if (prototype->carriesAcross()) chain = std::make_unique<CarryChain>(plan.pieces.size(), prototype->carryNow());
  // Pieces in flight (parsed or being parsed, not yet written): enough to
  // keep every worker busy while the writer catches up, and bounded so that
  // memory stays in the tens of megabytes whatever the thread count.
  PieceBoard board(plan.pieces.size(), std::min<std::size_t>(3 * std::size_t{threads} + 2, kMaxPiecesInFlight));
  PiecePools pool;

  // The writing thread prints to the run's console, installed on this
  // thread: this thread only runs tasks until the loop ends, and the
  // workers print to consoles of their own, so only the writer prints to it.
  Console& runConsole = installedConsole();
  std::exception_ptr ended;
  try {
    // Task 0 writes (it mostly waits, so it comes on top of the workers).
    vor::parallelFor(plan.pieces.size() + 1, threads + 1, [&](std::size_t task) {
      if (task > 0) {
        const std::size_t k = task - 1;
        if (board.waitForTurn(k)) {
          parsePieceAhead(context, k, chain.get(), board, pool);
        } else if (chain != nullptr) {
          chain->setStart(k + 1, chain->startOf(k));  // a later worker may wait for it
        }
        return;
      }
      const ConsoleScope scope(runConsole);
      try {
        writeInOrder(plan, family.clone(), path, board, pool);
      } catch (...) {
        board.stop();
        throw;
      }
    });
  } catch (...) {
    ended = std::current_exception();
  }
  if (ended) std::rethrow_exception(ended);
  return true;
}

}  // namespace vorprep
