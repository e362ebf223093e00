// A log read with the wrong game switch: a file of many lines without a
// single frag line names the dialect it is written in and its switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using vortest::RunProgram;
using vortest::TempDir;
using vortest::WriteFile;

const std::string kHalfLifeSwitches = "-hl -tfc -cs -oz -wie -opf -ci -wl -fa -flf -dmc -si -gw -tfa -cse";
const std::string kQuake3Switches = "-q3a -v -wfa -urb -ea -q3r -sup -pka -hh3 -tc";
const std::string kNgStatsSwitches = "-ut -to -inf -cut -sf -utf";

// `n` lines of a Quake III games.log: two players, kills between them.
std::string Quake3Log(int n) {
  std::string text = "  0:00 InitGame: \\sv_hostname\\Test\\mapname\\q3dm17\n";
  for (int i = 1; i < n; ++i) {
    text += "  " + std::to_string(i / 60) + ":" + (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
            " Kill: 0 1 10: Ann killed Bob by MOD_RAILGUN\n";
  }
  return text;
}

// `n` lines of a Half-Life log.
std::string HalfLifeLog(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += "L 10/01/2026 - 18:00:" + std::string(i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
            ": \"Ann<1><WON:1><>\" killed \"Bob<2><WON:2><>\" with \"crowbar\"\n";
  }
  return text;
}

// `n` lines of an ngStats log.
std::string NgStatsLog(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += std::to_string(i) + ".00\tkill\t0\tRocket\t1\tRocket\n";
  return text;
}

TEST(DialectHint, NamesTheDialectAndItsSwitches) {
  struct Case {
    const char* what;
    std::string log;
    const char* mode;
    std::string hint;  // empty: no hint
  };
  const std::vector<Case> cases = {
      {"Quake III log read as Counter-Strike", Quake3Log(120), "-cse",
       "    Hint: <x.log> gave no frag line from 120 lines with -cse; it looks like a Quake III log, which these "
       "switches read: " + kQuake3Switches + "\n"},
      {"Half-Life log read as Quake III", HalfLifeLog(100), "-q3a",
       "    Hint: <x.log> gave no frag line from 100 lines with -q3a; it looks like a Half-Life log, which these "
       "switches read: " + kHalfLifeSwitches + "\n"},
      {"ngStats log read as Half-Life", NgStatsLog(150), "-hl",
       "    Hint: <x.log> gave no frag line from 150 lines with -hl; it looks like an ngStats (Unreal Tournament) "
       "log, which these switches read: " + kNgStatsSwitches + "\n"},
      // Too few lines to judge: a server may simply have had no frag yet.
      {"short log", Quake3Log(99), "-cse", ""},
      // The right dialect, only no frag line of the mode (Quake II reads
      // obituaries, the Quake III lines give none): no hint either way.
      {"frag lines found", HalfLifeLog(120), "-hl", ""},
      {"text of no dialect", std::string(200, '\n'), "-cse", ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    WriteFile(dir / "x.log", c.log);
    const auto r = RunProgram(VORPREP_BIN, {c.mode, "x.log"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << c.what;
    const std::size_t at = r.out.find("    Hint: ");
    if (c.hint.empty()) {
      EXPECT_EQ(at, std::string::npos) << c.what << "\n" << r.out;
    } else {
      ASSERT_NE(at, std::string::npos) << c.what << "\n" << r.out;
      EXPECT_EQ(r.out.substr(at, c.hint.size()), c.hint) << c.what;
      // Right after the file's summary line.
      EXPECT_EQ(r.out.rfind("    Parse: Frag Lines:       0 ", at), r.out.rfind('\n', at - 2) + 1) << c.what;
    }
  }
}

}  // namespace
