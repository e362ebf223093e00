// Kill and suicide lines of the Half-Life family that no obituary pattern
// knows. A server writes kills as "K" killed "V" with "weapon" and suicides
// as "P" committed suicide with "weapon" [(world)]; when a newer game version
// brings a weapon the vocabulary lacks, such a line gives no meta line. The
// lines are counted per weapon text, and one line after each log file names
// them, so that no kill is lost without a word.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vorprep {

// The weapon text of a line that has the shape of a kill (killed "...
// with "weapon") or of a suicide (committed suicide with "weapon"): the text
// after the opening quote up to the next quote or the line end. No value for
// a line of another shape.
std::optional<std::string_view> killWeaponText(std::string_view line);

class UnknownWeapons {
 public:
  // Counts the weapon text of a kill- or suicide-shaped line; other lines
  // are left alone. Returns whether the line was counted.
  bool note(std::string_view line);

  // "    Unknown weapons: shield (3), m79 (1)\n": the texts by falling
  // count, equal counts in byte order. Empty when nothing was counted.
  std::string reportLine() const;

  void clear() { counts_.clear(); }
  // Adds the counts of `other`.
  void add(const UnknownWeapons& other) {
    for (const auto& [text, count] : other.counts_) counts_[text] += count;
  }
  bool empty() const { return counts_.empty(); }

 private:
  std::map<std::string, std::int32_t, std::less<>> counts_;
};

}  // namespace vorprep
