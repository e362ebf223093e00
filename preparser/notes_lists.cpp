// The notes-mode stage: the run's meta log read back into player and map
// slots, and the five list files written from them and from the weapon,
// item and damage-type marks the parser families set.
#include "preparser/notes_lists.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "common/vocabulary.h"
#include "preparser/output_names.h"
#include "preparser/console.h"

namespace vorprep {

namespace {

constexpr std::size_t kReadPiece = 1 << 16;

// A file opened by this stage, closed when it goes out of scope.
struct File {
  std::FILE* file = nullptr;
  ~File() {
    if (file != nullptr) std::fclose(file);
  }
  bool close() {
    if (file == nullptr) return true;
    const bool ok = std::ferror(file) == 0;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return ok && closed;
  }
};

// Makes room for `count` slots; an allocation failure ends the run with
// the name of the list.
void allocateSlots(std::vector<std::string>& slots, std::size_t count, const char* name) {
  try {
    slots.resize(count);
  } catch (const std::bad_alloc&) {
    Print("Malloc-Err: %s\n", name);
    EndRun(1);
  }
}

// Handles one line of the meta log (without its "\n"; `ended` tells whether
// it had one), numbered from 1.
void takeMetaLine(std::string_view line, bool ended, std::int32_t lineNo, std::size_t& slot,
                  ParseRun& path) {
  if (lineNo <= 2) return;  // the header
  if (vor::isPlayerRecordLine(line)) return;  // who is who, not a happening
  vor::MetaFields fields;
  if (!vor::splitMetaLine(line, fields)) {
    // The line as read, its line end included, then the report's own.
    Print("TabErr: %ld %.*s%s\n", static_cast<long>(lineNo), static_cast<int>(line.size()),
          line.data(), ended ? "\n" : "");
    return;
  }
  // More meta lines than the run wrote cannot come from this run's writer;
  // they are still listed rather than lost.
  if (slot >= path.tmpMap.size()) {
    allocateSlots(path.tmpMap, slot + 1, "tmpMap");
    allocateSlots(path.tmpPl, 2 * (slot + 1), "tmpPl");
  }
  ripLogline2(fields, path.tmpPl, path.tmpMap, slot++);
}

// Writes `texts`, one per line, leaving out each text equal to the one
// before it.
void writeWithoutRepeats(std::FILE* file, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0 && texts[i] == texts[i - 1]) continue;
    std::fwrite(texts[i].data(), 1, texts[i].size(), file);
    std::fputc('\n', file);
  }
}

// Writes the name of every marked index that the names table holds.
void writeMarked(std::FILE* file, const std::array<std::int32_t, kMaxPatterns>& seen,
                 vor::Texts names) {
  for (std::size_t i = 0; i < seen.size() && i < names.size(); ++i) {
    if (seen[i] == 0) continue;
    std::fwrite(names[i].data(), 1, names[i].size(), file);
    std::fputc('\n', file);
  }
}

}  // namespace

bool qsortCompare(const std::string& a, const std::string& b) { return a < b; }

void ripLogline2(const vor::MetaFields& fields, std::vector<std::string>& players,
                 std::vector<std::string>& maps, std::size_t n) {
  maps[n].assign(fields[vor::kColMapRun]);
  players[2 * n].assign(fields[vor::kColVictim]);
  players[2 * n + 1].assign(fields[vor::kColKiller]);
}

void FindListOfPlayersMaps(ParseRun& path) {
  const std::size_t lines = static_cast<std::size_t>(std::max(path.totalFragLines, 0));
  path.tmpPl.clear();
  path.tmpMap.clear();
  allocateSlots(path.tmpPl, 2 * lines, "tmpPl");
  allocateSlots(path.tmpMap, lines, "tmpMap");

  File meta;
  meta.file = std::fopen(stagedOutputName(path.metaFileName, path).c_str(), "rb");
  if (meta.file == nullptr) {
    Print("Can't >>open<< your log file...\n  <%s>\n", path.logFileName.c_str());
    EndRun(1);
  }
  Print("Parse 2: Ripping Meta Log Lines appart & Generating Player and Map Lists\n");

  // Whole lines, however long: a long map name must not split a meta line.
  std::string piece(kReadPiece, '\0');
  std::string pending;
  std::int32_t lineNo = 0;
  std::size_t slot = 0;
  for (;;) {
    const std::size_t got = std::fread(piece.data(), 1, kReadPiece, meta.file);
    if (got == 0) break;
    const std::string_view text(piece.data(), got);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
      if (pending.empty()) {
        takeMetaLine(text.substr(start, end - start), true, ++lineNo, slot, path);
      } else {
        pending.append(text.substr(start, end - start));
        takeMetaLine(pending, true, ++lineNo, slot, path);
        pending.clear();
      }
    }
    pending.append(text.substr(start));
  }
  if (std::ferror(meta.file)) {
    Print("Error during meta log read...\n");
    EndRun(1);
  }
  if (!pending.empty()) takeMetaLine(pending, false, ++lineNo, slot, path);
  meta.close();

  std::sort(path.tmpPl.begin(), path.tmpPl.end(), qsortCompare);
}

void DumpExtraNotesFiles(ParseRun& path) {
  const vor::Vocabulary& v = vor::vocabulary(path.gameMode);
  const bool unreal = vor::hasItemColumns(path.gameMode);
  const vor::Texts damageNames = unreal ? v.envi : v.suis;

  for (int list = 0; list < kNotesFiles; ++list) {
    const std::string& name = path.notesFileName[list];
    File out;
    out.file = std::fopen(stagedOutputName(name, path).c_str(), "wb");
    if (out.file == nullptr) {
      Print("Can't open >>write<< write Meta Log file...\n  <%s>\n", name.c_str());
      EndRun(1);
    }
    Print("    Writing Extra Meta Log File... <%s>\n", name.c_str());
    switch (list) {
      case 0:
        writeWithoutRepeats(out.file, path.tmpPl);
        break;
      case 1:
        writeMarked(out.file, path.weaponSeen, v.weap);
        break;
      case 2:
        writeWithoutRepeats(out.file, path.tmpMap);
        break;
      case 3:
        if (unreal) writeMarked(out.file, path.itemSeen, v.item);
        break;
      case 4:
        writeMarked(out.file, path.damageSeen, damageNames);
        break;
    }
    if (!out.close()) {
      Print("Error during Meta Log write...\n  <%s>\n", name.c_str());
      EndRun(1);
    }
  }
}

}  // namespace vorprep
