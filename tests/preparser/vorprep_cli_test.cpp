// The built Vorprep program: usage text, switch selection and the early
// failures, run in a temporary directory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>
#include <string>

#include "support/test_support.h"

namespace {

using vortest::RunProgram;
using vortest::TempDir;

// The whole text expected on standard output for a call with fewer than two arguments. The program
// prints the name it was invoked as where "Vorprep" stands here, and every test below passes
// "Vorprep" as that name. The comparison is exact, so any change to the program's usage wording
// has to be made here as well.
const char kUsage[] =
    "\n"
    "\n->>Vorprep<<- : [-notes] -<Mode> file1.log file2.log ...\n\n"
    "  v5.21  21.10.01 18:08 generates Meta Log files out of misc log files.\n\n"
    "   -notes  : Optional... will dump extra Weapon, Player and Map lists\n"
    "               & the metalog shows Weapon,Item, Damagetypes as text!.\n"
    "             DON'T use this option if you plan to use Vortally.exe.\n\n"
    "   -keepnames : Optional (after -notes)... keeps every player name as the\n"
    "               log writes it: the names one id (Steam id, GUID) played\n"
    "               under are not merged into one player. Bots are still marked.\n\n"
    "   Mode    : Set by one of the following switches.\n"
    "             -aq2 Action Quake II.\n"
    "             -aqs Action Quake II ($illy edition).\n"
    "             -ci  Cold Ice (Half-Life Mod).\n"
    "             -cs  Counter-Strike (Half-Life Mod 1.3+).\n"
    "             -cse Counter-Strike (Event Enhanced, v1.3+).\n"
    "             -cut Chaos UT (Unreal Tournament Mod).\n"
    "             -dk  Daikatana\n"
    "             -dmc Deathmatch Classic (Half-Life Mod).\n"
    "             -ea  Eternal Arena (Q3A Mod).\n"
    "             -fa  Firearms (Half-Life Mod v2.5, 1.106 logs).\n"
    "             -flf FrontLine Force (Half-Life Mod v1.2a+).\n"
    "             -gw  Global Warfare (Half-Life Mod).\n"
    "             -hh3 HeadHunters III (Q3A Mod).\n"
    "             -hl  Half-Life v1.106 logs.\n"
    "             -hr2 Heretic II log.\n"
    "             -hx2 Hexen II.\n"
    "             -inf Infiltration (ngStats logs, UT Mod).\n"
    "             -kp  Kingpin.\n"
    "             -opf Opposing Force (Half-Life Mission Pack).\n"
    "             -oz  OZ (Half-Life Mod).\n"
    "             -pka PainKeep Arena (Q3A Mod).\n"
    "             -q2  QuakeII log with LithiumII mod.\n"
    "             -q3a Quake III Arena (Retail, Rocket Arena III, Q3: Team Arena).\n"
    "             -q3r Rail Arena (Q3A Mod).\n"
    "             -qw  QuakeWorld (frag logs, not the console dumps!).\n"
    "             -ra2 Rocket Arena II mod log.\n"
    "             -sf  Strike Force (ngStats logs, UT Mod).\n"
    "             -si  Science and Industry (Half-Life Mod).\n"
    "             -sin SIN log.\n"
    "             -sup Superheroes (Q3A Mod).\n"
    "             -t   Tribes.\n"
    "             -t2  Tribes 2.\n"
    "             -tc  True Combat (Q3A Mod).\n"
    "             -tf  Team Fortress (for Quake).\n"
    "             -tfa Team Fortress Classic (Azothoth edition, HL 1.106+ logs).\n"
    "             -tfc Team Fortress Classic (Half-Life 1.106 logs).\n"
    "             -to  Tactical Ops (ngStats logs, UT Mod).\n"
    "             -u   Unreal's log using TobrinsDMmod.\n"
    "             -urb Urban Terror (Q3A Mod).\n"
    "             -ut  Unreal Tournament (ngStats logs)\n"
    "             -utf Unreal Tournament (French edition, ngStats logs)\n"
    "             -v   Star Trek Voyager: Elite Force\n"
    "             -wfa Weapons Factory Arena (Q3A Mod, v1.1+).\n"
    "             -wl  Wasteland (Half-Life Mod).\n"
    "             -wod Weapons of Destruction (Quake II Mod).\n"
    "             -wq2 Weapons Factory Quake II.\n\n"
    "   Log file: Log file(s) from the above list.\n"
    "             The log files HAVE to be for the SAME game!\n\n"
    "             e.g. u.log  -> Meta Log Naming: u.mlg\n\n"
    "   E.g.:  Vorprep -hl hl.log        //Half-Life Log File\n"
    "          Vorprep -u u/*.log        //All Unreal log files in u/\n"
    "          Vorprep -notes -u u/*.log //Extra info for Notes DB.\n"
    "\n";

// The text for a first argument that names no known switch. It comes after a lone newline, or
// after the notes banner when notes mode was switched on. It is compared byte for byte, like the
// usage text.
const char kInvalidSwitch[] =
    "  You forgot to specify a valid switch that determines,\n"
    "  for what game the log file/s is/are. Valid switches are:\n"
    "      -u  :  Unreal\n"
    "     -hl  :  Half-Life\n"
    "     -q2  :  Quake II/Lithium II\n"
    "    -ra2  :  Rocket Arena II\n"
    "    -sin  :  SIN\n"
    "    -hr2  :  Heretic II\n"
    "    -tfc  :  Half-Life Team Fortress Classic\n"
    "    -q3t  :  Quake 3 Test\n"
    "     -cs  :  Half-Life Counter-Strike\n"
    "     -oz  :  Half-Life OZ\n"
    "     -tf  :  Quake Team Fortress\n"
    "     -kp  :  Kingpin\n"
    "    -aq2  :  Action Quake II\n"
    "    -hx2  :  Hexen II\n"
    "     -ut  :  Unreal Tournament\n"
    "    -wie  :  Half-Life War In Europe\n"
    "    -q3a  :  Quake III Arena\n"
    "    -opf  :  Opposing Force\n"
    "     -dk  :  Daikatana\n"
    "      -v  :  Start Trek Voyager Elite Force\n"
    "    -wfa  :  Weapons Factory Arena\n"
    "    -wq2  :  Weapons Factory Quake II\n"
    "     -ci  :  Half-Life Cold Ice\n"
    "     -qw  :  QuakeWorld\n"
    "      -t  :  Tribes\n"
    "     -wl  :  Half-Life Wasteland\n"
    "     -fa  :  Half-Life Firearms\n"
    "    -flf  :  Half-Life FrontLine Force\n"
    "    -dmc  :  Half-Life Deathmatch Classic\n"
    "     -si  :  Half-Life Science and Industry\n"
    "    -urb  :  Urban Terror for Q3A\n"
    "     -ea  :  Eternal Arena for Q3A\n"
    "     -to  :  Tactical Ops for UT\n"
    "    -inf  :  Infiltration for UT\n"
    "    -cut  :  Chaos UT\n"
    "     -gw  :  Half-Life Global Warfare\n"
    "     -t2  :  Tribes 2\n"
    "    -wod  :  Weapons of Destruction for Q2\n"
    "     -sf  :  Strike Force for UT\n"
    "    -q3r  :  Rail Arena for Q3A\n"
    "    -sup  :  Superheroes for Q3A\n"
    "    -pka  :  PainKeep Arena for Q3A\n"
    "    -hh3  :  HeadHunters III for Q3A\n"
    "     -tc  :  True Combat for Q3A\n"
    "    -aqs  :  Action Quake II ($illy edition)\n"
    "    -tfa  :  Half-Life TFC (Azothoth edition)\n"
    "    -utf  :  Unreal Tournament (French edition)\n"
    "    -cse  :  Half-Life Counter-Strike (Enhanced)\n"
    "\n";

// Neither a lone switch nor a lone file name is enough to run: any call with fewer than two
// arguments prints the usage, ends with code 0 and writes nothing to standard error.
TEST(VorprepProgram, UsageWithNoOrOneArgument) {
  TempDir dir;
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"-hl"},
                           std::vector<std::string>{"x.log"}}) {
    // RunProgram's fourth argument is the name the program sees as invoked, and the usage text
    // prints that name.
    const auto result = RunProgram(VORPREP_BIN, args, dir.path(), "Vorprep");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kUsage);
    EXPECT_EQ(result.err, "");
  }
}

// The invoked name is printed as given, path included, both in the banner and in the example lines
// of the usage.
TEST(VorprepProgram, UsageNamesTheProgramAsInvoked) {
  TempDir dir;
  const auto result = RunProgram(VORPREP_BIN, {}, dir.path(), "./bin/vp");
  EXPECT_NE(result.out.find("\n->>./bin/vp<<- : [-notes]"), std::string::npos);
  EXPECT_NE(result.out.find("   E.g.:  ./bin/vp -hl hl.log "), std::string::npos);
}

TEST(VorprepProgram, SwitchMustMatchExactly) {
  TempDir dir;
  // -hlx contains -hl, -h is contained in it, -HL differs in case; after
  // -notes the switch is the second argument.
  const std::vector<std::vector<std::string>> calls = {
      {"-hlx", "a.log"}, {"-h", "a.log"}, {"-HL", "a.log"}, {"-notes", "x.log", "-hl"}};
  // Each call has two or more arguments, so each reaches the switch check and fails it.
  for (const auto& args : calls) {
    const auto result = RunProgram(VORPREP_BIN, args, dir.path(), "Vorprep");
    EXPECT_EQ(result.exitCode, 1) << args[0];
    // With -notes first, the notes banner is printed before the switch is checked, and the switch
    // is then read from the second argument. Here that is "x.log", which is rejected just like the
    // others.
    const std::string expectedStart =
        args[0] == "-notes" ? "\nSpecial NotesDB mode activated.\n" : "\n";
    EXPECT_EQ(result.out, expectedStart + kInvalidSwitch) << args[0];
  }
  // A rejected switch ends the run before any file is created, so the temporary directory stays
  // empty.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The empty temporary directory has no ban list and no alias list. The run reports both as
// unreadable and goes on, then stops at the log file it cannot open, with exit code 1.
TEST(VorprepProgram, MissingLogFileEndsTheRun) {
  TempDir dir;
  const auto result = RunProgram(VORPREP_BIN, {"-q2", "none.log"}, dir.path(), "Vorprep");
  EXPECT_EQ(result.exitCode, 1);
  const std::string head =
      "\nGametype: ---Quake II/Lithium II---\n"
      "No of Log Files To Parse: 1\n"
      "Can't open >>read<< your BAN file... <banlist.txt>\n"
      "Can't open >>read<< your ALIAS file... <alias.txt>\n"
      "Log File   1: <none.log>\n";
  // ASSERT rather than EXPECT, so a mismatch stops here. Otherwise the substr(head.size()) below
  // would throw out_of_range on output shorter than the head.
  ASSERT_EQ(result.out.substr(0, head.size()), head);
  // The date line of an unreadable file, then the open failure.
  EXPECT_EQ(result.out.substr(head.size()),
            "Log Date: 1970.01.01 00:00:00.\n"
            "Can't open >>read<< your log file...\n  <none.log>\n");
  // The failed log leaves no meta log named after it.
  EXPECT_FALSE(std::filesystem::exists(dir / "none.mlg"));
}

// Once the switch has been taken from the first argument, every later argument is a log file name.
// "-notes" in second place is therefore opened as a file, and notes mode stays off.
TEST(VorprepProgram, NotesAfterTheSwitchIsALogFileName) {
  TempDir dir;
  const auto result = RunProgram(VORPREP_BIN, {"-u", "-notes"}, dir.path(), "Vorprep");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out.find("Special NotesDB"), std::string::npos);
  EXPECT_NE(result.out.find("Log File   1: <-notes>\n"), std::string::npos);
  EXPECT_NE(result.out.find("Can't open >>read<< your log file...\n  <-notes>\n"),
            std::string::npos);
}

TEST(VorprepProgram, NotesSwitchIsFoundInsideTheFirstArgument) {
  TempDir dir;
  // The notes switch is found as a substring of the first argument, so "x-notesy" turns notes mode
  // on. The game switch then comes from the second argument, which leaves zero log files.
  const auto result = RunProgram(VORPREP_BIN, {"x-notesy", "-hl"}, dir.path(), "Vorprep");
  // No log file: nothing is parsed and the notes stage finds no meta log.
  EXPECT_EQ(result.exitCode, 1);
  const std::string head =
      "\nSpecial NotesDB mode activated.\n"
      "Gametype: ---Half-Life---\n"
      "No of Log Files To Parse: 0\n";
  // Only the head is compared, because the notes stage's later output is not fixed by this test.
  EXPECT_EQ(result.out.substr(0, head.size()), head);
  // No "Log File" line is printed, because no file name followed the switch.
  EXPECT_EQ(result.out.find("Log File "), std::string::npos);
}

TEST(VorprepProgram, NotesModeRefusesAMetaLogNameWithoutMlgEnding) {
  TempDir dir;
  vortest::WriteFile(dir / "a.log.old", "");
  // The meta log name is made from "a.log.old" and comes out as "a.mlg.old", as the error shows.
  // Because it does not end in .mlg, notes mode refuses to derive its list names from it.
  const auto result = RunProgram(VORPREP_BIN, {"-notes", "-hl", "a.log.old"}, dir.path(), "Vorprep");
  EXPECT_EQ(result.exitCode, 1);
  const std::string end = "    Error: MakeNotesFileNames -> no .mlg file name: a.mlg.old\n";
  // This guard keeps the substr below from being given a start beyond the end of shorter output,
  // which would throw.
  ASSERT_GE(result.out.size(), end.size());
  EXPECT_EQ(result.out.substr(result.out.size() - end.size()), end);
  // The refused run leaves no meta log under that name.
  EXPECT_FALSE(std::filesystem::exists(dir / "a.mlg.old"));
}

// The files in `dir`, by name.
std::vector<std::string> FilesIn(const TempDir& dir) {
  // The names are sorted because std::filesystem leaves the order of directory iteration
  // unspecified, and the comparisons here must not depend on it.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A run that fails keeps the meta log and the notes lists of the run before
// it as they were and leaves no file of its own; a run that succeeds
// replaces them whole.
TEST(VorprepProgram, AFailedRunLeavesThePreviousOutputs) {
  // A single Half-Life kill line. Each log that holds it yields one frag, between the players Bob
  // and Al.
  const std::string kill = "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"crowbar\"\n";
  struct Case {
    const char* label;
    std::vector<std::string> args;
  };
  // Each case has a readable first log and then fails on the second argument, so the failure comes
  // only after some log has already been parsed.
  const Case table[] = {
      {"second log missing", {"-hl", "a.log", "gone.log"}},
      {"second log missing, notes", {"-notes", "-hl", "a.log", "gone.log"}},
      {"second log a directory", {"-hl", "a.log", "sub"}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.label);
    // Each case gets a fresh directory, so the outputs of one case cannot hide a failure in the
    // next.
    TempDir dir;
    vortest::WriteFile(dir / "a.log", kill);
    // "sub" is created in every case. That makes it part of the snapshot, and the third case can
    // name it as a log.
    std::filesystem::create_directory(dir / "sub");
    // With more than one log, the outputs are named after the switch ("hl") rather than after a
    // log. These six names are the meta log and the five notes lists.
    const std::vector<std::string> previous = {"hl.mlg", "hl.mpl", "hl.mwp", "hl.mmp", "hl.mit", "hl.mdt"};
    for (const std::string& name : previous) vortest::WriteFile(dir / name, "previous " + name + "\n");
    // Comparing the names before and after shows that a failed run neither removes a file nor
    // leaves a new or partly written one behind.
    const std::vector<std::string> before = FilesIn(dir);
    const auto result = RunProgram(VORPREP_BIN, c.args, dir.path(), "Vorprep");
    EXPECT_EQ(result.exitCode, 1) << result.out;
    EXPECT_EQ(FilesIn(dir), before);
    // Each previous output keeps its exact content, not just its name.
    for (const std::string& name : previous) EXPECT_EQ(vortest::ReadFile(dir / name), "previous " + name + "\n");
  }
  // The same run with both logs there writes the meta log and the lists.
  TempDir dir;
  vortest::WriteFile(dir / "a.log", kill);
  vortest::WriteFile(dir / "b.log", kill);
  // Only a previous meta log is placed here; the successful notes run must create the five lists
  // itself.
  vortest::WriteFile(dir / "hl.mlg", "previous\n");
  const auto result = RunProgram(VORPREP_BIN, {"-notes", "-hl", "a.log", "b.log"}, dir.path(), "Vorprep");
  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"a.log", "b.log", "hl.mdt", "hl.mit", "hl.mlg", "hl.mmp",
                                                    "hl.mpl", "hl.mwp"}));
  const std::string meta = vortest::ReadFile(dir / "hl.mlg");
  // rfind with a start of 0 only matches at position 0, so this checks that the new meta log
  // begins with the game name line.
  EXPECT_EQ(meta.rfind("Half-Life\n", 0), 0u) << meta;
  // The same kill appears in both logs and is counted in each of them.
  EXPECT_EQ(std::count(meta.begin(), meta.end(), '\n'), 2 + 2);  // header and two frags
  // The player list holds each name once, sorted, even though both players appear in both logs.
  EXPECT_EQ(vortest::ReadFile(dir / "hl.mpl"), "Al\nBob\n");
}

// A meta log that is a link to a file elsewhere stays a link: the file it
// points to is replaced.
TEST(VorprepProgram, AMetaLogLinkKeepsPointingToItsFile) {
  TempDir dir;
  vortest::WriteFile(dir / "a.log", "L 10/21/2001 - 18:08:01: \"Bob<12><WON:345><>\" killed \"Al<13><WON:346><>\" with \"crowbar\"\n");
  std::filesystem::create_directory(dir / "store");
  vortest::WriteFile(dir / "store" / "kept.mlg", "previous\n");
  // A relative link target is resolved against the link's own directory, so a.mlg points to
  // store/kept.mlg.
  std::filesystem::create_symlink("store/kept.mlg", dir / "a.mlg");
  const auto result = RunProgram(VORPREP_BIN, {"-hl", "a.log"}, dir.path(), "Vorprep");
  EXPECT_EQ(result.exitCode, 0) << result.out;
  // The run must write through the link rather than replace the link with a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "a.mlg"));
  // The file behind the link now holds the new meta log in place of "previous".
  EXPECT_EQ(vortest::ReadFile(dir / "store" / "kept.mlg").rfind("Half-Life\n", 0), 0u);
  // Exactly one entry remains in store, so no extra file is left beside the target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "store"), std::filesystem::directory_iterator()), 1);
}

}  // namespace
