// Reading a meta log on several threads, in pieces small enough that piece
// boundaries fall on every kind of line, gives what the one-thread reader
// gives: every slot, name, map run, message and its order.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "console_capture.h"
#include "statsgen/input/meta_reader.h"
#include "statsgen/run_abort.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace vortally {
namespace {

const std::string kHalfLifeHeader = vortest::MetaHeader(vor::kModeHalfLife);

std::string metaLine(const std::vector<std::string>& columns, const char* end = "\n") {
  std::string line;
  for (size_t k = 0; k < 13; ++k) line += (k < columns.size() ? columns[k] : std::string()) + "\t";
  return line + end;
}

// Everything the reader leaves in the run record, and what it printed.
struct Result {
  std::int32_t lines = 0, players = 0, maps = 0;
  std::vector<FragSlots> frags;
  std::vector<std::string> playerNames, mapNames;
  std::vector<std::int32_t> levelNumbers;
  std::string first, last, upTime, out;
  int status = 0;
};

Result readWith(const std::string& file, const MetaReadOptions& options) {
  HtmlPaths paths;
  paths.metaLogFile = file;
  StatsInfo info;
  Result r;
  vortest::ConsoleCapture capture;
  try {
    info.gameMode = readMetaData(paths, info);
    readLOGparse(paths, info, options);
  } catch (const RunAbort& abort) {
    r.status = abort.status;
  }
  r.out = capture.take();
  r.lines = info.linesProcessed;
  r.players = info.uniquePlayers;
  r.maps = info.uniqueMaps;
  for (const FragLine& line : info.frags) r.frags.push_back(line.slots());
  r.playerNames = info.playerNames;
  r.mapNames = info.mapNames;
  r.levelNumbers = info.levelNumbers;
  r.first = info.firstIncident;
  r.last = info.lastIncident;
  r.upTime = info.upTime;
  return r;
}

void expectSame(const Result& one, const Result& many, const std::string& what) {
  EXPECT_EQ(many.status, one.status) << what;
  EXPECT_EQ(many.out, one.out) << what;
  EXPECT_EQ(many.lines, one.lines) << what;
  EXPECT_EQ(many.players, one.players) << what;
  EXPECT_EQ(many.maps, one.maps) << what;
  EXPECT_EQ(many.frags, one.frags) << what;
  EXPECT_EQ(many.playerNames, one.playerNames) << what;
  EXPECT_EQ(many.mapNames, one.mapNames) << what;
  EXPECT_EQ(many.levelNumbers, one.levelNumbers) << what;
  EXPECT_EQ(many.first, one.first) << what;
  EXPECT_EQ(many.last, one.last) << what;
  EXPECT_EQ(many.upTime, one.upTime) << what;
}

// Reads `text` on one thread in one piece, then in the ways of the table,
// and expects the same every time. Returns the one-thread result.
Result expectParallelSame(const std::string& text) {
  vortest::TempDir dir;
  const std::string file = (dir / "run.mlg").string();
  vortest::WriteFile(file, text);
  const Result one = readWith(file, MetaReadOptions{1, std::size_t{1} << 20});
  const MetaReadOptions ways[] = {
      {2, 1},    // a piece per line: a boundary after every line
      {3, 37},   // boundaries inside lines move to the next line end
      {8, 150},  // a few lines per piece, eight pieces per window
      {1, 1},    // one thread, windows of a byte: every line grows the window
      {4, 4096},
  };
  for (const MetaReadOptions& way : ways) {
    expectSame(one, readWith(file, way),
               "threads " + std::to_string(way.threads) + ", pieces of " + std::to_string(way.pieceBytes));
  }
  return one;
}

TEST(MetaReaderParallel, MalformedLongAndHostileLines) {
  const std::string forty(40, 'x');
  const std::string text =
      kHalfLifeHeader +
      "short\tline\n" +                                                    // first line: skipped
      metaLine({"20011021180801", "1@dm1", forty, "Bob", "", "", "3"}) +  // 40-character name
      "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n" +                       // a flag line
      "Half-Life\n" +                                                     // a game name line
      metaLine({"20011021180802", "1@dm1", "bob", "alf", "", "", "-1"}) + // Unrecognised
      metaLine({"20011021180803", "1@dm1", "Alf", std::string("A\0l", 3) + "f", "2"}) +  // NUL
      metaLine({"20011021999999", "2@" + forty, "a", "b", "", "", "99999999999", "7", "-5", "2000",
                "-2147483648", "300", "1000"},
               "\r\n") +                                                    // beyond the fields
      metaLine({"-9999999", "2@" + forty, "b", "a", "", "", "5"}) +
      std::string(13 + 1, '\t') + "\n" +                                  // 14 tabs
      metaLine({"20011021180900", "3@dm1", "a", "ALF", "1"}, "");          // last line, no line end
  const Result r = expectParallelSame(text);
  // Hand-counted: 6 data lines (the 40-character name, bob, Alf, the hostile
  // pair and the last line; the line of 14 tabs is none). Spellings: column 2
  // of every line comes first, so "bob" beats "Bob" and "Alf" beats "alf".
  EXPECT_EQ(r.lines, 6);
  EXPECT_EQ(r.playerNames, (std::vector<std::string>{"a", "Alf", "b", "bob", forty.substr(0, 31)}));
  EXPECT_EQ(r.mapNames, (std::vector<std::string>{"dm1", forty.substr(0, 29), "dm1"}));
  ASSERT_EQ(r.frags.size(), 6u);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(r.frags[3], (FragSlots{20011021, 1, 0, 2, -1, -1, kMax, 7, -5, 2000, kMin, 300, 1000, 999999}));
  EXPECT_EQ(r.frags[4], (FragSlots{-9999999, 1, 2, 0, -1, -1, 5, -1, -1, -1, -1, -1, -1, 0}));
  EXPECT_NE(r.out.find("Tab-Warning: short\tline (line skipped)\n"), std::string::npos);
  EXPECT_NE(r.out.find("Rip-Weap/DT/Item-Err: Line: 1 Unrecognised <-1>\n"), std::string::npos);
  EXPECT_NE(r.out.find("line 8: NUL bytes are no text; they were dropped.\n"), std::string::npos);
}

// A generated log: map runs of uneven length, names in several spellings
// and of 31+ characters, now and then a malformed line.
std::string generatedLog(int lines) {
  std::string text = kHalfLifeHeader;
  std::uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  int map = 1;
  for (int i = 0; i < lines; ++i) {
    if (next() % 29 == 0) ++map;
    const auto name = [&] {
      const std::uint32_t n = next() % 60;
      std::string base = (next() % 3 == 0 ? "Player" : "player") + std::to_string(n);
      return n % 17 == 0 ? base + std::string(30, 'z') : base;
    };
    const std::string victim = name();
    const std::string killer = next() % 10 == 0 ? victim : name();
    if (next() % 97 == 0) {
      text += "broken\t" + victim + "\n";
      continue;
    }
    const std::string clock = "200110" + std::to_string(10 + i / 5000) + std::to_string(100000 + i % 5000);
    text += metaLine({clock, std::to_string(map) + "@map" + std::to_string(map % 4), victim, killer,
                      victim == killer ? std::to_string(next() % 5) : "", "",
                      victim == killer ? "" : std::to_string(static_cast<int>(next() % 30) - 1)});
  }
  return text;
}

TEST(MetaReaderParallel, GeneratedLogs) {
  for (const int lines : {1, 2, 50, 3000}) {
    const Result r = expectParallelSame(generatedLog(lines));
    EXPECT_GT(r.lines, 0) << lines;
  }
}

TEST(MetaReaderParallel, FixtureMetaLogs) {
  for (const char* name : {"halflife/old_meta/cs_before_16.mlg", "quake3/old_meta/q3a_before_today.mlg"}) {
    SCOPED_TRACE(name);
    const std::string text = vortest::ReadFile(std::string(VOR_FIXTURES) + "/" + name);
    ASSERT_FALSE(text.empty());
    expectParallelSame(text);
  }
}

TEST(MetaReaderParallel, OnlyTheHeaderEndsTheRunAlike) {
  const Result r = expectParallelSame(kHalfLifeHeader);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Sorry dude"), std::string::npos);
}

}  // namespace
}  // namespace vortally
