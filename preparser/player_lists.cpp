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
  if (std::ferror(file)) return false;
  if (pending) lines.push_back(std::move(current));
  for (std::string& line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  }
  return true;
}

}  // namespace

void readAliasList(ParseRun& path) { readAliasListFrom(kAliasFileName, path); }
void readBanList(ParseRun& path) { readBanListFrom(kBanFileName, path); }

void readAliasListFrom(const std::string& fileName, ParseRun& path) {
  path.aliasNameCount = 0;
  path.aliasColumns = 0;
  path.aliasList.clear();
  path.aliasIndex.clear();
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
  std::size_t longest = 0, mostAliases = 0;
  bool inBlock = false;
  for (std::string& line : lines) {
    vor::stripspaces(line);
    longest = std::max(longest, line.size());
    if (line.empty()) {
      inBlock = false;
      continue;
    }
    if (!inBlock) {
      groups.push_back({line});
      inBlock = true;
    } else {
      groups.back().push_back(vor::UPPER(line));
      mostAliases = std::max(mostAliases, groups.back().size() - 1);
    }
  }
  if (longest == 0)
    Print("ALIASlist: <%s> appears to be empty... No filtering performed!\n", fileName.c_str());
  if (mostAliases == 0) {
    Print("ALIASlist: <%s> provides no name alias lines... No filtering performed!\n",
          fileName.c_str());
    return;
  }
  Print("ALIASlist: No. of Names: %ld, Max No. of Aliases per Name %ld, Max Alias Length: %ld\n",
        static_cast<long>(groups.size()), static_cast<long>(mostAliases), static_cast<long>(longest));

  path.aliasNameCount = static_cast<std::int32_t>(groups.size());
  path.aliasColumns = static_cast<std::int32_t>(1 + mostAliases);
  for (std::int32_t g = 0; g < path.aliasNameCount; ++g) {
    for (std::size_t a = 1; a < groups[g].size(); ++a) {
      AliasTarget& target = path.aliasIndex[groups[g][a]];
      ++target.slots;
      target.lastGroup = g;
    }
    groups[g].resize(path.aliasColumns);
  }
  path.aliasList = std::move(groups);
}

std::int32_t namesInAliasList(std::string& name, ParseRun& path) {
  if (name.empty()) return 0;
  cutoff31(name);
  if (path.aliasIndex.empty()) return 1;
  std::string upper = name;
  vor::UPPER(upper);
  // Walking every group in file order, each equal alias renames the name
  // and counts; the index holds how many there are and the last group.
  const auto found = path.aliasIndex.find(upper);
  if (found != path.aliasIndex.end()) {
    path.aliasRenamed += found->second.slots;
    name = path.aliasList[found->second.lastGroup][0];
  }
  return 1;
}

void readBanListFrom(const std::string& fileName, ParseRun& path) {
  path.banCount = 0;
  path.banBuddyMode = 0;
  path.banList.clear();
  path.banMatch.clear();
  path.banHits.clear();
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
  for (std::string& line : lines) {
    if (line.empty()) continue;
    longest = std::max(longest, line.size());
    if (line[0] == '!') {
      path.banBuddyMode = 1;
      line.erase(0, 1);
    }
    entries.push_back(vor::UPPER(line));
  }
  if (entries.empty()) {
    Print("BANlist: <%s> appears to be empty... No filtering performed!\n", fileName.c_str());
    return;
  }
  if (path.banBuddyMode == 1)
    Print("BANlist: Buddy List Mode ... ONLY folks IN banlist.txt will be ranked!\n");
  Print("BANlist: No. of Lines: %ld  Max Ban Line Length: %ld\n", static_cast<long>(entries.size()),
        static_cast<long>(longest));

  path.banCount = static_cast<std::int32_t>(entries.size());
  path.banHits.assign(entries.size(), 0);
  path.banMatch.assign(entries.size(), 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string& entry = entries[i];
    if (!entry.empty() && entry.front() == '"') {
      entry.erase(0, 1);
      path.banMatch[i] = 1;  // anchored at the end of the name
    }
    if (!entry.empty() && entry.back() == '"') {
      entry.pop_back();
      path.banMatch[i] += 2;  // anchored at the start of the name
    }
  }
  path.banList = std::move(entries);
}

namespace {

bool banEntryMatches(const std::string& name, const std::string& entry, std::int32_t kind) {
  if (name.find(entry) == std::string::npos) return false;
  switch (kind) {
    case 1: return name.ends_with(entry);
    case 2: return name.starts_with(entry);
    case 3: return name == entry;
    default: return true;
  }
}

// Index of the first entry that matches `upperName`, or -1.
int firstBanMatch(const std::string& upperName, const ParseRun& path) {
  for (std::int32_t i = 0; i < path.banCount; ++i)
    if (banEntryMatches(upperName, path.banList[i], path.banMatch[i])) return i;
  return -1;
}

}  // namespace

bool namesInBanList(std::string_view name1, std::string_view name2, const ParseRun& path,
                    BanMatches& matches) {
  matches = BanMatches{};
  if (path.banCount <= 0) return false;
  std::string names[2] = {std::string(name1), std::string(name2)};
  const int n = name2.empty() ? 1 : 2;
  int hits = 0;
  for (int k = 0; k < n; ++k) {
    vor::UPPER(names[k]);
    const int entry = firstBanMatch(names[k], path);
    if (entry >= 0) {
      matches.entry[hits++] = entry;
      if (path.banBuddyMode == 0) break;
    }
  }
  return path.banBuddyMode == 0 ? hits > 0 : hits != n;
}

bool passesBanList(std::string_view name1, std::string_view name2, ParseRun& path,
                   bool fragLine) {
  BanMatches matches;
  const bool banned = namesInBanList(name1, name2, path, matches);
  for (const std::int32_t entry : matches.entry)
    if (entry >= 0) ++path.banHits[entry];
  if (banned && fragLine) ++path.bannedLines;
  return !banned;
}

}  // namespace vorprep
