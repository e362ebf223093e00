// Reading the alias and ban lists, and the alias and ban filters that every
// player name and every frag line pass through.
#include "preparser/player_lists.h"

#include <algorithm>
#include <cstdio>

#include "common/text.h"
#include "preparser/console.h"
#include "preparser/text_cleanup.h"

namespace vorprep {

namespace {

// Reads every line of `file` whole, without its line end (CR and LF).
// False on a read error.
bool readLines(std::FILE* file, std::vector<std::string>& lines) {
  // current gathers the bytes of the line being read; pending records that it holds bytes after
  // the last LF, so a final line without LF is still kept while a file ending in LF adds no empty
  // line.
  std::string current;
  char buffer[1 << 14];
  std::size_t got;
  bool pending = false;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    for (std::size_t i = 0; i < got; ++i) {
      if (buffer[i] == '\n') {
        lines.push_back(std::move(current));
        current.clear();
        pending = false;
      } else {
        current.push_back(buffer[i]);
        pending = true;
      }
    }
  }
  // A read error returns false even if lines is already partly filled; both callers then end the
  // run.
  if (std::ferror(file)) return false;
  if (pending) lines.push_back(std::move(current));
  // Stripping after the split removes CRLF ends and any run of trailing CRs, e.g. "name\r\r"
  // becomes "name".
  for (std::string& line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  }
  return true;
}

}  // namespace

void readAliasList(NameFilters& filters) { readAliasListFrom(kAliasFileName, filters); }
void readBanList(NameFilters& filters) { readBanListFrom(kBanFileName, filters); }

// The alias state is cleared first, so a missing, empty or aliasless file leaves alias filtering
// off rather than keeping an earlier list.
void readAliasListFrom(const std::string& fileName, NameFilters& filters) {
  filters.aliasNameCount = 0;
  filters.aliasColumns = 0;
  filters.aliasList.clear();
  filters.aliasIndex.clear();
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) {
    Print("Can't open >>read<< your ALIAS file... <%s>\n", fileName.c_str());
    return;
  }
  std::vector<std::string> lines;
  const bool ok = readLines(file, lines);
  std::fclose(file);
  if (!ok) {
    Print("Error during ALIAS read...\n");
    EndRun(1);
  }

  // Blocks of non-empty (trimmed) lines: the proper name, then its aliases.
  std::vector<std::vector<std::string>> groups;
  // longest is measured after trimming, over every line, proper names included.
  std::size_t longest = 0, mostAliases = 0;
  bool inBlock = false;
  for (std::string& line : lines) {
    vor::stripspaces(line);
    longest = std::max(longest, line.size());
    if (line.empty()) {
      inBlock = false;
      continue;
    }
    // The first line of a block is the proper name and keeps its case; the following lines are
    // upper-cased so that lookups ignore case.
    if (!inBlock) {
      groups.push_back({line});
      inBlock = true;
    } else {
      groups.back().push_back(vor::UPPER(line));
      mostAliases = std::max(mostAliases, groups.back().size() - 1);
    }
  }
  // An empty file only warns here; the return comes from the next check, since mostAliases is then
  // 0 as well.
  if (longest == 0)
    Print("ALIASlist: <%s> appears to be empty... No filtering performed!\n", fileName.c_str());
  // A file of one-line blocks, e.g. "Alice", a blank line, "Bob", has names but no aliases and
  // also leaves filtering off.
  if (mostAliases == 0) {
    Print("ALIASlist: <%s> provides no name alias lines... No filtering performed!\n",
          fileName.c_str());
    return;
  }
  Print("ALIASlist: No. of Names: %ld, Max No. of Aliases per Name %ld, Max Alias Length: %ld\n",
        static_cast<long>(groups.size()), static_cast<long>(mostAliases), static_cast<long>(longest));

  filters.aliasNameCount = static_cast<std::int32_t>(groups.size());
  filters.aliasColumns = static_cast<std::int32_t>(1 + mostAliases);
  // For an alias listed in groups 2 and 5, slots becomes 2 and lastGroup 5, which is what a walk
  // over all groups in file order would leave.
  for (std::int32_t g = 0; g < filters.aliasNameCount; ++g) {
    for (std::size_t a = 1; a < groups[g].size(); ++a) {
      AliasTarget& target = filters.aliasIndex[groups[g][a]];
      ++target.slots;
      target.lastGroup = g;
    }
    // Each group is padded with empty strings to aliasColumns, so aliasList is a table of equal
    // rows.
    groups[g].resize(filters.aliasColumns);
  }
  filters.aliasList = std::move(groups);
}

std::int32_t namesInAliasList(std::string& name, NameFilters& filters) {
  if (name.empty()) return 0;
  cutoff31(name);
  // Without an index the name is only cut, and the line is still kept.
  if (filters.aliasIndex.empty()) return 1;
  std::string upper = name;
  vor::UPPER(upper);
  // Walking every group in file order, each equal alias renames the name
  // and counts; the index holds how many there are and the last group.
  const auto found = filters.aliasIndex.find(upper);
  if (found != filters.aliasIndex.end()) {
    // Every listed occurrence of the alias is counted, not one per renamed name.
    filters.aliasRenamed += found->second.slots;
    name = filters.aliasList[found->second.lastGroup][0];
  }
  return 1;
}

void readBanListFrom(const std::string& fileName, NameFilters& filters) {
  filters.banCount = 0;
  filters.banBuddyMode = 0;
  filters.banList.clear();
  filters.banMatch.clear();
  filters.banHits.clear();
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) {
    Print("Can't open >>read<< your BAN file... <%s>\n", fileName.c_str());
    return;
  }
  std::vector<std::string> lines;
  const bool ok = readLines(file, lines);
  std::fclose(file);
  if (!ok) {
    Print("Error during BAN read...\n");
    EndRun(1);
  }

  std::vector<std::string> entries;
  std::size_t longest = 0;
  // Unlike alias lines, ban lines are not trimmed, and longest includes a leading '!'.
  for (std::string& line : lines) {
    if (line.empty()) continue;
    longest = std::max(longest, line.size());
    // One '!' line anywhere in the file switches the whole list to buddy mode.
    if (line[0] == '!') {
      filters.banBuddyMode = 1;
      line.erase(0, 1);
    }
    entries.push_back(vor::UPPER(line));
  }
  if (entries.empty()) {
    Print("BANlist: <%s> appears to be empty... No filtering performed!\n", fileName.c_str());
    return;
  }
  if (filters.banBuddyMode == 1)
    Print("BANlist: Buddy List Mode ... ONLY folks IN banlist.txt will be ranked!\n");
  Print("BANlist: No. of Lines: %ld  Max Ban Line Length: %ld\n", static_cast<long>(entries.size()),
        static_cast<long>(longest));

  filters.banCount = static_cast<std::int32_t>(entries.size());
  filters.banHits.assign(entries.size(), 0);
  filters.banMatch.assign(entries.size(), 0);
  // Kind 0 matches anywhere in the name; a quote at the front gives 1, one at the end gives 2,
  // both give 3, e.g. "ABC" in quotes becomes ABC matched only as the whole name.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string& entry = entries[i];
    if (!entry.empty() && entry.front() == '"') {
      entry.erase(0, 1);
      filters.banMatch[i] = 1;  // anchored at the end of the name
    }
    if (!entry.empty() && entry.back() == '"') {
      entry.pop_back();
      filters.banMatch[i] += 2;  // anchored at the start of the name
    }
  }
  filters.banList = std::move(entries);
}

namespace {

bool banEntryMatches(const std::string& name, const std::string& entry, std::int32_t kind) {
  // The substring test runs for every kind first; the anchors only narrow it.
  if (name.find(entry) == std::string::npos) return false;
  switch (kind) {
    case 1: return name.ends_with(entry);
    case 2: return name.starts_with(entry);
    case 3: return name == entry;
    default: return true;
  }
}

// Index of the first entry that matches `upperName`, or -1.
int firstBanMatch(const std::string& upperName, const NameFilters& filters) {
  for (std::int32_t i = 0; i < filters.banCount; ++i)
    if (banEntryMatches(upperName, filters.banList[i], filters.banMatch[i])) return i;
  return -1;
}

}  // namespace

bool namesInBanList(std::string_view name1, std::string_view name2, const NameFilters& filters,
                    BanMatches& matches) {
  matches = BanMatches{};
  if (filters.banCount <= 0) return false;
  std::string names[2] = {std::string(name1), std::string(name2)};
  // An empty second name marks a one-player line, so only name1 is tested.
  const int n = name2.empty() ? 1 : 2;
  int hits = 0;
  for (int k = 0; k < n; ++k) {
    vor::UPPER(names[k]);
    const int entry = firstBanMatch(names[k], filters);
    if (entry >= 0) {
      matches.entry[hits++] = entry;
      // In ban mode the first listed name decides; in buddy mode both names are checked, since
      // each must be listed.
      if (filters.banBuddyMode == 0) break;
    }
  }
  // Buddy-mode example: two names with only one listed give hits 1 against n 2, so the line is
  // banned.
  return filters.banBuddyMode == 0 ? hits > 0 : hits != n;
}

bool passesBanList(std::string_view name1, std::string_view name2, NameFilters& filters,
                   bool fragLine) {
  BanMatches matches;
  const bool banned = namesInBanList(name1, name2, filters, matches);
  // Hits are counted even when the line passes, as in buddy mode, where listed names are what let
  // it through.
  for (const std::int32_t entry : matches.entry)
    if (entry >= 0) ++filters.banHits[entry];
  if (banned && fragLine) ++filters.bannedLines;
  return !banned;
}

}  // namespace vorprep
