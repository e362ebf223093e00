// The module maps of docs/architecture-*.md name every source file of
// common/, preparser/ and statsgen/, so that a new file cannot land without
// its line in the map. A map is a section whose heading starts with
// "## Module map"; its folder is the backticked folder in the heading
// ("## Module map of `preparser/`") or, per row, a cell that is a backticked
// folder ("| `statsgen/input/` | ..."). A file is named by its name, by its
// stem with ".*" (both .h and .cpp), by "stem.h/.cpp", or by a pattern with
// "*" ("tables_*.cpp"); a name with a folder in front ("common/console.h")
// names that folder's file.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = VOR_SOURCE_DIR;

// A pattern of a module map and the folder (relative to the root, ending in
// "/") it applies to.
using Entry = std::pair<std::string, std::string>;

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '*' || c == '/';
}

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  std::string current;
  for (char c : text) {
    if (IsNameChar(c)) {
      current += c;
    } else if (!current.empty()) {
      tokens.push_back(current);
      current.clear();
    }
  }
  if (!current.empty()) tokens.push_back(current);
  return tokens;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The backticked folder ("`x/y/`") in `text`, or "".
std::string FolderIn(const std::string& text) {
  for (const std::string& token : Tokens(text))
    if (EndsWith(token, "/") && token.find('.') == std::string::npos) return token;
  return "";
}

// Adds the file patterns a table row names, for folder `folder`.
void AddEntries(const std::string& row, const std::string& folder, std::vector<Entry>& entries) {
  for (std::string token : Tokens(row)) {
    std::string dir = folder;
    const std::size_t slash = token.rfind('/');
    if (EndsWith(token, ".h/.cpp")) {
      const std::string stem = token.substr(0, token.size() - 7);
      AddEntries(stem + ".h " + stem + ".cpp", folder, entries);
      continue;
    }
    if (slash != std::string::npos) {
      dir = token.substr(0, slash + 1);
      token = token.substr(slash + 1);
    }
    if (EndsWith(token, ".cpp") || EndsWith(token, ".h") || EndsWith(token, ".*"))
      entries.emplace_back(token, dir);
  }
}

// Every pattern of every module map in docs/architecture-*.md.
std::vector<Entry> ModuleMapEntries() {
  std::vector<Entry> entries;
  for (const auto& doc : fs::directory_iterator(kRoot / "docs")) {
    const std::string name = doc.path().filename().string();
    if (name.rfind("architecture-", 0) != 0 || doc.path().extension() != ".md") continue;
    std::ifstream in(doc.path());
    std::string line, sectionFolder;
    bool inMap = false;
    while (std::getline(in, line)) {
      if (line.rfind("## ", 0) == 0) {
        inMap = line.rfind("## Module map", 0) == 0;
        sectionFolder = inMap ? FolderIn(line) : "";
        continue;
      }
      if (!inMap || line.rfind("|", 0) != 0) continue;
      // The first cell that is a folder sets the row's folder.
      std::string rowFolder = sectionFolder;
      std::stringstream cells(line);
      std::string cell;
      while (std::getline(cells, cell, '|')) {
        const std::string folder = FolderIn(cell);
        if (!folder.empty() && Tokens(cell).size() == 1) {
          rowFolder = folder;
          break;
        }
      }
      AddEntries(line, rowFolder, entries);
    }
  }
  return entries;
}

// Every .cpp and .h below the programs' and the shared source folders,
// relative to the root.
std::vector<std::string> SourceFiles() {
  std::vector<std::string> files;
  for (const char* top : {"common", "preparser", "statsgen"}) {
    for (const auto& file : fs::recursive_directory_iterator(kRoot / top)) {
      const std::string ext = file.path().extension().string();
      if (file.is_regular_file() && (ext == ".cpp" || ext == ".h"))
        files.push_back(file.path().lexically_relative(kRoot).generic_string());
    }
  }
  return files;
}

bool Names(const Entry& entry, const std::string& file) {
  const std::size_t slash = file.rfind('/');
  const std::string dir = file.substr(0, slash + 1);
  const std::string base = file.substr(slash + 1);
  if (dir != entry.second) return false;
  std::string pattern = entry.first;
  if (EndsWith(pattern, ".*")) {
    const std::string stem = pattern.substr(0, pattern.size() - 2);
    return fnmatch((stem + ".h").c_str(), base.c_str(), 0) == 0 ||
           fnmatch((stem + ".cpp").c_str(), base.c_str(), 0) == 0;
  }
  return fnmatch(pattern.c_str(), base.c_str(), 0) == 0;
}

TEST(ModuleMaps, NameEverySourceFile) {
  const std::vector<Entry> entries = ModuleMapEntries();
  ASSERT_FALSE(entries.empty()) << "no module map found in docs/architecture-*.md";
  const std::vector<std::string> files = SourceFiles();
  // The three folders hold well over a hundred files; an empty list would
  // mean the tree was not found.
  ASSERT_GT(files.size(), 100u);
  std::set<std::string> unnamed;
  for (const std::string& file : files) {
    bool named = false;
    for (const Entry& entry : entries) named = named || Names(entry, file);
    if (!named) unnamed.insert(file);
  }
  std::string list;
  for (const std::string& file : unnamed) list += "  " + file + "\n";
  EXPECT_TRUE(unnamed.empty()) << "named in no module map of docs/architecture-*.md:\n" << list;
}

// The reading of the maps itself: each way of naming a file, and the
// folder a name applies to.
TEST(ModuleMaps, PatternsNameTheirFolderOnly) {
  std::vector<Entry> entries;
  AddEntries("| `piece_plan.*` | x |", "preparser/", entries);
  AddEntries("| `statsgen/site/` | tables.h, tables_*.cpp, pages.* |", "statsgen/site/", entries);
  AddEntries("| `game_catalogue.h/.cpp`, `common/console.h` | x |", "common/", entries);
  auto named = [&](const std::string& file) {
    for (const Entry& entry : entries)
      if (Names(entry, file)) return true;
    return false;
  };
  struct Case {
    const char* file;
    bool named;
  } const cases[] = {
      {"preparser/piece_plan.h", true},     {"preparser/piece_plan.cpp", true},
      {"preparser/piece_planner.cpp", false}, {"statsgen/piece_plan.cpp", false},
      {"statsgen/site/tables.h", true},     {"statsgen/site/tables_maps.cpp", true},
      {"statsgen/site/tables_maps.h", false}, {"statsgen/site/pages.cpp", true},
      {"common/game_catalogue.h", true},    {"common/game_catalogue.cpp", true},
      {"common/console.h", true},           {"common/console.cpp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(named(c.file), c.named) << c.file;
}

}  // namespace
