// Vorprep -q3a end to end on two excerpts of a real Quake III Arena log,
// parsed in one run: one meta log, the clock running on across the files.
#include <gtest/gtest.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

// Sets TZ for the lifetime of the object (the program run inherits it).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadOld_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool hadOld_ = false;
};

// Copies a fixture into `dir` and dates it (UTC).
void CopyDated(const std::string& name, const std::filesystem::path& dir, int year, int month,
               int day, int hour) {
  const std::filesystem::path target = dir / name;
  std::filesystem::copy_file(std::string(VOR_FIXTURES) + "/quake3/" + name, target);
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  const utimbuf times{timegm(&when), timegm(&when)};
  ASSERT_EQ(utime(target.c_str(), &times), 0);
}

std::string Frag(const std::string& when, const std::string& map, const std::string& victim,
                 const std::string& killer, const std::string& weapon) {
  return vortest::WithoutLineEnd(vortest::FragText(when, map, victim, killer, weapon));
}

std::string Suicide(const std::string& when, const std::string& map, const std::string& name,
                    const std::string& kind) {
  return vortest::WithoutLineEnd(vortest::SuicideText(when, map, name, kind));
}

TEST(Quake3Run, TwoRealExcerptsShareOneMetaLogAndOneClock) {
  ScopedTimeZone utc("UTC0");
  vortest::TempDir dir;
  CopyDated("escherspace_lava.log", dir.path(), 2017, 9, 24, 12);
  CopyDated("escherspace_rail.log", dir.path(), 2017, 9, 24, 13);

  const vortest::RunResult run = vortest::RunProgram(
      VORPREP_BIN, {"-q3a", "escherspace_lava.log", "escherspace_rail.log"}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("Log Date: 2017.09.24 12:00:00.\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    Parse: Frag Lines:       3 (  0 Lines were banned)  Log Lines:      14\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("    Parse: Frag Lines:       6 (  0 Lines were banned)  Log Lines:      41\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("Fragline not recognized"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("Warning"), std::string::npos) << run.out;

  // File 1 is dated 12:00:00; its game ends at 5:46 and the clock's return
  // to 0:00 banks 346 s. File 2 is dated 13:00:00; its first game ends at
  // 0:27 (27 s more banked, 373 s), so its frag at 0:07 is 13:00:00 + 380 s.
  const std::vector<std::string> expected = {
      "Quake III Arena",
      "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t",
      Suicide("20170924120527", "0@Unknown", "Orbb", "4"),
      Frag("20170924120539", "0@Unknown", "Grunt", "baeram", "6"),
      Suicide("20170924120544", "0@Unknown", "baeram", "4"),
      Frag("20170924130620", "2@Q3TOURNEY5", "Bones", "Uriel", "9"),
      Frag("20170924130622", "2@Q3TOURNEY5", "Anarki", "baeram", "9"),
      Frag("20170924130627", "2@Q3TOURNEY5", "baeram", "Bones", "9"),
      Frag("20170924130628", "2@Q3TOURNEY5", "Uriel", "Anarki", "9"),
      Frag("20170924130634", "2@Q3TOURNEY5", "Bones", "Uriel", "9"),
      Frag("20170924130635", "2@Q3TOURNEY5", "baeram", "Uriel", "9"),
      // Uriel, Anarki and Bones carry a skill key in file 2: bots, in the
      // order their names first stand in a meta line.
      "#bot\tBones\t",
      "#bot\tUriel\t",
      "#bot\tAnarki\t",
  };
  EXPECT_EQ(vortest::SplitLines(vortest::ReadFile(dir / "q3a.mlg")), expected);
}

}  // namespace
