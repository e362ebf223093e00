#include "statsgen/input/player_records.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/utf8.h"
#include "statsgen/input/helpers.h"

namespace vortally {

namespace {

// A name as the reader keeps it (cut to kNameLimit bytes at a whole UTF-8
// character), lower-cased as the numbering compares names.
std::string FoldedName(std::string_view name) {
  std::string folded(name.substr(0, vor::Utf8CutLength(name, static_cast<std::size_t>(kNameLimit))));
  LOWER(folded);
  return folded;
}

// A name as the reader keeps it, in its own letter case.
std::string KeptName(std::string_view name) {
  return std::string(name.substr(0, vor::Utf8CutLength(name, static_cast<std::size_t>(kNameLimit))));
}

}  // namespace

void ApplyPlayerRecords(MetaLogData& data) {
  data.playerIsBot.clear();
  data.otherNames.clear();
  if (data.recordLines.empty()) return;
  const auto players = static_cast<std::size_t>(std::max(data.uniquePlayers, 0));
  data.playerIsBot.assign(players, 0);
  data.otherNames.assign(players, {});
  std::unordered_map<std::string, std::int32_t> numberOf;
  for (std::size_t p = 0; p < players && p < data.playerNames.size(); ++p) {
    numberOf.emplace(FoldedName(data.playerNames[p]), static_cast<std::int32_t>(p));
  }
  for (const vor::PlayerRecord& record : data.recordLines) {
    const auto found = numberOf.find(FoldedName(record.player));
    if (found == numberOf.end()) continue;  // nobody of the meta lines
    const auto p = static_cast<std::size_t>(found->second);
    if (record.kind == vor::PlayerRecordKind::kBot) {
      data.playerIsBot[p] = 1;
      continue;
    }
    const std::string other = FoldedName(record.other);
    if (numberOf.contains(other)) continue;  // the player himself, or another player
    std::vector<std::string>& names = data.otherNames[p];
    const bool known = std::any_of(names.begin(), names.end(),
                                   [&](const std::string& name) { return FoldedName(name) == other; });
    if (!known) names.push_back(KeptName(record.other));
  }
}

}  // namespace vortally
