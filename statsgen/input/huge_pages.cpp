// Huge page advice through madvise (Linux); a no-op elsewhere.
#include "statsgen/input/huge_pages.h"

#include <cstdint>
#include <cstring>

#include "common/threads.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vortally {

// Marks for huge pages only the whole 2 MiB pages lying inside the range; the partial pages at
// either end keep their normal pages.
void adviseHugePages(const void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  // Rounds the start up to a 2 MiB boundary and the end down to one. For example, 3 MiB starting 1
  // MiB past a boundary B gives begin = B + 2 MiB and end = B + 4 MiB, so one huge page.
  const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  // A range holding no whole huge page gives end <= begin and no call; madvise's result is
  // ignored.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void touchPages(void* data, std::size_t bytes, unsigned threads) {
  constexpr std::size_t kChunk = std::size_t{1} << 21;  // one huge page
  const std::size_t chunks = (bytes + kChunk - 1) / kChunk;
  // Lets the later filler fault the pages in itself.
  if (threads <= 1 || chunks <= 1) return;  // one thread gains nothing
  char* const base = static_cast<char*>(data);
  vor::parallelFor(chunks, threads, [&](std::size_t c) {
    const std::size_t begin = c * kChunk;
    const std::size_t end = begin + kChunk < bytes ? begin + kChunk : bytes;
    // Each chunk is a separate byte range, so the threads never write the same bytes; one byte is
    // written per 4096-byte step.
    for (std::size_t at = begin; at < end; at += 4096) base[at] = 0;
  });
}

}  // namespace vortally
