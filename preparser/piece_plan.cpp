// Cutting the run's log files into pieces at line ends.
#include "preparser/piece_plan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "preparser/log_frame.h"

namespace vorprep {

std::uint64_t legalCut(std::FILE* file, std::uint64_t size, std::uint64_t offset, bool wide) {
  if (offset == 0 || offset >= size) return std::min(offset, size);
  if (wide && offset % 2 != 0) ++offset;
  // Looks from the byte before `offset` on, so a place right after a line
  // feed stays where it is.
  std::uint64_t at = offset - (wide ? 2 : 1);
  if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return size;
  char block[4096];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, file);
    if (got == 0) return size;
    if (wide) {
      // `at` is even: the 16-bit characters stand at even places.
      for (std::size_t i = 0; i + 1 < got; i += 2)
        if (block[i] == '\n' && block[i + 1] == '\0') return at + i + 2;
      at += got & ~std::size_t{1};
      if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return size;
    } else {
      if (const void* lf = std::memchr(block, '\n', got); lf != nullptr)
        return at + static_cast<std::uint64_t>(static_cast<const char*>(lf) - block) + 1;
      at += got;
    }
  }
}

bool planPieces(RunPlan& plan, std::uint64_t pieceBytes, const std::vector<std::uint64_t>& cutOffsets,
                bool wide) {
  plan.sizes.clear();
  plan.pieces.clear();
  for (std::size_t f = 0; f < plan.files.size(); ++f) {
    struct stat status {};
    const LogFileHandle file(std::fopen(plan.files[f].c_str(), "rb"));
    if (file == nullptr || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const auto size = static_cast<std::uint64_t>(status.st_size);
    plan.sizes.push_back(size);

    std::vector<std::uint64_t> cuts;
    if (pieceBytes > 0)
      for (std::uint64_t at = pieceBytes; at < size; at += pieceBytes) cuts.push_back(legalCut(file.get(), size, at, wide));
    for (const std::uint64_t at : cutOffsets) cuts.push_back(legalCut(file.get(), size, at, wide));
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
  return true;
}

}  // namespace vorprep
