// Alias list (blocks, case-insensitive matching, the 31-character cut) and
// ban list (match kinds, ban and buddy-list modes, hit counting).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console_capture.h"
#include "preparser/parse_run.h"
#include "preparser/player_lists.h"
#include "support/test_support.h"

namespace {

using vorprep::ParseRun;
using vortest::TempDir;
using vortest::WriteFile;

// Writes `text` to alias.txt in `dir`, reads it into the filters of a new run and returns that
// run; the read messages are captured and dropped here and checked only in the Messages test.
std::unique_ptr<ParseRun> AliasRun(const TempDir& dir, const std::string& text) {
  auto path = std::make_unique<ParseRun>();
  WriteFile(dir / "alias.txt", text);
  vorprep_test::CaptureRun([&] { vorprep::readAliasListFrom((dir / "alias.txt").string(), path->filters); });
  return path;
}

// Same as AliasRun for banlist.txt: a new run whose filters hold the entries read from `text`,
// with the read messages captured and dropped.
std::unique_ptr<ParseRun> BanRun(const TempDir& dir, const std::string& text) {
  auto path = std::make_unique<ParseRun>();
  WriteFile(dir / "banlist.txt", text);
  vorprep_test::CaptureRun([&] { vorprep::readBanListFrom((dir / "banlist.txt").string(), path->filters); });
  return path;
}

// `name` is a copy that namesInAliasList rewrites in place; the returned copy is the proper name
// when an alias matched, else the name unchanged. Each renaming also raises filters.aliasRenamed.
std::string Alias(ParseRun& path, std::string name) {
  vorprep::namesInAliasList(name, path.filters);
  return name;
}

TEST(AliasList, BlocksAreSeparatedByBlankLines) {
  TempDir dir;
  // The line of blanks separates blocks, so "Carl" is a proper name; CR LF
  // line ends and blanks around lines are not part of them.
  auto path = AliasRun(dir, "  Tobrin \r\nbob\r\n   \r\nCarl\ncarlos\nkarl\n\n\nDave\n");
  // Three blocks: Tobrin with bob, Carl with carlos and karl, and Dave; the two blank lines before
  // Dave still make just one separator.
  EXPECT_EQ(path->filters.aliasNameCount, 3);
  // Columns are the proper name plus the most aliases any block has: 1 + 2 for Carl.
  EXPECT_EQ(path->filters.aliasColumns, 3);  // Carl has two aliases
  EXPECT_EQ(path->filters.aliasList[0][0], "Tobrin");
  // Aliases are stored upper-cased, while the proper name in column 0 keeps its case.
  EXPECT_EQ(path->filters.aliasList[0][1], "BOB");
  EXPECT_EQ(path->filters.aliasList[1][0], "Carl");
  EXPECT_EQ(path->filters.aliasList[2][0], "Dave");
  // A block with fewer aliases than the widest one leaves its spare columns empty.
  EXPECT_EQ(path->filters.aliasList[2][1], "");

  // Matching ignores case: "BoB" is upper-cased and then meets the stored "BOB".
  EXPECT_EQ(Alias(*path, "BoB"), "Tobrin");
  EXPECT_EQ(Alias(*path, "KARL"), "Carl");
  EXPECT_EQ(Alias(*path, "Carl"), "Carl");  // a proper name is no alias of itself
  EXPECT_EQ(Alias(*path, "Dave2"), "Dave2");
  // Only the two lookups that renamed are counted: BoB and KARL, not Carl or Dave2.
  EXPECT_EQ(path->filters.aliasRenamed, 2);
}

TEST(AliasList, EmptyNameIsRefusedAndLongNamesAreCutFirst) {
  TempDir dir;
  const std::string long40 = std::string(40, 'x');
  // One block, "Proper", with a 40-character alias of x and a 31-character alias of y.
  auto path = AliasRun(dir, "Proper\n" + long40 + "\n" + std::string(31, 'y') + "\n");
  std::string empty;
  // An empty name is refused with 0, unlike any non-empty name below.
  EXPECT_EQ(vorprep::namesInAliasList(empty, path->filters), 0);

  std::string name = long40;
  // The name is cut to 31 characters before it is looked up, with a warning; the call returns 1
  // even though no alias matches.
  EXPECT_EQ(vorprep_test::CaptureRun([&] { EXPECT_EQ(vorprep::namesInAliasList(name, path->filters), 1); }).text,
            "Warning: Trimmed name to \"" + std::string(31, 'x') + "\",  had 31<40 chars\n");
  EXPECT_EQ(name, std::string(31, 'x'));  // cut, and the 40-character alias never matches

  // A 40-character name that is cut to a 31-character alias does match.
  name = std::string(31, 'Y') + "123456789";
  // 31 Y's plus 9 digits are cut to 31 Y's, which equal the upper-cased y alias, so the name
  // becomes Proper and this one lookup is the only renaming counted.
  vorprep_test::CaptureRun([&] { vorprep::namesInAliasList(name, path->filters); });
  EXPECT_EQ(name, "Proper");
  EXPECT_EQ(path->filters.aliasRenamed, 1);
}

TEST(AliasList, AliasInTwoGroupsTakesTheLaterNameAndCountsTwice) {
  TempDir dir;
  // "shared" is an alias in both blocks; matching is case-insensitive, so "Shared" is the same
  // alias.
  auto path = AliasRun(dir, "First\nshared\n\nSecond\nShared\n");
  EXPECT_EQ(Alias(*path, "SHARED"), "Second");
  // The lookup renames once per matching block, so the later block wins and one call adds 2 to the
  // count.
  EXPECT_EQ(path->filters.aliasRenamed, 2);
}

TEST(AliasList, Messages) {
  TempDir dir;
  struct Case {
    std::string file;
    std::string printed;  // with <F> for the file name
  } cases[] = {
      {"", "ALIASlist: <F> appears to be empty... No filtering performed!\n"
           "ALIASlist: <F> provides no name alias lines... No filtering performed!\n"},
      {"One\n\nTwo\n", "ALIASlist: <F> provides no name alias lines... No filtering performed!\n"},
      {"Proper\nalias1\nalias22\n\nOther\nx\n",
       "ALIASlist: No. of Names: 2, Max No. of Aliases per Name 2, Max Alias Length: 7\n"},
  };
  const std::string file = (dir / "alias.txt").string();
  for (const Case& c : cases) {
    WriteFile(file, c.file);
    // A new run for each case, so no entries or counts carry over from the case before.
    ParseRun path;
    const std::string printed =
        vorprep_test::CaptureRun([&] { vorprep::readAliasListFrom(file, path.filters); }).text;
    std::string expected = c.printed;
    // Every <F> in the expected text becomes the file path inside angle brackets.
    for (std::size_t at; (at = expected.find("<F>")) != std::string::npos;)
      expected.replace(at, 3, "<" + file + ">");
    EXPECT_EQ(printed, expected) << c.file;
  }
  ParseRun path;
  // A missing file prints the open failure and leaves the list without any names.
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::readAliasListFrom((dir / "missing.txt").string(), path.filters); }).text,
            "Can't open >>read<< your ALIAS file... <" + (dir / "missing.txt").string() + ">\n");
  EXPECT_EQ(path.filters.aliasNameCount, 0);
}

// The ban filter as the frame applies it (test and count): 1 when the line
// is banned, else 0.
int Banned(std::string_view name1, std::string_view name2, ParseRun& path) {
  // passesBanList is true when the line may be kept; the result is turned around so that a banned
  // line gives 1.
  return vorprep::passesBanList(name1, name2, path.filters) ? 0 : 1;
}

TEST(BanList, MatchKindsFollowTheQuotes) {
  TempDir dir;
  struct Case {
    std::string entry;
    std::string name;
    bool banned;
  } cases[] = {
      {"abc", "xabcx", true},      {"abc", "xabx", false},
      {"\"abc", "XABC", true},     {"\"abc", "ABCX", false},
      {"abc\"", "ABCX", true},     {"abc\"", "XABC", false},
      {"\"abc\"", "abc", true},    {"\"abc\"", "xabc", false},
      {"\"abc\"", "abcx", false},
  };
  for (const Case& c : cases) {
    // Each entry gets its own run, so the hit counters start at 0 for every case.
    auto path = BanRun(dir, c.entry + "\n");
    // The test alone counts nothing; the filter counts.
    vorprep::BanMatches matches;
    // namesInBanList only tests: it puts the index of the matched entry in matches.entry[0], or
    // -1, and changes no counter.
    EXPECT_EQ(vorprep::namesInBanList(c.name, "", path->filters, matches), c.banned) << c.entry << " vs " << c.name;
    EXPECT_EQ(matches.entry[0], c.banned ? 0 : -1);
    EXPECT_EQ(path->filters.bannedLines, 0);
    EXPECT_EQ(path->filters.banHits[0], 0);
    // passesBanList counts: one banned line and one hit on the matched entry.
    EXPECT_EQ(Banned(c.name, "", *path), c.banned ? 1 : 0) << c.entry << " vs " << c.name;
    EXPECT_EQ(path->filters.bannedLines, c.banned ? 1 : 0);
    EXPECT_EQ(path->filters.banHits[0], c.banned ? 1 : 0);
  }
}

TEST(BanList, EntriesAreStoredUpperCasedWithTheirKind) {
  TempDir dir;
  // The blank line gives no entry; CR LF line ends are dropped, blanks inside a line are kept.
  auto path = BanRun(dir, "\"lamer\"\r\n\n  spaced \n\"\n");
  ASSERT_EQ(path->filters.banCount, 3);
  EXPECT_EQ(path->filters.banList[0], "LAMER");
  // Kind 3 is both quotes, an exact match; kind 0 below is no quotes, a match anywhere; kind 1 is
  // an opening quote, which the match-kind test shows to be a match at the end of the name.
  EXPECT_EQ(path->filters.banMatch[0], 3);
  EXPECT_EQ(path->filters.banList[1], "  SPACED ");  // blanks belong to the entry
  EXPECT_EQ(path->filters.banMatch[1], 0);
  EXPECT_EQ(path->filters.banList[2], "");  // a lone quote: opening quote, nothing left
  EXPECT_EQ(path->filters.banMatch[2], 1);
  EXPECT_EQ(path->filters.banBuddyMode, 0);
}

TEST(BanList, BanModeTestsTheSecondNameOnlyWhenTheFirstPasses) {
  TempDir dir;
  auto path = BanRun(dir, "bob\nal\n");
  // Both listed: one hit, on the entry that matched the first name.
  EXPECT_EQ(Banned("Al", "Bob", *path), 1);
  EXPECT_EQ(path->filters.banHits[0], 0);
  EXPECT_EQ(path->filters.banHits[1], 1);
  // Only the second listed.
  EXPECT_EQ(Banned("Carl", "Bobby", *path), 1);
  EXPECT_EQ(path->filters.banHits[0], 1);
  // Neither.
  EXPECT_EQ(Banned("Carl", "Dave", *path), 0);
  // Two of the three lines were banned.
  EXPECT_EQ(path->filters.bannedLines, 2);
}

TEST(BanList, BuddyModeKeepsOnlyLinesAmongListedPlayers) {
  TempDir dir;
  // The "!" switches on buddy mode and is not stored in the entry.
  auto path = BanRun(dir, "!bob\nal\n");
  EXPECT_EQ(path->filters.banBuddyMode, 1);
  EXPECT_EQ(path->filters.banList[0], "BOB");
  // Listed against unlisted: dropped, but the listed player's entry counts.
  EXPECT_EQ(Banned("Bob", "Stranger", *path), 1);
  EXPECT_EQ(path->filters.bannedLines, 1);
  EXPECT_EQ(path->filters.banHits[0], 1);
  // Both listed: passes, both names count.
  EXPECT_EQ(Banned("al", "bob", *path), 0);
  EXPECT_EQ(path->filters.banHits[0], 2);
  EXPECT_EQ(path->filters.banHits[1], 1);
  // One-player line of a listed player passes.
  EXPECT_EQ(Banned("AL", "", *path), 0);
  EXPECT_EQ(path->filters.bannedLines, 1);
}

TEST(BanList, LoneExclamationMarkIsABuddyEntryEveryNameContains) {
  TempDir dir;
  // The entry left after the "!" is empty and of the no-quote kind, which every name contains.
  auto path = BanRun(dir, "!\n");
  EXPECT_EQ(path->filters.banBuddyMode, 1);
  ASSERT_EQ(path->filters.banCount, 1);
  EXPECT_EQ(path->filters.banList[0], "");
  EXPECT_EQ(Banned("anyone", "else", *path), 0);
  // Both names matched the one entry, so it got two hits.
  EXPECT_EQ(path->filters.banHits[0], 2);
}

TEST(BanList, NoEntriesLetEverythingPassUncounted) {
  TempDir dir;
  // The open failure leaves no entries, so every line is kept and nothing is counted.
  ParseRun path;
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::readBanListFrom((dir / "banlist.txt").string(), path.filters); }).text,
            "Can't open >>read<< your BAN file... <" + (dir / "banlist.txt").string() + ">\n");
  EXPECT_EQ(Banned("a", "b", path), 0);
  EXPECT_EQ(path.filters.bannedLines, 0);

  // A file of blank lines, CR LF or LF, reads as empty and stores no entry.
  WriteFile(dir / "banlist.txt", "\r\n\n");
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::readBanListFrom((dir / "banlist.txt").string(), path.filters); }).text,
            "BANlist: <" + (dir / "banlist.txt").string() +
                "> appears to be empty... No filtering performed!\n");
  EXPECT_EQ(path.filters.banCount, 0);
}

TEST(BanList, ReadMessages) {
  TempDir dir;
  const std::string file = (dir / "banlist.txt").string();
  // A "!" on any line, not only the first, switches on buddy mode; the longest line is counted as
  // written with its "!" and quotes: 9 characters.
  WriteFile(file, "abc\n!\"longer\"\n");
  ParseRun path;
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::readBanListFrom(file, path.filters); }).text,
            "BANlist: Buddy List Mode ... ONLY folks IN banlist.txt will be ranked!\n"
            "BANlist: No. of Lines: 2  Max Ban Line Length: 9\n");
}

}  // namespace
