// Test harness of the Half-Life family: feeds log lines of one game mode
// through the family's line preparation and ripLogline into a meta log in a
// temporary directory, and reads the meta lines back.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family_harness.h"
#include "preparser/halflife_parser.h"

namespace hltest {

class HalfLifeHarness : public familytest::FamilyHarness {
 public:
  explicit HalfLifeHarness(int gameMode, bool notes = false)
      : FamilyHarness(vorprep::halfLifeFamily, gameMode, notes) {}
};

// The 13 columns of a meta line; fails the test unless the line holds
// exactly 13 tabs with nothing after the last.
inline std::vector<std::string> Columns(const std::string& metaLine) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (std::size_t tab; (tab = metaLine.find('\t', start)) != std::string::npos; start = tab + 1)
    columns.push_back(metaLine.substr(start, tab - start));
  EXPECT_EQ(columns.size(), 13u) << metaLine;
  EXPECT_EQ(start, metaLine.size()) << "text after the last tab: " << metaLine;
  columns.resize(13);
  return columns;
}

// A meta line from its 13 columns.
inline std::string MetaLine(const std::vector<std::string>& columns) {
  std::string line;
  for (const std::string& column : columns) line += column + "\t";
  return line;
}

}  // namespace hltest
