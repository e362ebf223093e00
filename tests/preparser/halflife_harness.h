// Test harness of the Half-Life family: feeds log lines of one game mode
// through the family's line preparation and ripLogline into a meta log in a
// temporary directory, and reads the meta lines back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "preparser/halflife_parser.h"
#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "support/test_support.h"

namespace hltest {

class HalfLifeHarness {
 public:
  explicit HalfLifeHarness(int gameMode, bool notes = false)
      : path_(std::make_unique<vorprep::ParseRun>()) {
    path_->gameMode = gameMode;
    path_->notesMode = notes ? 1 : 0;
    vorprep::halfLifeFamily.prepareFile(*path_);
    metaName_ = (dir_ / "test.mlg").string();
    EXPECT_TRUE(meta_.open(metaName_, false));
  }

  vorprep::ParseRun& path() { return *path_; }

  // One raw log line; returns what ripLogline returned.
  int feed(std::string line) {
    if (!vorprep::halfLifeFamily.prepareLine(line, *path_)) return 0;
    return vorprep::halfLifeFamily.ripLogline(line, meta_, *path_);
  }

  // Feeds the lines and returns what they printed.
  std::string feedCapturing(const std::vector<std::string>& lines) {
    testing::internal::CaptureStdout();
    for (const std::string& line : lines) feed(line);
    return testing::internal::GetCapturedStdout();
  }

  // Closes the meta log and returns its lines (no header is written here).
  std::vector<std::string> metaLines() {
    meta_.close();
    return vortest::SplitLines(vortest::ReadFile(metaName_));
  }

 private:
  vortest::TempDir dir_;
  std::unique_ptr<vorprep::ParseRun> path_;
  vorprep::MetaFile meta_;
  std::string metaName_;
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
