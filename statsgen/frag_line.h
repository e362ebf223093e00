// The frag line: one meta line as 14 numbers (slots, see FragSlot), each read
// as std::int32_t. A line is kept in 24 bytes: every slot has a bit field wide
// enough for what a meta log written by Vorprep puts there. A value that does
// not fit its field (a hand-edited or hostile meta log, a huge number) moves
// the whole line to a heap copy of its 14 slots, so every value reads back
// exactly as it was set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "common/meta_line.h"

namespace vortally {

inline constexpr int kFragSlots = vor::kMetaColumns + 1;  // slots of a frag line

// Slots of a frag line. Every slot but 1..3 holds -1 when its column was empty
// (slots 0 and 13 also when the meta log carries no date).
// Slots 0..12 hold the meta column of the same number (vor::MetaColumn).
enum FragSlot : int {
  kDate = vor::kColDate,                   // YYYYMMDD
  kMapRun = vor::kColMapRun,               // map run number
  kVictim = vor::kColVictim,               // player number of the column-2 player
  kKiller = vor::kColKiller,               // player number of the column-3 player
  kSuicideType = vor::kColSuicide,         // suicide / death type index
  kVictimWeapon = vor::kColVictimWeapon,   // second weapon index
  kFragWeapon = vor::kColFragWeapon,       // weapon index of the frag
  kAltVictim = vor::kColVictimWeaponAlt,   // alternate-mode flag of slot 5's weapon
  kAltKiller = vor::kColFragWeaponAlt,     // alternate-mode flag of slot 6's weapon
  kVictimRole = vor::kColVictimRole,       // role code: 100 * team + role + 101
  kKillerRole = vor::kColKillerRole,
  kEventOne = vor::kColEventOne,           // one-player event (item in Unreal)
  kEventTwo = vor::kColEventTwo,           // two-player event (item in Unreal)
  kTime = vor::kMetaColumns,               // hhmmss, cut from the date column
};

// The 14 slots unpacked.
using FragSlots = std::array<std::int32_t, kFragSlots>;

// Where each slot lives in the 24 bytes of a packed line.
namespace frag_layout {

// Bit field of a slot: `bits` wide at `shift` in word `word`; holds
// value - min, so -1 (an empty column) is the field's 0.
struct Field {
  std::uint8_t word;
  std::uint8_t shift;
  std::uint8_t bits;
  std::int32_t min;
  constexpr std::uint64_t mask() const { return (std::uint64_t{1} << bits) - 1; }
};

// Widths: dates of 8 digits (28 bits, signed), hhmmss (19), map run and
// player numbers up to 2^26 - 2, weapon, suicide and event indexes up to
// 254, alternate flags up to 2, role codes up to 1022.
inline constexpr std::array<Field, kFragSlots> kFields{{
    {1, 26, 28, -(1 << 27)},  // kDate
    {0, 0, 26, -1},           // kMapRun
    {0, 26, 26, -1},          // kVictim
    {1, 0, 26, -1},           // kKiller
    {0, 52, 8, -1},           // kSuicideType
    {1, 54, 8, -1},           // kVictimWeapon
    {2, 19, 8, -1},           // kFragWeapon
    {0, 60, 2, -1},           // kAltVictim
    {0, 62, 2, -1},           // kAltKiller
    {2, 43, 10, -1},          // kVictimRole
    {2, 53, 10, -1},          // kKillerRole
    {2, 27, 8, -1},           // kEventOne
    {2, 35, 8, -1},           // kEventTwo
    {2, 0, 19, -1},           // kTime
}};

// The top bit of the last word marks a spilled line; word 0 then holds the
// address of its heap copy.
inline constexpr std::size_t kTagWord = 2;
inline constexpr unsigned kTagBit = 63;
using Words = std::array<std::uint64_t, 3>;

// The words of a line whose slots are all 0.
constexpr Words zeroWords() {
  Words words{};
  for (const Field& f : kFields) words[f.word] |= static_cast<std::uint64_t>(-static_cast<std::int64_t>(f.min)) << f.shift;
  return words;
}

// Every field inside its word, none overlapping another or the tag.
constexpr bool fieldsApart() {
  Words used{};
  used[kTagWord] = std::uint64_t{1} << kTagBit;
  for (const Field& f : kFields) {
    if (f.word >= used.size() || f.bits == 0 || f.shift + f.bits > 64) return false;
    const std::uint64_t bits = f.mask() << f.shift;
    if ((used[f.word] & bits) != 0) return false;
    used[f.word] |= bits;
  }
  return true;
}
static_assert(fieldsApart(), "frag line fields overlap or leave their word");

}  // namespace frag_layout

class FragLine {
 public:
  // Assignable reference to one slot of a line (what `line[k] = v` writes to).
  class Slot {
   public:
    Slot(FragLine& line, std::size_t slot) : line_(&line), slot_(slot) {}
    Slot(const Slot&) = default;
    Slot& operator=(std::int32_t value) {
      line_->set(slot_, value);
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = static_cast<std::int32_t>(other); }
    operator std::int32_t() const { return line_->get(slot_); }

   private:
    FragLine* line_;
    std::size_t slot_;
  };

  // Every slot 0.
  FragLine() noexcept : words_(kZeroWords) {}
  // The slots in order; slots not given are 0.
  FragLine(std::initializer_list<std::int32_t> values);
  FragLine(const FragLine& other) : words_(other.words_) {
    if (other.spilled()) adopt(*other.wide());
  }
  FragLine(FragLine&& other) noexcept : words_(other.words_) { other.words_ = kZeroWords; }
  FragLine& operator=(const FragLine& other);
  FragLine& operator=(FragLine&& other) noexcept;
  ~FragLine() { release(); }

  std::int32_t operator[](std::size_t slot) const { return get(slot); }
  Slot operator[](std::size_t slot) { return Slot(*this, slot); }

  // The value of slot `slot` (0..13).
  std::int32_t get(std::size_t slot) const {
    if (spilled()) [[unlikely]] return (*wide())[slot];
    const Field& f = kFields[slot];
    return static_cast<std::int32_t>(static_cast<std::int64_t>((words_[f.word] >> f.shift) & f.mask()) + f.min);
  }
  // Sets a slot; a value beyond its field moves the line to the heap.
  void set(std::size_t slot, std::int32_t value) {
    if (!spilled()) {
      const Field& f = kFields[slot];
      const std::int64_t code = static_cast<std::int64_t>(value) - f.min;
      if (code >= 0 && static_cast<std::uint64_t>(code) <= f.mask()) [[likely]] {
        std::uint64_t& word = words_[f.word];
        word = (word & ~(f.mask() << f.shift)) | (static_cast<std::uint64_t>(code) << f.shift);
        return;
      }
      spill();
    }
    (*wide())[slot] = value;
  }
  // Sets every slot to `value`.
  void fill(std::int32_t value) {
    for (std::size_t k = 0; k < kFragSlots; ++k) set(k, value);
  }
  static constexpr std::size_t size() { return kFragSlots; }
  // All 14 values.
  FragSlots slots() const;

  // Whether the line lives on the heap (a value did not fit its field).
  bool spilled() const { return (words_[kTagWord] >> kTagBit) != 0; }

  friend bool operator==(const FragLine& a, const FragLine& b) { return a.slots() == b.slots(); }

 private:
  using Field = frag_layout::Field;
  static constexpr const auto& kFields = frag_layout::kFields;
  static constexpr std::size_t kTagWord = frag_layout::kTagWord;
  static constexpr unsigned kTagBit = frag_layout::kTagBit;
  static constexpr frag_layout::Words kZeroWords = frag_layout::zeroWords();

  FragSlots* wide() const { return reinterpret_cast<FragSlots*>(static_cast<std::uintptr_t>(words_[0])); }
  void spill();
  void adopt(const FragSlots& values);  // becomes a spilled line holding `values`
  void release();

  frag_layout::Words words_;
};

static_assert(sizeof(FragLine) == 24);

}  // namespace vortally
