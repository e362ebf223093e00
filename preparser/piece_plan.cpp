// Cutting the run's log files into pieces at line ends.
#include "preparser/piece_plan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "preparser/log_frame.h"

namespace vorprep {

namespace {

constexpr std::size_t kScanBlock = std::size_t{1} << 16;  // even

}  // namespace

CutFinder::CutFinder(std::FILE* file, std::uint64_t size, bool wide)
    : file_(file), size_(size), wide_(wide), buffer_(kScanBlock) {}

std::uint64_t CutFinder::at(std::uint64_t offset) {
  if (offset == 0 || offset >= size_) return std::min(offset, size_);
  if (wide_ && offset % 2 != 0) ++offset;
  // The last search began at or before `offset` and found no legal place
  // before found_: the answer is the same, and nothing is read again.
  if (searched_ && offset >= searchedFrom_ && offset <= found_) return found_;
  searched_ = true;
  searchedFrom_ = offset;
  found_ = search(offset);
  return found_;
}

std::uint64_t CutFinder::search(std::uint64_t offset) {
  // Looks from the byte before `offset` on, so a place right after a line
  // feed stays where it is.
  std::uint64_t at = offset - (wide_ ? 2 : 1);
  if (offset >= size_) return size_;
  if (std::fseek(file_, static_cast<long>(at), SEEK_SET) != 0) return size_;
  // Most line feeds are near: the first read is small, and the reads grow
  // while the search goes on.
  std::size_t want = 4096;
  for (;; want = std::min(want * 2, buffer_.size())) {
    ++reads_;
    const std::size_t got = std::fread(buffer_.data(), 1, want, file_);
    const char* block = buffer_.data();
    if (wide_) {
      // `at` is even: the 16-bit characters stand at even places. A block
      // holds an even count unless it is the last one.
      for (std::size_t i = 0; i + 1 < got; i += 2)
        if (block[i] == '\n' && block[i + 1] == '\0') return at + i + 2;
    } else if (const void* lf = std::memchr(block, '\n', got); lf != nullptr) {
      return at + static_cast<std::uint64_t>(static_cast<const char*>(lf) - block) + 1;
    }
    // A short read is the end of the file (or a failure): no place after.
    if (got < want) return size_;
    at += got;
  }
}

std::uint64_t legalCut(std::FILE* file, std::uint64_t size, std::uint64_t offset, bool wide) {
  return CutFinder(file, size, wide).at(offset);
}

bool planPieces(RunPlan& plan, std::uint64_t pieceBytes, const std::vector<std::uint64_t>& cutOffsets,
                bool wide) {
  plan.sizes.clear();
  plan.pieces.clear();
  std::uint64_t reads = 0;
  for (std::size_t f = 0; f < plan.files.size(); ++f) {
    struct stat status {};
    const LogFileHandle file(std::fopen(plan.files[f].c_str(), "rb"));
    if (file == nullptr || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    plan.sizes.push_back(size);

    // The wanted places in ascending order, so that one forward pass finds
    // all their cuts: each byte of the file is read at most once, however
    // far apart its line feeds are.
    std::vector<std::uint64_t> wanted(cutOffsets);
    std::sort(wanted.begin(), wanted.end());
    std::vector<std::uint64_t> cuts;
    CutFinder finder(file.get(), size, wide);
    std::size_t next = 0;
    std::uint64_t every = pieceBytes > 0 ? pieceBytes : size;
    while (every < size || next < wanted.size()) {
      std::uint64_t at = size;
      if (every < size && (next == wanted.size() || every <= wanted[next])) {
        at = every;
        every += pieceBytes;
      } else {
        at = wanted[next++];
      }
      cuts.push_back(finder.at(at));
    }
    reads += finder.reads();
    cuts.push_back(size);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::uint64_t begin = 0;
    for (const std::uint64_t end : cuts) {
      if (end == 0 && size > 0) continue;
      plan.pieces.push_back(Piece{f, begin, end, end == size});
      begin = end;
    }
  }
  plan.planReads = reads;
  return true;
}

}  // namespace vorprep
