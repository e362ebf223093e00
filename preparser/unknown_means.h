// Kill lines of the Quake III family that no obituary pattern knows. A
// server writes "Kill: K V M: killer killed victim by MOD_..."; when a newer
// game or mod brings a means of death the vocabulary lacks, the line gives
// no meta line. Besides the line's own "Fragline not recognized" message,
// the lines are counted per means of death, and one line after each log
// file names them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorprep {

// The means of death of a Kill line: the text after its last " by ", less
// the number OSP appends ("MOD_ROCKET_SPLASH 3" gives "MOD_ROCKET_SPLASH";
// "<bad obituary>" stays whole). "(none)" when the line has no " by ".
std::string_view killMeansText(std::string_view line);

class UnknownMeans {
 public:
  // Counts the means of death of a Kill line.
  void note(std::string_view killLine);

  // "    Unknown means of death: MOD_X (3), <bad obituary> (1)\n": the means
  // by falling count, equal counts in byte order. Empty when nothing was
  // counted.
  std::string reportLine() const;

  void clear() { counts_.clear(); }
  // Adds the counts of `other`.
  void add(const UnknownMeans& other) {
    for (const auto& [text, count] : other.counts_) counts_[text] += count;
  }

 private:
  std::map<std::string, std::int32_t, std::less<>> counts_;
};

}  // namespace vorprep
