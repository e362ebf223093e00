// Template copying and key lines: what reaches the page, what reaches the
// console, and the key word list itself.
#include "statsgen/site/templates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "statsgen/site/colour_classes.h"
#include "statsgen/run_abort.h"
#include "support/test_support.h"
#include "console_capture.h"

namespace vortally {
namespace {

using vortest::ReadFile;
using vortest::TempDir;
using vortest::WriteFile;

// A run record with two players and the page links of a default run.
class TemplateTest : public ::testing::Test {
 protected:
  // Page link p is named after its own index, so each Link key's expected anchor shows which page
  // slot it reads.
  TemplateTest() {
    for (int p = 0; p < kPageCount; ++p) {
      paths.pages[static_cast<std::size_t>(p)].pageLink = "Vortally" + std::to_string(p) + ".html";
    }
    // Rank positions are stored zero-based: rankPos 2 prints as place 3, and 11 as place 12.
    AddPlayer("Alpha", 2, 12.5);
    AddPlayer("Bravo", 11, -3.25);
    // Two ranked players, which RankedCount and RankedMinusOne report as 2 and 1.
    gInfo.rankedCount = 2;
    gInfo.serverName = "Frag & Chill";
    gInfo.email = "op@example.org";
    // Neither player reaches a use count of 30, so the weapon lists stay empty.
    gInfo.topWeaponMinUse = 30;
    gInfo.topWeaponCount = 10;
  }

  // The unique_ptr vector owns the records, and players holds raw pointers into it in the form the
  // writers take. Clearing players leaves the records alive.
  void AddPlayer(const std::string& name, std::int32_t rankPos, double score) {
    records.push_back(std::make_unique<PlInfo>());
    records.back()->name = name;
    records.back()->rankPos = rankPos;
    records.back()->rankScore = score;
    players.push_back(records.back().get());
  }

  // Expands `templateText` and returns the page; the console output goes to
  // `console`.
  std::string Expand(const std::string& templateText) {
    // Every call reuses the same two file names, so each expansion overwrites the previous
    // template and page.
    const auto templ = dir / "templ.html";
    const auto pageFile = dir / "page.html";
    WriteFile(templ, templateText);
    std::FILE* out = std::fopen(pageFile.c_str(), "wb");
    EXPECT_NE(out, nullptr);
    // The capture starts just before the call and is taken before fclose, so console holds only
    // what this expansion printed.
    vortest::ConsoleCapture capture;
    ReadHeaderInsertData(templ.string(), out, paths, gInfo, page, players);
    console = capture.take();
    std::fclose(out);
    // The page is read back only after fclose, so buffered output has reached the file.
    return ReadFile(pageFile);
  }

  TempDir dir;
  HtmlPaths paths;
  StatsInfo gInfo;
  PageContext page;
  std::vector<std::unique_ptr<PlInfo>> records;
  std::vector<PlInfo*> players;
  // Console text of the most recent Expand call.
  std::string console;
};

TEST_F(TemplateTest, TextWithoutKeyLinesIsCopiedByteForByte) {
  // Each line either lacks part of the marker or has it away from the line start, so none may
  // count as a key line. Bytes above 127 and a CRLF ending must pass through unchanged.
  const std::string text =
      "<html>\r\n"
      "<!-- an ordinary comment -->\n"
      "<!--\n"                   // only part of the marker
      "<!-#ServerName -->\n"     // a near miss
      " <!--#ServerName -->\n" +  // the marker not at the line start
      std::string(700, 'x') + "<!--#ServerName -->\n" +  // nor inside a long line
      "N\xB0 \xE9t\xE9\n"        // Latin-1 bytes
      "\n"
      "last line without end";
  // The last line has no line end, and the copy adds none.
  EXPECT_EQ(Expand(text), text);
  EXPECT_EQ(console, "");
}

// A panel section whose key lines write nothing, or only that the game has
// no such data, is left out with its heading; one with figures and one
// without key lines stay.
TEST_F(TemplateTest, PanelSectionsWithoutDataAreLeftOut) {
  gInfo.gameMode = 0;  // no dates: the per-hour lists are not available
  // The Empty and Notice sections vanish from the opening tag to the closing one, heading
  // included. In the Value section the value joins the closing tag, because ServerName writes no
  // line end.
  EXPECT_EQ(Expand("<p>top</p>\n"
                   "<section class=\"panel\">\n<h2>Empty</h2>\n<!--#Spare48 -->\n</section>\n"
                   "<section class=\"panel\">\n<h2>Notice</h2>\n<!--#TableTopPerHour -->\n</section>\n"
                   "<section class=\"panel\">\n<h2>Value</h2>\n<!--#ServerName -->\n</section>\n"
                   "<section class=\"panel\">\n<h2>Static</h2>\n</section>\n"
                   "<p>end</p>\n"),
            "<p>top</p>\n"
            "<section class=\"panel\">\n<h2>Value</h2>\nFrag & Chill</section>\n"
            "<section class=\"panel\">\n<h2>Static</h2>\n</section>\n"
            "<p>end</p>\n");
}

// Neither player used a weapon 30 times: no list to jump to, said in one line.
TEST_F(TemplateTest, WeaponLinkSentenceWithoutListsSaysSo) {
  // The key line becomes one sentence, and the line after it is joined on.
  EXPECT_EQ(Expand("with it.\n<!--#WeaponLinkSentence -->\n</p>\n"),
            "with it.\nNo player has used a weapon that often yet.</p>\n");
}

TEST_F(TemplateTest, KeyLineIsReplacedAndTrailingTextIgnored) {
  // Everything after the key word on its line is dropped, and RankedCount writes the count
  // followed by a line end.
  EXPECT_EQ(Expand("a\n<!--#RankedCount and anything else -->\nb\n"), "a\n2\nb\n");
  EXPECT_EQ(Expand("<!--#RankedCount"), "2\n");  // no line end after the word
  // A CRLF after the key line is not carried over: the value ends with a plain line end.
  EXPECT_EQ(Expand("<!--#RankedMinusOne -->\r\n"), "1\n");
}

TEST_F(TemplateTest, InlineKeysJoinTheFollowingLine) {
  // Alpha is place 3 with score 12.50, two decimals, written back to back with nothing between.
  page.curPlayer = 0;
  EXPECT_EQ(Expand("<td>\n<!--#PlayerPlace -->\n<!--#PlayerScore -->\n</td>\n"),
            "<td>\n312.50</td>\n");
  page.curPlayer = 1;
  // Bravo's place 12 and negative score run together, and the closing tag joins the last value.
  EXPECT_EQ(Expand("<td>\n<!--#PlayerPlace -->\n<!--#PlayerScore -->\n</td>\n"),
            "<td>\n12-3.25</td>\n");
  // The ampersand in the server name is written unchanged.
  EXPECT_EQ(Expand("<b>\n<!--#ServerName -->\n</b>\n"), "<b>\nFrag & Chill</b>\n");
}

TEST_F(TemplateTest, ValuesAndLinks) {
  // Game mode 0 is used for the GameName check at the end.
  gInfo.gameMode = 0;
  gInfo.ranked = 90;
  gInfo.uniquePlayers = 7;
  gInfo.matrix = 24;
  gInfo.minMapTime = 60;
  gInfo.incidentBarrier = -4;
  gInfo.mapsShown = 50;
  gInfo.cssFile = "vortally.css";
  gInfo.bodyAttributes = "class=dark";
  gInfo.tableAttributes = "bgcolor=#000000";
  gInfo.currentDateTime = "Sunday, October 21st  18:08  2001";
  struct Case {
    const char* key;
    std::string out;
  };
  // Some keys end their output with a line end; others (the setting values, the contact link, the
  // attributes, the version) write bare text. Comment and the Spare keys write nothing at all.
  const Case cases[] = {
      {"Comment whatever", ""},
      {"RankedSetting", "90\n"},
      {"UniquePlayers", "7\n"},
      {"RankedPlayers", "2\n"},
      {"GeneratedAt", "Sunday, October 21st  18:08  2001\n"},
      {"MatrixSetting", "24\n"},
      {"LinkEvents", "<a href=Vortally7.html>\n"},
      {"LinkSuicides", "<a href=Vortally6.html>\n"},
      {"LinkMaps", "<a href=Vortally4.html>\n"},
      {"LinkRanking", "<a href=Vortally1.html>\n"},
      {"LinkRoles", "<a href=Vortally8.html>\n"},
      {"LinkWeapons", "<a href=Vortally2.html>\n"},
      {"LinkBuddies", "<a href=Vortally9.html>\n"},
      {"LinkMatrix", "<a href=Vortally10.html>\n"},
      {"LinkPlayers", "<a href=Vortally11.html>\n"},
      {"LinkTopLists", "<a href=Vortally5.html>\n"},
      {"LinkLadder", "<a href=Vortally12.html>\n"},
      {"TopWeaponMinUse", "30"},
      {"TopWeaponCount", "10"},
      {"ContactEmail", "<a href=\"mailto:op@example.org\">op@example.org</a>"},
      {"BodyAttributes", "class=dark"},
      {"TableAttributes", "bgcolor=#000000"},
      {"Version", "v5.21  21.10.01 18:08"},
      {"MinMapTime", "60"},
      {"IncidentBarrier", "-4"},
      {"CssFile", "vortally.css"},
      {"MapsShown", "50"},
      {"Spare48", ""},
      {"Spare66", ""},
  };
  for (const auto& c : cases) {
    // Each key stands alone on its line, and no case may print anything to the console.
    EXPECT_EQ(Expand(std::string("<!--#") + c.key + " -->\n"), c.out) << c.key;
    EXPECT_EQ(console, "") << c.key;
  }
  // GameName writes the catalogue entry for the run's game mode, with no line end.
  EXPECT_EQ(Expand("<!--#GameName -->\n"), vor::game[0]);
}

TEST_F(TemplateTest, CurrentPlayerKeys) {
  page.curPlayer = 0;  // place 3: a top-ten colour
  // PlayerSpanOpen picks cINVintensity by rankPos, index 2 for place 3. It writes no line end, so
  // the name joins it.
  EXPECT_EQ(Expand("<!--#PlayerSpanOpen -->\n<!--#PlayerName -->\n</span>\n"),
            std::string("<span class=") + cINVintensity[2] + ">Alpha\n</span>\n");
  page.curPlayer = 1;  // place 12: no colour
  EXPECT_EQ(Expand("<!--#PlayerSpanOpen -->\nx</span>\n"), "<span>x</span>\n");
  // rankPos 9 is place 10, the last place with a colour class.
  players[1]->rankPos = 9;  // place 10: the last colour
  EXPECT_EQ(Expand("<!--#PlayerSpanOpen -->\n"), std::string("<span class=") + cINVintensity[9] + ">");
}

TEST_F(TemplateTest, PlayerNameIsEscaped) {
  // All five special characters become entities, the apostrophe as a numeric reference.
  players[0]->name = "<script>alert('x')</script> & \"co\"";
  page.curPlayer = 0;
  EXPECT_EQ(Expand("<h1>\n<!--#PlayerName -->\n</h1>\n"),
            "<h1>\n&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;co&quot;\n</h1>\n");
}

TEST_F(TemplateTest, CurrentPlayerKeysWithoutPlayersWriteNothing) {
  // With the list emptied, curPlayer 0 points at no record.
  players.clear();
  page.curPlayer = 0;
  // None of the four keys writes anything, not even a line end.
  EXPECT_EQ(Expand("<!--#PlayerName\n<!--#PlayerSpanOpen\n<!--#PlayerPlace\n<!--#PlayerScore\n"), "");
}

TEST_F(TemplateTest, UnknownKeyWordIsReportedAndDropped) {
  // Only the unknown key line is dropped; the lines around it are kept.
  EXPECT_EQ(Expand("a\n<!--#NoSuchKey -->\nb\n"), "a\nb\n");
  // The key word is printed with its line end, then the message's own.
  EXPECT_EQ(console, "Err: HTML KeyWord Unrecognised in: NoSuchKey -->\n\n");
  // Key words are case-sensitive.
  EXPECT_EQ(Expand("<!--#rankedcount\n"), "");
  EXPECT_EQ(console, "Err: HTML KeyWord Unrecognised in: rankedcount\n\n");
  // No blanks are skipped after the marker.
  EXPECT_EQ(Expand("<!--# RankedCount\n"), "");
  EXPECT_EQ(console, "Err: HTML KeyWord Unrecognised in:  RankedCount\n\n");
}

TEST_F(TemplateTest, KeysWithoutFunctionAreReported) {
  // These words are recognised as key words, yet at expansion time each one is reported and writes
  // nothing.
  const char* const words[] = {"TableWeaponFrags", "TableGlobalSuicides", "TableWeaponDeaths",
                               "TablePlayerNames", "TablePlayerNetto"};
  for (const char* word : words) {
    EXPECT_EQ(Expand(std::string("<!--#") + word + " -->\n"), "") << word;
    // The message must match exactly, including the two blanks on either side of the word.
    EXPECT_EQ(console, std::string("Err-KeyLineWord:  ") + word + "  has no funtion attached!\n");
  }
}

TEST_F(TemplateTest, RankingKeysWriteNothingWithoutRankedPlayers) {
  // With no ranked players, the matrix and summary keys return before writing anything and print
  // nothing.
  gInfo.rankedCount = 0;
  for (const char* word : {"MatrixRanking", "MatrixDifference", "MatrixIntensityRanking",
                           "MatrixIntensityDifference", "TableRankingSummary"}) {
    EXPECT_EQ(Expand(std::string("<!--#") + word + "\n"), "") << word;
    EXPECT_EQ(console, "") << word;
  }
  // RankedMinusOne still subtracts one, giving -1.
  EXPECT_EQ(Expand("<!--#RankedMinusOne\n"), "-1\n");
}

// These five words sit at fixed positions, the same ones reported above as having no function.
TEST(KeyWordList, FixedWordsKeepTheirPlaces) {
  EXPECT_STREQ(keylist[7], "TableWeaponFrags");
  EXPECT_STREQ(keylist[8], "TableGlobalSuicides");
  EXPECT_STREQ(keylist[11], "TableWeaponDeaths");
  EXPECT_STREQ(keylist[15], "TablePlayerNames");
  EXPECT_STREQ(keylist[16], "TablePlayerNetto");
}

TEST(KeyWordList, EveryWordIsReachable) {
  for (int i = 0; i < kKeyCount; ++i) {
    ASSERT_NE(keylist[i], nullptr);
    EXPECT_NE(keylist[i][0], '\0') << i;
    // FindKeyWord returns the first entry the text starts with, so an earlier word that is a
    // prefix of a later one would hide it. This pairwise check rules that out.
    for (int j = i + 1; j < kKeyCount; ++j) {
      EXPECT_FALSE(std::string_view(keylist[j]).starts_with(keylist[i]))
          << keylist[i] << " hides " << keylist[j];
    }
    // Text after the word, here " -->\n", does not change the match.
    EXPECT_EQ(FindKeyWord(std::string(keylist[i]) + " -->\n"), i) << keylist[i];
  }
}

TEST(KeyWordList, EarlierEntryThatIsAPrefixWins) {
  // A caller-given list in which "Rank" comes before the longer words it prefixes.
  const char* const words[] = {"Rank", "Ranked", "Top", "Ranking"};
  // The text "Ranked" matches "Rank" first, giving index 0 rather than 1.
  EXPECT_EQ(FindKeyWord("Ranked -->\n", words), 0);
  EXPECT_EQ(FindKeyWord("Ranking", words), 0);
  EXPECT_EQ(FindKeyWord("TopX", words), 2);
  // Text shorter than every entry matches none, giving -1.
  EXPECT_EQ(FindKeyWord("Ran", words), -1);
}

TEST(WeaponSentence, OneAndSeveralWeapons) {
  struct Case {
    std::vector<std::string_view> names;
    bool links;
    std::string out;
  };
  // Names are joined with ", " and the last one is preceded by "and ", even when it is alone.
  // Links point at the anchor "Top" plus the name. An empty list writes nothing, not even the
  // period.
  const Case cases[] = {
      {{"Rocket"}, false, "and <span class=blue>Rocket</span>."},
      {{"Rocket"}, true, "and <a href=\"#TopRocket\">Rocket</a>."},
      {{"Axe", "Shotgun", "Rocket"},
       false,
       "<span class=blue>Axe</span>, <span class=blue>Shotgun</span>, "
       "and <span class=blue>Rocket</span>."},
      {{"Axe", "Rocket"},
       true,
       "<a href=\"#TopAxe\">Axe</a>, and <a href=\"#TopRocket\">Rocket</a>."},
      {{}, false, ""},
  };
  TempDir dir;
  for (const auto& c : cases) {
    const auto file = dir / "s.html";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    // Each case reopens the file with "wb", so it holds only that case's sentence.
    WriteWeaponSentence(out, c.names, c.links);
    std::fclose(out);
    EXPECT_EQ(ReadFile(file), c.out);
  }
}

TEST_F(TemplateTest, MissingTemplateEndsTheRun) {
  const std::string missing = (dir / "noSuchHead.html").string();
  vortest::ConsoleCapture capture;
  int status = 0;
  try {
    ReadHeaderInsertData(missing, stdout, paths, gInfo, page, players);
  } catch (const RunAbort& abort) {
    // RunAbort carries the exit status; if nothing is thrown, status stays 0 and the final check
    // fails.
    status = abort.status;
  }
  EXPECT_EQ(capture.take(),
            "Can't >>open<< read your subHeader file...\n  <" + missing + ">\n");
  EXPECT_EQ(status, 1);
}

TEST_F(TemplateTest, UnreadableTemplateEndsTheRun) {
  // A directory opens for reading but fails on the first read.
  vortest::ConsoleCapture capture;
  int status = 0;
  try {
    // The temporary directory itself is passed as the template path.
    ReadHeaderInsertData(dir.str(), stdout, paths, gInfo, page, players);
  } catch (const RunAbort& abort) {
    status = abort.status;
  }
  // A failed read gives a different message from a failed open, with the same status 1.
  EXPECT_EQ(capture.take(), "Error during subHead read...\n\n");
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace vortally
