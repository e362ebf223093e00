// Test harness for a parser family: makes the family object of a game mode,
// feeds log lines through its file preparation, line preparation and
// ripLogline and passes each meta line it returns through the frame's ban
// filter and write step (writeFragLine) into a meta log in a temporary
// directory, and reads the meta lines back. Used by the tests of every
// parser family.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/meta_line.h"
#include "console_capture.h"
#include "preparser/meta_writer.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "support/test_support.h"

namespace familytest {

class FamilyHarness {
 public:
  // With `prepareFile` false the family's file preparation is left to the
  // test (for families whose preparation reads fields the test sets first).
  explicit FamilyHarness(int gameMode, bool notes = false, bool prepareFile = true)
      : family_(vorprep::makeFamily(gameMode)), path_(std::make_unique<vorprep::ParseRun>()) {
    path_->gameMode = gameMode;
    path_->notesMode = notes ? 1 : 0;
    path_->logFileNo = 1;
    path_->logFileCount = 1;
    if (prepareFile) family_->prepareFile(*path_);
    metaName_ = (dir_ / "test.mlg").string();
    EXPECT_TRUE(meta_.open(metaName_, false));
  }

  vorprep::ParseRun& path() { return *path_; }
  vorprep::LogFamily& family() { return *family_; }
  const vortest::TempDir& dir() const { return dir_; }

  // One log line as it stands in the file (give it its line end); returns
  // the number of meta lines written (0 for a line the preparation dropped).
  int feed(std::string line) {
    path_->logLineNo = ++lineNo_;
    if (!family_->prepareLine(line, *path_)) return 0;
    return vorprep::writeFragLine(family_->ripLogline(line, *path_), meta_, *path_);
  }

  // Feeds the lines, each with "\n" appended; returns the meta lines written.
  int feedAll(const std::vector<std::string>& lines) {
    int written = 0;
    for (const std::string& line : lines) written += feed(line + "\n");
    return written;
  }

  // Feeds the lines, each with "\n" appended; returns what they printed.
  std::string feedCapturing(const std::vector<std::string>& lines) {
    return vorprep_test::CaptureRun([&] { feedAll(lines); }).text;
  }

  // Closes the meta log and returns its lines (no header is written here).
  std::vector<std::string> metaLines() {
    meta_.close();
    return vortest::SplitLines(vortest::ReadFile(metaName_));
  }

 private:
  std::unique_ptr<vorprep::LogFamily> family_;
  vortest::TempDir dir_;
  std::unique_ptr<vorprep::ParseRun> path_;
  vorprep::MetaFile meta_;
  std::string metaName_;
  int lineNo_ = 0;
};

// A meta line, without its line end, from its first columns (the columns
// not given are empty).
inline std::string MetaLine(const std::vector<std::string>& columns) {
  EXPECT_LE(columns.size(), static_cast<std::size_t>(vor::kMetaColumns));
  vor::MetaLine line;
  for (std::size_t k = 0; k < columns.size() && k < line.field.size(); ++k) line.field[k] = columns[k];
  std::string text = vor::formatMetaLine(line);
  text.pop_back();  // "\n"
  return text;
}

// The columns of a meta line; fails the test unless it is one.
inline std::vector<std::string> Columns(const std::string& metaLine) {
  vor::MetaFields fields;
  EXPECT_TRUE(vor::splitMetaLine(metaLine, fields)) << metaLine;
  EXPECT_TRUE(metaLine.ends_with('\t')) << "text after the last tab: " << metaLine;
  return std::vector<std::string>(fields.begin(), fields.end());
}

}  // namespace familytest
