// The meta log file: its header and the write step that turns the 13 meta
// fields of the run record into one tab-separated meta line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "preparser/parse_run.h"

namespace vorprep {

// An open meta log, written through a large stdio buffer. Closing (or
// destroying) the object closes the file.
class MetaFile {
 public:
  MetaFile() = default;
  ~MetaFile();
  MetaFile(const MetaFile&) = delete;
  MetaFile& operator=(const MetaFile&) = delete;

  // Creates (truncating) or appends to `name`; false when it cannot be opened.
  bool open(const std::string& name, bool append);
  bool isOpen() const { return file_ != nullptr; }
  void write(std::string_view text);
  void put(char c);
  // Closes the file; false when any write or the close failed.
  bool close();

 private:
  std::FILE* file_ = nullptr;
};

// Writes the two header lines of game mode `gameMode`: its display name and
// its 13 availability flags, each followed by a tab.
void writeMetaHeader(MetaFile& metaFile, std::int32_t gameMode);

// The write step every family performs after handling one log line. When
// `lineReady` is 1: column 1 becomes "<mapCount>@<mapName>", the 13 fields
// are written each followed by a tab, then "\n"; `lineReady` goes back to 0
// and the result is 1. Otherwise the result is 0. The 13 fields are emptied
// in both cases.
std::int32_t writeMetaLine(MetaFile& metaFile, ParseRun& path);

}  // namespace vorprep
