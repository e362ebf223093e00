// The frag line's slow paths: construction from a list, copies and the move
// of a line to its heap copy.
#include "statsgen/frag_line.h"

#include <utility>

namespace vortally {

// Starts from the all-zero packed line; values past the 14th are ignored, and one too wide for its
// field spills the line through set.
FragLine::FragLine(std::initializer_list<std::int32_t> values) : words_(kZeroWords) {
  std::size_t slot = 0;
  for (const std::int32_t value : values) {
    if (slot == kFragSlots) break;
    set(slot++, value);
  }
}

FragLine& FragLine::operator=(const FragLine& other) {
  if (this == &other) return *this;
  // A spilled target reuses its heap block for the 14 values; a packed target gets a new one
  // through adopt. A packed source frees any heap copy first, then copies the words.
  if (other.spilled()) {
    if (spilled()) {
      *wide() = *other.wide();
    } else {
      adopt(*other.wide());
    }
  } else {
    release();
    words_ = other.words_;
  }
  return *this;
}

FragLine& FragLine::operator=(FragLine&& other) noexcept {
  if (this != &other) {
    release();
    // The source is left as the all-zero packed line, so its destructor frees nothing.
    words_ = std::exchange(other.words_, kZeroWords);
  }
  return *this;
}

FragSlots FragLine::slots() const {
  if (spilled()) return *wide();
  FragSlots values{};
  for (std::size_t k = 0; k < kFragSlots; ++k) values[k] = get(k);
  return values;
}

// The line is unpacked before adopting, so values set before the overflow are kept.
void FragLine::spill() { adopt(slots()); }

void FragLine::adopt(const FragSlots& values) {
  auto* copy = new FragSlots(values);
  // The words are cleared first, so no field bits remain beside the pointer and the tag.
  words_ = {};
  words_[0] = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(copy));
  words_[kTagWord] |= std::uint64_t{1} << kTagBit;
}

void FragLine::release() {
  if (spilled()) {
    delete wide();
    words_ = kZeroWords;
  }
}

}  // namespace vortally
