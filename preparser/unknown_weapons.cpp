// Counting and reporting the weapon texts of kill and suicide lines that no
// obituary pattern matched.
#include "preparser/unknown_weapons.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vorprep {

namespace {

constexpr std::string_view kSuicide = "committed suicide with \"";
constexpr std::string_view kKilled = "killed \"";
constexpr std::string_view kWith = "with \"";

// The text from `at` up to the next double quote or the line end.
std::string_view quotedFrom(std::string_view line, std::size_t at) {
  const std::size_t end = line.find('"', at);
  return line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

}  // namespace

std::optional<std::string_view> killWeaponText(std::string_view line) {
  if (const std::size_t at = line.find(kSuicide); at != std::string_view::npos)
    return quotedFrom(line, at + kSuicide.size());
  const std::size_t killed = line.find(kKilled);
  if (killed == std::string_view::npos) return std::nullopt;
  // The weapon is the last quoted part; a victim's name may hold "with".
  const std::size_t with = line.rfind(kWith);
  if (with == std::string_view::npos || with < killed + kKilled.size()) return std::nullopt;
  return quotedFrom(line, with + kWith.size());
}

bool UnknownWeapons::note(std::string_view line) {
  const std::optional<std::string_view> weapon = killWeaponText(line);
  if (!weapon) return false;
  auto it = counts_.find(*weapon);
  if (it == counts_.end()) it = counts_.emplace(std::string(*weapon), 0).first;
  ++it->second;
  return true;
}

std::string UnknownWeapons::reportLine() const {
  if (counts_.empty()) return {};
  // The map is in byte order; a stable sort by count keeps it for ties.
  std::vector<std::pair<std::string_view, std::int32_t>> byCount(counts_.begin(), counts_.end());
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string line = "    Unknown weapons:";
  for (std::size_t i = 0; i < byCount.size(); ++i) {
    line += i == 0 ? " " : ", ";
    line += byCount[i].first;
    line += " (" + std::to_string(byCount[i].second) + ")";
  }
  return line + "\n";
}

}  // namespace vorprep
