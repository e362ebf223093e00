// Builds the index of the frag lines by player and by map run: one walk over
// the lines opens an entry for each player on each map run, then the entries
// are ordered by map run and listed by player.
#include "statsgen/stats/map_run_index.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "statsgen/input/dates.h"
#include "statsgen/stats/player_ranges.h"

namespace vortally {

namespace {

bool isCurrent(const MapRunIndex& index, const MetaLogData& data, const Statistics& stats,
               std::int32_t lineCount, std::int32_t runCount) {
  return index.fragsData == data.frags.data() &&
         index.offsetsData == stats.gleveloffset.data() && index.lineCount == lineCount &&
         index.runCount == runCount && index.playerCount == data.uniquePlayers;
}

// Lines and map runs the index covers: the frag lines that exist, the map
// runs that gleveloffset bounds.
std::int32_t lineCountOf(const MetaLogData& data) {
  return std::max(std::min(data.linesProcessed, static_cast<std::int32_t>(data.frags.size())), 0);
}
std::int32_t runCountOf(const Statistics& stats) {
  std::int32_t runCount = std::max(stats.levelChanges, 0);
  if (static_cast<std::int32_t>(stats.gleveloffset.size()) < runCount + 1) {
    runCount = std::max(static_cast<std::int32_t>(stats.gleveloffset.size()) - 1, 0);
  }
  return runCount;
}

// The map run of a line from the run boundaries (gleveloffset): run r holds
// the lines gleveloffset[r] .. gleveloffset[r+1] (the last one excluded) that
// exist, a later run winning where runs overlap; -1 for a line of no run.
// Boundaries in ascending order (as MapChanges leaves them) are searched,
// others (only made by hand) are tried run by run.
class RunOfLine {
 public:
  RunOfLine(const std::vector<std::int32_t>& offsets, std::int32_t runCount, std::int32_t lineCount)
      : offsets_(offsets.data()),
        runCount_(runCount),
        lineCount_(lineCount),
        ascending_(std::is_sorted(offsets_, offsets_ + (runCount > 0 ? runCount + 1 : 0))) {}

  // The run of line `line`; `hint` is a run to try first (the run of the
  // line before, as lines come in ascending order).
  std::int32_t of(std::int32_t line, std::int32_t hint) const {
    if (!ascending_) {
      for (std::int32_t run = runCount_ - 1; run >= 0; --run) {
        if (holds(run, line)) return run;
      }
      return -1;
    }
    if (hint >= 0 && hint < runCount_ && holds(hint, line)) return hint;
    if (hint + 1 >= 0 && hint + 1 < runCount_ && holds(hint + 1, line)) return hint + 1;
    // The last run starting at or before the line; it holds the line or none does.
    const std::int32_t run =
        static_cast<std::int32_t>(std::upper_bound(offsets_, offsets_ + runCount_, line) - offsets_) - 1;
    return run >= 0 && holds(run, line) ? run : -1;
  }

 private:
  bool holds(std::int32_t run, std::int32_t line) const {
    return line >= offsets_[run] && line < offsets_[run + 1] && line < lineCount_;
  }

  const std::int32_t* offsets_;
  std::int32_t runCount_;
  std::int32_t lineCount_;
  bool ascending_;
};

void build(MapRunIndex& index, const MetaLogData& data, const Statistics& stats,
           std::int32_t lineCount, std::int32_t runCount, unsigned threads) {
  const std::int32_t players = data.uniquePlayers > 0 ? data.uniquePlayers : 0;
  index.fragsData = data.frags.data();
  index.offsetsData = stats.gleveloffset.data();
  index.lineCount = lineCount;
  index.runCount = runCount;
  index.playerCount = data.uniquePlayers;

  // One walk over the lines: a player's entry opens at its first line on a
  // map run and grows to its last one there.
  auto valid = [&](std::int32_t p) { return p >= 0 && p < players; };
  const RunOfLine runOf(stats.gleveloffset, runCount, lineCount);
  std::vector<std::int32_t> openEntry(players, -1);  // entry of each player's current run
  std::int32_t run = -1;
  auto seen = [&](std::int32_t p, std::int32_t line) {
    std::int32_t& open = openEntry[p];
    if (open >= 0 && index.entries[open].run == run) {
      index.entries[open].end = line + 1;
      return;
    }
    open = static_cast<std::int32_t>(index.entries.size());
    index.entries.push_back({run, p, line, line + 1, 0});
  };
  for (std::int32_t i = 0; i < lineCount; ++i) {
    run = runOf.of(i, run);
    if (run < 0) continue;
    const FragLine& line = data.frags[i];
    const std::int32_t victim = line[kVictim];
    const std::int32_t killer = line[kKiller];
    if (valid(victim)) seen(victim, i);
    if (killer != victim && valid(killer)) seen(killer, i);
  }
  index.entries.shrink_to_fit();

  // Entries were opened in line order: ordered by map run, then player number
  // (a player's entries on one run keep their line order).
  std::stable_sort(index.entries.begin(), index.entries.end(),
            [](const MapRunIndex::Entry& a, const MapRunIndex::Entry& b) {
              return a.run != b.run ? a.run < b.run : a.player < b.player;
            });
  index.entryStart.assign(runCount + 1, 0);
  for (const MapRunIndex::Entry& entry : index.entries) ++index.entryStart[entry.run + 1];
  for (std::int32_t r = 0; r < runCount; ++r) index.entryStart[r + 1] += index.entryStart[r];

  index.playerEntryStart.assign(players + 1, 0);
  for (const MapRunIndex::Entry& entry : index.entries) ++index.playerEntryStart[entry.player + 1];
  for (std::int32_t p = 0; p < players; ++p) {
    index.playerEntryStart[p + 1] += index.playerEntryStart[p];
  }
  index.playerEntries.resize(index.entries.size());
  index.playerRuns.resize(index.entries.size());
  std::vector<std::int32_t> next(index.playerEntryStart.begin(), index.playerEntryStart.end() - 1);
  for (std::size_t e = 0; e < index.entries.size(); ++e) {
    const std::int32_t k = next[index.entries[e].player]++;
    index.playerEntries[k] = static_cast<std::int32_t>(e);
    index.playerRuns[k] = index.entries[e].run;
  }

  // Time present of every entry: from its first to its last line; entry by
  // entry, each in a range of its own player.
  if (data.carries(vor::kColDate)) {
    forPlayerRanges(players, threads, [&](std::int32_t first, std::int32_t end) {
      std::string text;
      for (std::int32_t k = index.playerEntryStart[first]; k < index.playerEntryStart[end]; ++k) {
        MapRunIndex::Entry& entry = index.entries[index.playerEntries[k]];
        const std::int32_t from = entry.begin;
        const std::int32_t to = entry.end - 1;
        entry.seconds = from < to ? timediff(data, from, to, 0, text) : 0;
      }
    });
  }
}

}  // namespace

const MapRunIndex::Entry* MapRunIndex::find(std::int32_t mapRun, std::int32_t player) const {
  if (mapRun < 0 || mapRun >= runCount || player < 0 || player >= playerCount) return nullptr;
  const auto first = playerRuns.begin() + playerEntryStart[player];
  const auto end = playerRuns.begin() + playerEntryStart[player + 1];
  const auto it = std::lower_bound(first, end, mapRun);
  return it != end && *it == mapRun ? &entries[playerEntries[it - playerRuns.begin()]] : nullptr;
}

std::span<const MapRunIndex::Entry> MapRunIndex::entriesOf(std::int32_t mapRun) const {
  if (mapRun < 0 || mapRun >= runCount) return {};
  return std::span<const Entry>(entries).subspan(entryStart[mapRun],
                                                 entryStart[mapRun + 1] - entryStart[mapRun]);
}

std::int32_t MapRunIndex::positionOf(std::span<PlInfo* const> players, std::int32_t player) const {
  if (player >= 0 && static_cast<std::size_t>(player) < position.size()) {
    const std::int32_t pos = position[player];
    if (pos >= 0 && static_cast<std::size_t>(pos) < players.size() && players[pos]->plIndex == player) {
      return pos;
    }
  }
  // Another array than the one the index was made from: search it.
  for (std::size_t pos = 0; pos < players.size(); ++pos) {
    if (players[pos]->plIndex == player) return static_cast<std::int32_t>(pos);
  }
  return -1;
}

void BuildMapRunIndex(const MetaLogData& data, Statistics& stats, unsigned threads) {
  auto index = std::make_shared<MapRunIndex>();
  build(*index, data, stats, lineCountOf(data), runCountOf(stats), threads);
  std::int32_t highest = index->playerCount;
  for (const PlInfo* record : stats.players) highest = std::max(highest, record->plIndex + 1);
  index->position.assign(highest > 0 ? highest : 0, -1);
  for (std::size_t pos = 0; pos < stats.players.size(); ++pos) {
    const std::int32_t p = stats.players[pos]->plIndex;
    if (p >= 0 && index->position[p] < 0) index->position[p] = static_cast<std::int32_t>(pos);
  }
  stats.mapRunIndex = std::move(index);
}

const MapRunIndex& mapRunIndex(const MetaLogData& data, const Statistics& stats) {
  const MapRunIndex* index = stats.mapRunIndex.get();
  if (index == nullptr || !isCurrent(*index, data, stats, lineCountOf(data), runCountOf(stats))) {
    throw std::logic_error("map run index missing or built from other lines");
  }
  return *index;
}

}  // namespace vortally
