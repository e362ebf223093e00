// Large arrays that are filled once (the frag lines, the read window) cost a
// page fault per 4 KiB page on first touch; on Linux they may ask for huge
// pages instead, which cuts the faults by a factor of 512.
#pragma once

#include <cstddef>

namespace vortally {

// Advises the kernel to back the whole 2 MiB pages inside [data, data +
// bytes) with huge pages. Only advice: no effect where the system has none.
void adviseHugePages(const void* data, std::size_t bytes);

// Touches every page of [data, data + bytes), storage that holds no objects
// yet, on up to `threads` threads: the kernel then clears the new pages side
// by side instead of one by one under the thread that fills them later. The
// bytes written are zeros and carry no meaning.
void touchPages(void* data, std::size_t bytes, unsigned threads);

}  // namespace vortally
