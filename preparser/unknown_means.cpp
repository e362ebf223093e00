// Counting and reporting the means of death no pattern knows.
#include "preparser/unknown_means.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace vorprep {

std::string_view killMeansText(std::string_view line) {
  const std::size_t by = line.rfind(" by ");
  if (by == std::string_view::npos) return "(none)";
  std::string_view means = line.substr(by + 4);
  // OSP's number after the means: a blank and digits at the line's end.
  const std::size_t blank = means.rfind(' ');
  // The number is cut only when a word stands before the blank and digits follow it: "MOD_X 12"
  // gives "MOD_X", while " 3" and "MOD_X " stay whole, so a means is never cut down to nothing.
  if (blank != std::string_view::npos && blank > 0 && blank + 1 < means.size() &&
      means.find_first_not_of("0123456789", blank + 1) == std::string_view::npos) {
    means = means.substr(0, blank);
  }
  return means;
}

void UnknownMeans::note(std::string_view killLine) {
  const std::string_view means = killMeansText(killLine);
  // The std::less<> comparator lets the view be looked up without building a string; the text is
  // copied into the map only the first time it is seen, and its count stops at INT32_MAX instead
  // of wrapping.
  auto it = counts_.find(means);
  if (it == counts_.end()) it = counts_.emplace(std::string(means), 0).first;
  if (it->second < INT32_MAX) ++it->second;
}

std::string UnknownMeans::reportLine() const {
  if (counts_.empty()) return std::string();
  // The views point into the map's keys, which this const call leaves alone; the sort must be
  // stable to keep the map's byte order among equal counts.
  std::vector<std::pair<std::string_view, std::int32_t>> order(counts_.begin(), counts_.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string line = "    Unknown means of death: ";
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0) line += ", ";
    line.append(order[i].first);
    line += " (" + std::to_string(order[i].second) + ")";
  }
  return line + "\n";
}

}  // namespace vorprep
