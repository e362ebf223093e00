// Vorprep -q2 end to end on a small hand-written Quake II console log, with
// an alias list in the working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

// Meta lines as SplitLines returns them; the family has no clock.
std::string Frag(const std::string& map, const std::string& victim, const std::string& killer,
                 const std::string& weapon) {
  // The family's log has no clock, so the first column of each meta line is empty.
  return vortest::WithoutLineEnd(vortest::FragText("", map, victim, killer, weapon));
}

std::string Suicide(const std::string& map, const std::string& name, const std::string& kind) {
  return vortest::WithoutLineEnd(vortest::SuicideText("", map, name, kind));
}

TEST(Quake2Run, ConsoleLogBecomesMetaLog) {
  vortest::TempDir dir;
  // The log is copied into the temporary directory, which becomes the working directory of the
  // run.
  std::filesystem::copy_file(std::string(VOR_FIXTURES) + "/quake2/lithium_console.log",
                             dir / "lithium_console.log");
  // "Albert" with the alias "AL" renames every "Al" in the log.
  vortest::WriteFile(dir / "alias.txt", "Albert\nAL\n");

  // The program runs inside `dir`, so it finds alias.txt there and writes its output next to the
  // log.
  const vortest::RunResult run = vortest::RunProgram(VORPREP_BIN, {"-q2", "lithium_console.log"}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  // Of the 12 log lines, 7 are frag or suicide lines, and no ban list means that none is banned.
  EXPECT_NE(run.out.find("    Parse: Frag Lines:       7 (  0 Lines were banned)  Log Lines:      12\n"),
            std::string::npos)
      << run.out;
  // The five renamings are the five "Albert" names in the expected frags below.
  EXPECT_NE(run.out.find("ALIASlist: 5 player names were recognised as aliases and thus renamed.\n"),
            std::string::npos)
      << run.out;

  // A title line and a row of fields come before the frags; the map counter before "@" goes from 0
  // to 2 as rounds end.
  const std::vector<std::string> expected = {
      "Quake II/Lithium II",
      "0\t0\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t",
      Frag("0@Unknown", "Albert", "Bob", "8"),
      Frag("0@Unknown", "Bob", "Albert", "6"),
      Suicide("0@Unknown", "Cy", "1"),
      Frag("1@Unknown", "Albert", "Cy", "6"),
      Suicide("1@Unknown", "Bob", "6"),
      Frag("2@Unknown", "Cy", "Albert", "4"),
      Frag("2@Unknown", "Bob", "Albert", "0"),
  };
  // The output takes the log's name with the extension .mlg.
  EXPECT_EQ(vortest::SplitLines(vortest::ReadFile(dir / "lithium_console.mlg")), expected);
}

}  // namespace
