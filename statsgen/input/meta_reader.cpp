// Meta log reader. The file is read twice: pass 1 counts the data lines so
// that the frag lines are allocated once, pass 2 stores them. Lines are read
// whole, whatever their length.
#include "statsgen/input/meta_reader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "common/game_catalogue.h"
#include "common/meta_line.h"
#include "common/utf8.h"
#include "statsgen/console.h"
#include "statsgen/input/dates.h"
#include "statsgen/input/helpers.h"
#include "statsgen/run_abort.h"

namespace vortally {
namespace {

// Reads the next line with its line end as it stands in the file ("\n" is
// absent only on a last line without one). False at the end of the file.
// NUL bytes are no text (Vorprep writes none) and are dropped, so that they
// cannot reach a page; `hadNul` tells whether the line held any.
bool readLine(std::istream& in, std::string& line, bool& hadNul) {
  if (!std::getline(in, line)) return false;
  const std::size_t nul = line.find('\0');
  hadNul = nul != std::string::npos;
  if (hadNul) line.erase(std::remove(line.begin() + static_cast<std::ptrdiff_t>(nul), line.end(), '\0'), line.end());
  if (!in.eof()) line += '\n';
  return true;
}

bool readLine(std::istream& in, std::string& line) {
  bool hadNul = false;
  return readLine(in, line, hadNul);
}

// A header flag line of a meta log appended to this one.
bool isFlagLine(std::string_view line) {
  return line.size() >= 2 && (line[0] == '1' || line[0] == '0') && line[1] == '\t';
}

// A name or map text cut to kNameLimit bytes; UTF-8 text only at a whole
// character.
std::string cutName(std::string_view text) {
  if (text.size() >= static_cast<size_t>(kNameLimit) + 1) {
    Print("  Warning: Name is longer than %ld characters: %ld\n", static_cast<long>(kNameLimit),
          static_cast<long>(text.size()));
    text = text.substr(0, vor::Utf8CutLength(text, static_cast<size_t>(kNameLimit)));
    Print("    Trimmed  \"%.*s\"\n", static_cast<int>(text.size()), text.data());
  }
  return std::string(text);
}

// `kind` names the file in the message: ".mlg" for the header, "log" for the data.
std::ifstream openMetaLog(const HtmlPaths& paths, const char* kind) {
  std::ifstream file(paths.metaLogFile, std::ios::binary);
  if (!file.is_open()) {
    Print("Can't >>open<< your %s file...\n  <%s>\n", kind, paths.metaLogFile.c_str());
    AbortRun(1);
  }
  return file;
}

}  // namespace

std::int32_t readMetaData(const HtmlPaths& paths, MetaLogData& gInfo) {
  std::ifstream file = openMetaLog(paths, ".mlg");
  std::int32_t mode = -1;
  std::string line;
  if (readLine(file, line)) {
    remove_CRLF(line);
    for (std::int32_t m = 0; m < vor::kGameModes; ++m) {
      if (line == vor::game[m]) {
        mode = m;
        break;
      }
    }
    if (mode < 0) {
      Print("Err-readMetaData: No known game type recognised!\n");
      Print("                  %s\n", line.c_str());
      AbortRun(1);
    }
    if (readLine(file, line)) {
      remove_CRLF(line);
      const std::int32_t tabs = vor::countTabs(line);
      if (tabs != vor::kMetaColumns) {
        Print("Err-readMetaData: Not enough Meta Log entries! %ld!=%ld\n", static_cast<long>(tabs),
              static_cast<long>(vor::kMetaColumns));
        AbortRun(1);
      }
      vor::MetaFields flags;
      vor::splitMetaLine(line, flags);  // holds: the tab count was checked
      for (int k = 0; k < vor::kMetaColumns; ++k) {
        const std::int32_t flag = leadingLong(flags[static_cast<size_t>(k)]);
        gInfo.metadata[static_cast<size_t>(k)] = flag;
        if (flag < 0 || flag > 1) Print("Err-readMetaData: Value out of range [0,1] : %ld!\n", static_cast<long>(flag));
      }
    }
  }
  if (file.bad()) {
    Print("Error during .cfg read...\n");
    AbortRun(1);
  }
  Print(".mlg: Game Mode [%ld]\n", static_cast<long>(mode));
  Print(".mlg: Meta Data ");
  for (std::int32_t flag : gInfo.metadata) Print("%ld,", static_cast<long>(flag));
  Print("...\n");
  return mode;
}

void ripLogline(std::string_view line, const MetaFlags& metadata, FragLine& frag, TmpNames& tmpPl,
                std::int32_t index) {
  vor::MetaFields fields;
  if (!vor::splitMetaLine(line, fields)) return;
  for (int k = 0; k < vor::kMetaColumns; ++k) {
    const auto column = static_cast<vor::MetaColumn>(k);
    const std::string_view field = fields[static_cast<size_t>(k)];
    switch (column) {
      case vor::kColDate:
        if (metadata[vor::kColDate] != 0) {
          frag[kTime] = field.size() > 8 ? leadingLong(field.substr(8)) : 0;
          frag[kDate] = leadingLong(field.substr(0, 8));
        } else {
          frag[kDate] = -1;
          frag[kTime] = -1;
        }
        break;
      case vor::kColMapRun: case vor::kColVictim: case vor::kColKiller:
        tmpPl.set(index, static_cast<TmpNames::Entry>(k - vor::kColMapRun), cutName(field));
        break;
      case vor::kColSuicide: case vor::kColVictimWeapon: case vor::kColFragWeapon:
      case vor::kColEventOne: case vor::kColEventTwo:
        // Index columns: a text that is no number is reported.
        if (field.empty()) {
          frag[column] = -1;
        } else {
          frag[column] = leadingLong(field);
          if (frag[column] == -1) {
            Print("Rip-Weap/DT/Item-Err: Line: %ld Unrecognised <%.*s>\n", static_cast<long>(index),
                  static_cast<int>(field.size()), field.data());
          }
        }
        break;
      case vor::kColVictimWeaponAlt: case vor::kColFragWeaponAlt:
      case vor::kColVictimRole: case vor::kColKillerRole:
        frag[column] = field.empty() ? -1 : leadingLong(field);
        break;
    }
  }
}

void readLOGparse(const HtmlPaths& paths, MetaLogData& gInfo) {
  std::string line;

  // Pass 1: count the data lines.
  std::int32_t count = 0;
  {
    std::ifstream file = openMetaLog(paths, "log");
    std::int64_t lineNo = 0;
    std::int64_t firstNulLine = 0;
    bool hadNul = false;
    while (readLine(file, line, hadNul)) {
      ++lineNo;
      if (hadNul && firstNulLine == 0) firstNulLine = lineNo;
      if (lineNo <= 2) continue;
      const std::int32_t tabs = vor::countTabs(line);
      remove_CRLF(line);
      if (isFlagLine(line)) {
        Print("Tab-Warning: This is a flag line - ignoring it!\n %s\n", line.c_str());
      } else if (tabs == vor::kMetaColumns) {
        ++count;
      } else {
        Print("Tab-Warning: %s (line skipped)\n", line.c_str());
      }
    }
    if (file.bad()) {
      Print("Error during log <%s> read...", paths.metaLogFile.c_str());
      AbortRun(1);
    }
    if (firstNulLine > 0) {
      Print("Warning: <%s> line %lld: NUL bytes are no text; they were dropped.\n",
            paths.metaLogFile.c_str(), static_cast<long long>(firstNulLine));
    }
  }
  gInfo.linesProcessed = count;
  Print("Parse1: Frag Lines %ld\n", static_cast<long>(count));
  if (count == 0) {
    Print("        Sorry dude... The meta log file is empty... exiting!\n\n");
    Print("   Tip: Make sure that you have run Vorprep with the right option\n");
    Print("        and also check that the original log file actually\n");
    Print("        contains frags and/or suicides...\n");
    Print("        Empty logs yield empty meta log files! ;-)\n");
    AbortRun(1);
  }

  gInfo.frags.assign(static_cast<size_t>(count), FragLine{});
  TmpNames tmpPl(count);
  Print("Parse2: Ripping Frag Lines appart\n");

  // Pass 2: store them; the same tests pick the same lines.
  {
    std::ifstream file = openMetaLog(paths, "log");
    std::int64_t lineNo = 0;
    std::int32_t index = 0;
    while (readLine(file, line)) {
      if (++lineNo <= 2) continue;
      if (vor::countTabs(line) != vor::kMetaColumns) {
        Print("Tab-Warning: %s\n", line.c_str());
      } else if (isFlagLine(line)) {
        Print("Tab-Warning: This is a flag line - ignoring it!\n   %s\n", line.c_str());
      } else if (index < count) {
        ripLogline(line, gInfo.metadata, gInfo.frags[static_cast<size_t>(index)], tmpPl, index);
        ++index;
      }
    }
    if (file.bad()) {
      Print("Error during log read...\n");
      AbortRun(1);
    }
    if (index < count) {  // the file shrank between the passes
      gInfo.linesProcessed = count = index;
      gInfo.frags.resize(static_cast<size_t>(count));
      tmpPl.resize(count);
    }
  }

  FindUniquePlayerMapNames(gInfo, tmpPl);

  Print("        Copying Player and Map names into global struct\n");
  gInfo.playerNames = std::move(tmpPl.uniqueNames);
  Print("        ...player names done, now copying map names...\n");
  gInfo.levelNumbers.assign(tmpPl.mapTexts.size(), 0);
  gInfo.mapNames.assign(tmpPl.mapTexts.size(), std::string());
  for (size_t m = 0; m < tmpPl.mapTexts.size(); ++m) {
    const std::string& text = tmpPl.mapTexts[m];
    gInfo.levelNumbers[m] = pregrablong(text, '@');
    gInfo.mapNames[m] = gInfo.carries(vor::kColMapRun) ? std::string(presnipstr(text, '@'))
                                               : std::to_string(gInfo.levelNumbers[m]);
  }
  Print("        ...map name copying...done\n");

  const std::int32_t last = gInfo.linesProcessed - 1;
  chardate(gInfo, 0, 1, gInfo.firstIncident);
  Print("        First incident at:  %s\n", gInfo.firstIncident.c_str());
  chardate(gInfo, last, 1, gInfo.lastIncident);
  Print("        Last  incident at:  %s\n", gInfo.lastIncident.c_str());
  timediff(gInfo, 0, last, 0, gInfo.upTime);
  Print("        Up Time: %s\n", gInfo.upTime.c_str());
  Print("        Freeing tmp Player Array Mem\n");
}

}  // namespace vortally
