// The meta log reader: header checks, line shapes, field ripping, and the
// names and incident times it leaves in the run record.
#include "statsgen/input/meta_reader.h"
#include "statsgen/input/meta_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statsgen/run_abort.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

// A game name line followed by a flag line of 13 tab-terminated values. The parsing tests below
// expect this header to give game mode 1.
const char* const kHalfLifeHeader = "Half-Life\n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n";
// Its first two flags are 0. The clock slots then stay at -1, and the map names become the level
// numbers as text.
const char* const kQuake2Header = "Quake II/Lithium II\n0\t0\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n";

// 13 tab-terminated columns.
std::string metaLine(const std::vector<std::string>& columns) {
  // Every column, present or not, is followed by a tab, so each line has exactly 13 tabs. The
  // reader skips lines with 12 or 14 tabs.
  std::string line;
  for (size_t k = 0; k < 13; ++k) line += (k < columns.size() ? columns[k] : std::string()) + "\t";
  return line + "\n";
}

// Mode starts at -2, below the -1 that an empty file reports. A test can then tell that
// readMetaData never returned because it threw.
struct Read {
  StatsInfo info;
  std::int32_t mode = -2;
  std::string out;
  // Set from RunAbort::status. 0 means both stages returned normally.
  int status = 0;  // 1 when the run was ended
};

// kHeader stops after readMetaData. kAll also runs the data-line pass, readLOGparse.
enum class Stage { kHeader, kAll };

// Writes the text to a fresh temp file and runs the reader on it. Console output is taken after
// the try block, so the messages printed before an abort are kept too.
Read read(const std::string& text, Stage stage = Stage::kAll) {
  vortest::TempDir dir;
  HtmlPaths paths;
  paths.metaLogFile = (dir / "run.mlg").string();
  vortest::WriteFile(paths.metaLogFile, text);
  Read r;
  vortest::ConsoleCapture capture;
  try {
    r.mode = readMetaData(paths, r.info);
    // The mode goes into the run record before the data lines are parsed, just as in a whole run.
    r.info.gameMode = r.mode;
    if (stage == Stage::kAll) readLOGparse(paths, r.info);
  } catch (const RunAbort& abort) {
    r.status = abort.status;
  }
  r.out = capture.take();
  return r;
}

const char* const kSorry =
    "        Sorry dude... The meta log file is empty... exiting!\n\n"
    "   Tip: Make sure that you have run Vorprep with the right option\n"
    "        and also check that the original log file actually\n"
    "        contains frags and/or suicides...\n"
    "        Empty logs yield empty meta log files! ;-)\n";

TEST(MetaHeader, GameModeAndFlags) {
  const Read r = read(kHalfLifeHeader, Stage::kHeader);
  EXPECT_EQ(r.mode, 1);
  EXPECT_EQ(r.info.metadata, (std::array<std::int32_t, 13>{1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0}));
  // The echo lists all 13 flags followed by "...".
  EXPECT_EQ(r.out, ".mlg: Game Mode [1]\n.mlg: Meta Data 1,1,1,1,1,0,1,0,0,0,0,0,0,...\n");
}

// CRLF line ends are accepted. Flags outside [0,1] are reported but kept, as with 2 and -1. The
// non-number "x" becomes 0, and the run goes on with status 0.
TEST(MetaHeader, CrLfLinesAndOutOfRangeFlags) {
  const Read r = read("Unreal\r\n1\t2\t1\t1\t1\t1\t1\t1\t1\t-1\t1\tx\t1\t\r\n", Stage::kHeader);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.mode, 0);
  EXPECT_EQ(r.info.metadata[1], 2);
  EXPECT_EQ(r.info.metadata[9], -1);
  EXPECT_EQ(r.info.metadata[11], 0);
  EXPECT_EQ(r.out,
            "Err-readMetaData: Value out of range [0,1] : 2!\n"
            "Err-readMetaData: Value out of range [0,1] : -1!\n"
            ".mlg: Game Mode [0]\n.mlg: Meta Data 1,2,1,1,1,1,1,1,1,-1,1,0,1,...\n");
}

// An empty file is not fatal at the header stage: it gives mode -1 and all-zero flags. A game line
// with no flag line leaves the flags at zero.
TEST(MetaHeader, EmptyAndShortFiles) {
  Read r = read("", Stage::kHeader);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.mode, -1);
  EXPECT_EQ(r.out, ".mlg: Game Mode [-1]\n.mlg: Meta Data 0,0,0,0,0,0,0,0,0,0,0,0,0,...\n");

  r = read("Half-Life\n", Stage::kHeader);
  EXPECT_EQ(r.mode, 1);
  EXPECT_EQ(r.info.metadata, (std::array<std::int32_t, 13>{}));
}

// The game name must match exactly, so a trailing space or lower case is fatal. The flag line must
// have 13 tabs. The third case has 13 values but only 12 tabs, and the reported count shows that
// tabs are counted.
TEST(MetaHeader, FatalHeaders) {
  const struct { const char* text; const char* out; } cases[] = {
      {"Half-Life \n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n",
       "Err-readMetaData: No known game type recognised!\n                  Half-Life \n"},
      {"half-life\n", "Err-readMetaData: No known game type recognised!\n                  half-life\n"},
      {"Half-Life\n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\n",
       "Err-readMetaData: Not enough Meta Log entries! 12!=13\n"},
      {"Half-Life\n1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\t\n",
       "Err-readMetaData: Not enough Meta Log entries! 14!=13\n"},
  };
  for (const auto& c : cases) {
    const Read r = read(c.text, Stage::kHeader);
    EXPECT_EQ(r.status, 1) << c.text;
    EXPECT_EQ(r.out, c.out) << c.text;
  }
}

// Each pass opens the file on its own, and each one aborts with its own message.
TEST(MetaHeader, MissingFile) {
  HtmlPaths paths;
  paths.metaLogFile = "/nonexistent/run.mlg";
  StatsInfo info;
  vortest::ConsoleCapture capture;
  EXPECT_THROW(readMetaData(paths, info), RunAbort);
  EXPECT_EQ(capture.take(), "Can't >>open<< your .mlg file...\n  </nonexistent/run.mlg>\n");
  EXPECT_THROW(readLOGparse(paths, info), RunAbort);
  EXPECT_EQ(capture.take(), "Can't >>open<< your log file...\n  </nonexistent/run.mlg>\n");
}

// With a header but no data lines, or with an empty file, the first pass counts zero frag lines
// and the run ends.
TEST(MetaLog, NoDataLinesEndTheRun) {
  Read r = read(kHalfLifeHeader);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(".mlg: Game Mode [1]\n.mlg: Meta Data 1,1,1,1,1,0,1,0,0,0,0,0,0,...\n"
                               "Parse1: Frag Lines 0\n") + kSorry);

  r = read("");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, std::string(".mlg: Game Mode [-1]\n.mlg: Meta Data 0,0,0,0,0,0,0,0,0,0,0,0,0,...\n"
                               "Parse1: Frag Lines 0\n") + kSorry);
}

// Two logs joined into one file. The second header's game and flag lines are skipped and reported
// in both passes, each pass in its own format.
TEST(MetaLog, ConcatenatedLogsWholeRun) {
  const std::string flags = "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t";
  const Read r = read(std::string(kHalfLifeHeader) +
                      metaLine({"20011021180801", "1@Crossfire", "Bob", "Alf", "", "", "3"}) +
                      metaLine({"20011021180901", "1@Crossfire", "Alf", "Alf", "2"}) +
                      kHalfLifeHeader +
                      metaLine({"20011021190902", "2@Bounce", "bob", "Zed", "", "", "-1"}));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out,
            ".mlg: Game Mode [1]\n.mlg: Meta Data 1,1,1,1,1,0,1,0,0,0,0,0,0,...\n"
            "Tab-Warning: Half-Life (line skipped)\n"
            "Tab-Warning: This is a flag line - ignoring it!\n " + flags + "\n"
            "Parse1: Frag Lines 3\n"
            "Parse2: Ripping Frag Lines appart\n"
            "Tab-Warning: Half-Life\n\n"
            "Tab-Warning: This is a flag line - ignoring it!\n   " + flags + "\n\n"
            "Rip-Weap/DT/Item-Err: Line: 2 Unrecognised <-1>\n"
            "Step 3: Find unique player & map names.\n"
            "        ...map names...\n"
            "        Number of unique Player Names 3\n"
            "        Number of unique Map Names 2\n"
            "        Copying Player and Map names into global struct\n"
            "        ...player names done, now copying map names...\n"
            "        ...map name copying...done\n"
            "        First incident at:  October 21st  18:08:01  2001\n"
            "        Last  incident at:  October 21st  19:09:02  2001\n"
            "        Up Time: 1:01'01 Hours\n"
            "        Freeing tmp Player Array Mem\n");
  // "bob" becomes the same player as the earlier "Bob", so there are 3 unique players. Here player
  // ids follow alphabetical order, while maps keep their order of first appearance.
  const StatsInfo& g = r.info;
  EXPECT_EQ(g.linesProcessed, 3);
  EXPECT_EQ(g.playerNames, (std::vector<std::string>{"Alf", "Bob", "Zed"}));
  EXPECT_EQ(g.mapNames, (std::vector<std::string>{"Crossfire", "Bounce"}));
  EXPECT_EQ(g.levelNumbers, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(g.uniquePlayers, 3);
  EXPECT_EQ(g.uniqueMaps, 2);
  ASSERT_EQ(g.frags.size(), 3u);
  // The slots are date, map run, victim, killer, and so on, ending with time. Alf (id 0) kills Bob
  // (id 1) with weapon 3 in slot 6.
  EXPECT_EQ(g.frags[0], (FragLine{20011021, 0, 1, 0, -1, -1, 3, -1, -1, -1, -1, -1, -1, 180801}));
  // A suicide: victim and killer are both Alf. Column 4 holds the 2.
  EXPECT_EQ(g.frags[1], (FragLine{20011021, 0, 0, 0, 2, -1, -1, -1, -1, -1, -1, -1, -1, 180901}));
  // The weapon column's -1 is stored as -1 but reported as "Line: 2 Unrecognised". Line numbers
  // here count data lines from zero.
  EXPECT_EQ(g.frags[2], (FragLine{20011021, 1, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, 190902}));
  EXPECT_EQ(g.firstIncident, "October 21st  18:08:01  2001");
  // From 18:08:01 to 19:09:02 is 1 hour, 1 minute and 1 second.
  EXPECT_EQ(g.upTime, "1:01'01 Hours");
}

// A flag line is skipped even when it has the full 13 tabs. The pass 1 warning indents it by one
// space, the pass 2 warning by three. Lines with 12 or 14 tabs are skipped, so only one data line
// counts.
TEST(MetaLog, LineShapesAreSkippedInBothPasses) {
  const Read r = read(std::string(kHalfLifeHeader) +
                      "0\tflag\tlike\tline\t\t\t\t\t\t\t\t\t\t\n" +     // 13 tabs, but a flag line
                      "20011021180801\t1@A\tx\ty\t\t\t1\t\t\t\t\t\t\n" + // 12 tabs
                      metaLine({"20011021180801", "1@A", "x", "y", "", "", "1"}) +
                      "20011021180801\t1@A\tx\ty\t\t\t1\t\t\t\t\t\t\t\textra\n");  // 14 tabs
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.info.linesProcessed, 1);
  EXPECT_NE(r.out.find("Tab-Warning: This is a flag line - ignoring it!\n 0\tflag"), std::string::npos);
  EXPECT_NE(r.out.find("Tab-Warning: This is a flag line - ignoring it!\n   0\tflag"), std::string::npos);
  EXPECT_NE(r.out.find("Tab-Warning: 20011021180801\t1@A\tx\ty\t\t\t1\t\t\t\t\t\t (line skipped)\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Tab-Warning: 20011021180801\t1@A\tx\ty\t\t\t1\t\t\t\t\t\t\n\n"), std::string::npos);
}

// "3@dm_frenzy" splits into level 3 and the map dm_frenzy. A map text with no "@" gets level 0 and
// keeps the whole text as its name.
TEST(MetaLog, MapTextsWithAndWithoutLevelNumbers) {
  const std::string lines = metaLine({"20011021180801", "3@dm_frenzy", "a", "b", "", "", "1"}) +
                            metaLine({"20011021180802", "dm_plain", "a", "b", "", "", "1"});
  Read r = read(kHalfLifeHeader + lines);
  EXPECT_EQ(r.info.levelNumbers, (std::vector<std::int32_t>{3, 0}));
  EXPECT_EQ(r.info.mapNames, (std::vector<std::string>{"dm_frenzy", "dm_plain"}));

  // Without real map names (flag 1 clear) the level number stands in.
  r = read(kQuake2Header + lines);
  EXPECT_EQ(r.info.levelNumbers, (std::vector<std::int32_t>{3, 0}));
  EXPECT_EQ(r.info.mapNames, (std::vector<std::string>{"3", "0"}));
  // No clock: no dates, and the incident texts say so.
  EXPECT_EQ(r.info.frags[0][kDate], -1);
  EXPECT_EQ(r.info.frags[0][kTime], -1);
  EXPECT_EQ(r.info.firstIncident, "[no time,date available]");
  EXPECT_EQ(r.info.lastIncident, "[no time,date available]");
  EXPECT_EQ(r.info.upTime, "[no time,date available]");
}

// A 300-character map column is read in one piece and gives no tab warning. The name is cut to 29
// characters, and since both lines name the same map there is one unique map. Weapon 5 from the
// second line shows that the long line did not spill into it.
TEST(MetaLog, LongLinesAreReadWhole) {
  const std::string longMap = "7@" + std::string(300, 'm');
  const Read r = read(kHalfLifeHeader + metaLine({"20011021180801", longMap, "a", "b", "", "", "4"}) +
                      metaLine({"20011021180802", longMap, "b", "a", "", "", "5"}));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.info.linesProcessed, 2);
  EXPECT_EQ(r.info.uniqueMaps, 1);
  EXPECT_EQ(r.info.levelNumbers[0], 7);
  EXPECT_EQ(r.info.mapNames[0], std::string(29, 'm'));
  EXPECT_EQ(r.out.find("Tab-Warning"), std::string::npos);
  EXPECT_EQ(r.info.frags[1][kFragWeapon], 5);
}

// The ripped slots, plus the texts that the id slots point to in the piece's name tables.
struct Ripped {
  FragLine frag{};
  std::string map, victim, killer;  // the texts whose ids slots 1..3 hold
  std::string out;
};

// Rips `line` as data line 4 of its piece, which starts at data line 0.
Ripped rip(const std::string& line, bool hasDate = true) {
  MetaFlags flags{};
  flags[0] = hasDate ? 1 : 0;
  Ripped r;
  PieceNames names;
  std::vector<ReaderNote> notes;
  vortest::ConsoleCapture capture;
  ripLogline(line, flags, r.frag, names, notes, 4);
  for (const ReaderNote& note : notes) printNote(note, 0);
  r.out = capture.take();
  // If ripLogline recorded no names, the ids could not be looked up, so the texts stay empty.
  if (!names.maps().empty()) {
    r.map = names.maps()[static_cast<size_t>(r.frag[kMapRun])];
    r.victim = names.players()[static_cast<size_t>(r.frag[kVictim])];
    r.killer = names.players()[static_cast<size_t>(r.frag[kKiller])];
  }
  return r;
}

// With the date flag set, 14 digits split into an 8-digit date and a 6-digit time. Shorter text
// keeps its number as the date with time 0, and empty text gives 0 and 0. With the flag clear,
// both slots are -1.
TEST(RipLogline, DateAndTime) {
  const struct { const char* column; bool hasDate; std::int32_t date, time; } cases[] = {
      {"20011021180801", true, 20011021, 180801},
      {"20011021180801", false, -1, -1},
      {"", false, -1, -1},
      {"20011021", true, 20011021, 0},
      {"2001102", true, 2001102, 0},
      {"", true, 0, 0},
  };
  for (const auto& c : cases) {
    const Ripped r = rip(metaLine({c.column, "1@m", "a", "b"}), c.hasDate);
    EXPECT_EQ(r.frag[kDate], c.date) << c.column;
    EXPECT_EQ(r.frag[kTime], c.time) << c.column;
  }
}

// Empty columns give -1. "abc" gives 0 and "12x" gives its leading 12. Map, victim and killer ids
// are counted apart: map 0, "a" 0, "b" 1.
TEST(RipLogline, NumberColumns) {
  const Ripped r = rip(metaLine({"", "1@m", "a", "b", "", "-1", "abc", "-1", "1", "205", "", "12x", "-1"}));
  // Slots 1..3: ids of the texts "1@m", "a" and "b" among the piece's texts.
  EXPECT_EQ(r.frag, (FragLine{0, 0, 0, 1, -1, -1, 0, -1, 1, 205, -1, 12, -1, 0}));
  EXPECT_EQ(r.out,
            "Rip-Weap/DT/Item-Err: Line: 4 Unrecognised <-1>\n"
            "Rip-Weap/DT/Item-Err: Line: 4 Unrecognised <-1>\n");
}

// At the rip stage the map text keeps its "2@" prefix. The 40-character victim name is cut to 31
// characters with a warning that gives the original length.
TEST(RipLogline, NamesAndTrimming) {
  const std::string forty = "0123456789012345678901234567890123456789";
  const Ripped r = rip(metaLine({"", "2@q2dm1", forty, "Bob"}));
  EXPECT_EQ(r.map, "2@q2dm1");
  EXPECT_EQ(r.victim, forty.substr(0, 31));
  EXPECT_EQ(r.killer, "Bob");
  EXPECT_EQ(r.out,
            "  Warning: Name is longer than 31 characters: 40\n"
            "    Trimmed  \"0123456789012345678901234567890\"\n");
  // 31 characters pass untouched.
  const Ripped exact = rip(metaLine({"", "1@m", forty.substr(0, 31), "b"}));
  EXPECT_EQ(exact.out, "");
}

// The name is 30 + 3 = 33 bytes. Cutting at 31 would split the trade mark sign, so only 30 bytes
// stay. The map text "1@" + 28 + 2 + 1 = 33 bytes loses "é" the same way, ending at 30 bytes.
TEST(RipLogline, Utf8NamesAndMapsAreTrimmedAtAWholeCharacter) {
  // 30 letters and a trade mark sign (3 bytes): only the letters fit.
  const std::string name = std::string(30, 'n') + "\xE2\x84\xA2";
  const std::string map = "1@" + std::string(28, 'm') + "\xC3\xA9" + "x";
  const Ripped r = rip(metaLine({"", map, name, "Bob"}));
  EXPECT_EQ(r.victim, std::string(30, 'n'));
  EXPECT_EQ(r.map, "1@" + std::string(28, 'm'));
  EXPECT_NE(r.out.find("  Warning: Name is longer than 31 characters: 33\n"
                       "    Trimmed  \"" + std::string(30, 'n') + "\"\n"),
            std::string::npos);
}

// A carriage return after the 13th tab does not spoil column 12, which still reads 9, and raises
// no warning.
TEST(RipLogline, CarriageReturnAfterTheLastTab) {
  std::string line = metaLine({"20011021180801", "1@m", "a", "b", "", "", "", "", "", "", "", "", "9"});
  line.insert(line.size() - 1, "\r");
  const Ripped r = rip(line);
  EXPECT_EQ(r.frag[kEventTwo], 9);
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace vortally

namespace vortally {
namespace {

// Every line or column the reader echoes is cut to its first 256 bytes and
// its length once it is longer than 300 bytes, so that a hostile meta log
// cannot flood the console.
TEST(MetaLogEcho, LongLinesAndColumnsAreCutWithTheirLength) {
  // Up to 300 bytes the text is echoed unchanged, and a trailing line end is not counted.
  EXPECT_EQ(EchoText(std::string(300, 'a')), std::string(300, 'a'));
  EXPECT_EQ(EchoText(std::string(300, 'a') + "\r\n"), std::string(300, 'a') + "\r\n");
  // Past 300 bytes the text keeps 256 bytes plus the total length. A line end stays after the
  // marker.
  EXPECT_EQ(EchoText(std::string(301, 'a')), std::string(256, 'a') + "... [301 bytes]");
  EXPECT_EQ(EchoText(std::string(400, 'a') + "\n"), std::string(256, 'a') + "... [400 bytes]\n");
  // UTF-8 text is cut before a character, never inside it: "é" is 2 bytes.
  EXPECT_EQ(EchoText(std::string(255, 'a') + std::string(100, 'x').replace(0, 0, "\xC3\xA9")),
            std::string(255, 'a') + "... [357 bytes]");

  // The reported lengths count every byte of the echoed text except the line end: huge + 12 tabs,
  // "1\t" + huge + 12 tabs = huge + 14, and "-1" + huge = huge + 2.
  const std::size_t huge = 10u << 20;  // a 10 MB line
  const std::string big(huge, 'Z');
  struct Case {
    const char* name;
    std::string log;
    std::string expected;
  };
  const Case cases[] = {
      {"line of 12 tabs, both passes",
       std::string(kHalfLifeHeader) + big + "\t\t\t\t\t\t\t\t\t\t\t\t\n" +
           metaLine({"20011021180801", "1@A", "x", "y", "", "", "1"}),
       "Tab-Warning: " + std::string(256, 'Z') + "... [" + std::to_string(huge + 12) + " bytes] (line skipped)\n"},
      {"flag line",
       std::string(kHalfLifeHeader) + "1\t" + big + "\t\t\t\t\t\t\t\t\t\t\t\t\n" +
           metaLine({"20011021180801", "1@A", "x", "y", "", "", "1"}),
       "Tab-Warning: This is a flag line - ignoring it!\n   1\t" + std::string(254, 'Z') + "... [" +
           std::to_string(huge + 14) + " bytes]\n"},
      {"unrecognised column",
       std::string(kHalfLifeHeader) + metaLine({"20011021180801", "1@A", "x", "y", "", "", "-1" + big}),
       "Rip-Weap/DT/Item-Err: Line: 0 Unrecognised <-1" + std::string(254, 'Z') + "... [" +
           std::to_string(huge + 2) + " bytes]>\n"},
      {"game name line", big + "\n" + kHalfLifeHeader,
       "Err-readMetaData: No known game type recognised!\n                  " + std::string(256, 'Z') + "... [" +
           std::to_string(huge) + " bytes]\n"},
  };
  // Each case must show the cut text, and the whole console output must stay under 4000 bytes
  // although the log is over 10 MB.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read r = read(c.log);
    EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_LT(r.out.size(), 4000u);
  }
}

}  // namespace
}  // namespace vortally
