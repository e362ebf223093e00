// Notes mode: the players, weapons, maps, items and damage-types lists made
// from a meta log read back and from the marks of the parser families, and
// the ends of the run when the meta log or a list name is unusable.
#include "console_capture.h"
#include "ngstats_harness.h"
#include "preparser/notes_lists.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "preparser/output_names.h"
#include "preparser/parse_run.h"
#include "support/meta_text.h"
#include "support/test_support.h"

namespace {

using vorprep::ParseRun;
using vortest::ReadFile;
using vortest::RunProgram;
using vortest::TempDir;
using vortest::WriteFile;

const std::string kUtHeader = vortest::MetaHeader(vor::kModeUnrealTournament);

// A meta line with the given map run, victim and killer (a frag with
// weapon 7).
std::string Meta(const std::string& map, const std::string& victim, const std::string& killer) {
  return vortest::MetaText({{vor::kColDate, "20011021203012"},
                            {vor::kColMapRun, map},
                            {vor::kColVictim, victim},
                            {vor::kColKiller, killer},
                            {vor::kColVictimWeapon, "2"},
                            {vor::kColFragWeapon, "7"}});
}

struct NotesRun {
  TempDir dir;
  std::unique_ptr<ParseRun> path = std::make_unique<ParseRun>();
  std::string printed;

  // Writes `metaLog` as x.mlg of a run of `mode` that wrote `fragLines`
  // meta lines.
  NotesRun(int mode, const std::string& metaLog, std::int32_t fragLines) {
    path->gameMode = mode;
    path->notesMode = 1;
    path->logFileName = (dir / "x.log").string();
    path->metaFileName = (dir / "x.mlg").string();
    path->totalFragLines = fragLines;
    WriteFile(path->metaFileName, metaLog);
    vorprep::MakeNotesFileNames(path->metaFileName, *path);
  }

  // Runs both stages and returns what they printed.
  std::string run() {
    return vorprep_test::CaptureRun([&] {
             vorprep::FindListOfPlayersMaps(*path);
             vorprep::DumpExtraNotesFiles(*path);
           }).text;
  }

  std::string list(const char* extension) const {
    return ReadFile(dir / (std::string("x.") + extension));
  }
};

void Mark(std::array<std::int32_t, vorprep::kMaxPatterns>& seen,
          std::initializer_list<int> indexes) {
  for (int i : indexes) seen[i] = 1;
}

TEST(NotesLists, PlayersSortedByByteValueWithAnEmptyNameFirst) {
  // An empty killer column (a player number that never connected, say),
  // names differing only in case, and a name with a byte above 127.
  NotesRun notes(14,
                 std::string(kUtHeader) + Meta("1@Deck16", "Bob", "") +
                     Meta("1@Deck16", "al", "Bob") + Meta("1@Deck16", "Al", "\xC9mile") +
                     Meta("1@Deck16", "Zed", "Al"),
                 4);
  const std::string printed = notes.run();
  EXPECT_EQ(printed,
            "Parse 2: Ripping Meta Log Lines appart & Generating Player and Map Lists\n"
            "    Writing Extra Meta Log File... <" +
                notes.dir.str() +
                "/x.mpl>\n"
                "    Writing Extra Meta Log File... <" +
                notes.dir.str() +
                "/x.mwp>\n"
                "    Writing Extra Meta Log File... <" +
                notes.dir.str() +
                "/x.mmp>\n"
                "    Writing Extra Meta Log File... <" +
                notes.dir.str() +
                "/x.mit>\n"
                "    Writing Extra Meta Log File... <" +
                notes.dir.str() + "/x.mdt>\n");
  EXPECT_EQ(notes.list("mpl"), "\nAl\nBob\nZed\nal\n\xC9mile\n");
}

// A whole run: a kill by a player number that never connected has an empty
// killer, which the players file lists first, as an empty line.
TEST(NotesLists, RunWithAnUnnamedPlayer) {
  TempDir dir;
  WriteFile(dir / "u.log", ngtest::Utf16Log("0.00\tinfo\tAbsolute_Time\t2001.10.21.20.30.00\n"
                                            "0.00\tmap\tTitle\tDeck16\n"
                                            "2.10\tplayer\tConnect\tBob\t3\tFalse\n"
                                            "12.50\tkill\t9\tFlak Cannon\t3\tEnforcer\n"));
  const auto result = RunProgram(VORPREP_BIN, {"-notes", "-ut", "u.log"}, dir.path());
  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_EQ(ReadFile(dir / "u.mpl"), "\nBob\n");
  EXPECT_EQ(ReadFile(dir / "u.mmp"), "1@Deck16\n");
}

TEST(NotesLists, MapsInLogOrderWithDirectRepeatsRemoved) {
  // The same map played twice in a row has two map run numbers, so both
  // runs are listed; only a repeat of the line before is left out.
  NotesRun notes(14,
                 std::string(kUtHeader) + Meta("1@Deck16", "A", "B") + Meta("1@Deck16", "B", "A") +
                     Meta("2@Deck16", "A", "B") + Meta("3@Face", "A", "B") +
                     Meta("4@Deck16", "A", "B"),
                 5);
  notes.run();
  EXPECT_EQ(notes.list("mmp"), "1@Deck16\n2@Deck16\n3@Face\n4@Deck16\n");
  EXPECT_EQ(notes.list("mpl"), "A\nB\n");
}

TEST(NotesLists, LongLinesAreListedAndMalformedLinesReported) {
  const std::string longMap = "1@" + std::string(300, 'M');
  NotesRun notes(14,
                 std::string(kUtHeader) + Meta(longMap, "Bob", "Al") + "a line\twithout 13 tabs\n" +
                     Meta("2@Face", "Bob", "Al"),
                 2);
  const std::string printed = notes.run();
  // The report shows the line as read, its line end included, and then
  // ends its own line: an empty line follows.
  EXPECT_NE(printed.find("TabErr: 4 a line\twithout 13 tabs\n\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("TabErr: 3"), std::string::npos) << printed;
  EXPECT_EQ(notes.list("mmp"), longMap + "\n2@Face\n");
  EXPECT_EQ(notes.list("mpl"), "Al\nBob\n");
}

// A line of the wrong shape is shown as it was read: a carriage return
// stays, and the file's last line, which has no line end, ends with the
// report's own.
TEST(NotesLists, MalformedLinesShownAsRead) {
  NotesRun notes(14, std::string(kUtHeader) + "one\ttab\r\n" + Meta("2@Face", "Bob", "Al") + "last", 1);
  const std::string printed = notes.run();
  EXPECT_NE(printed.find("TabErr: 3 one\ttab\r\n\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("TabErr: 5 last\n    Writing"), std::string::npos) << printed;
  EXPECT_EQ(notes.list("mmp"), "2@Face\n");
}

TEST(NotesLists, ItemsListedOnlyForUnreal) {
  NotesRun unreal(0, "Unreal\n1\t1\t1\t1\t1\t1\t1\t1\t1\t0\t0\t1\t1\t\n", 0);
  Mark(unreal.path->weaponSeen, {6, 0});
  Mark(unreal.path->itemSeen, {9, 1});
  Mark(unreal.path->damageSeen, {18, 0});
  unreal.run();
  EXPECT_EQ(unreal.list("mwp"), "Minigun\nFlakCannon\n");
  EXPECT_EQ(unreal.list("mit"), "JumpBoots\nSCUBAGear\n");
  EXPECT_EQ(unreal.list("mdt"), "Fell\nNone\n");
  EXPECT_EQ(unreal.list("mpl"), "");
  EXPECT_EQ(unreal.list("mmp"), "");

  // Any other mode: weapon and suicide names of its own tables, and an
  // items file that is created but stays empty.
  NotesRun ut(14, kUtHeader, 0);
  Mark(ut.path->weaponSeen, {16, 0});
  Mark(ut.path->itemSeen, {1});
  Mark(ut.path->damageSeen, {24, 0});
  ut.run();
  EXPECT_EQ(ut.list("mwp"), "Impact Hammer\nHead Shot\n");
  EXPECT_TRUE(std::filesystem::exists(ut.dir / "x.mit"));
  EXPECT_EQ(ut.list("mit"), "");
  EXPECT_EQ(ut.list("mdt"), "Died.\nShocked.\n");
}

TEST(NotesLists, MetaLogNameWithoutMlgEndingEndsTheRun) {
  TempDir dir;
  WriteFile(dir / "a.log.old", "");
  const auto result = RunProgram(VORPREP_BIN, {"-notes", "-ut", "a.log.old"}, dir.path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("    Error: MakeNotesFileNames -> no .mlg file name: a.mlg.old\n"),
            std::string::npos)
      << result.out;
}

TEST(NotesLists, NoMetaLogOfThisRunEndsTheRun) {
  TempDir dir;
  const auto result = RunProgram(VORPREP_BIN, {"-notes", "-ut"}, dir.path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.find("No of Log Files To Parse: 0\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nCan't >>open<< your log file...\n  <>\n"), std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("Writing Extra"), std::string::npos) << result.out;
}

}  // namespace
