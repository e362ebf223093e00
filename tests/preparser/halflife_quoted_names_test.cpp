// Half-Life names that hold double quotes: the name is read up to the
// "<uid><id><team>" tail, so such a player keeps his frags, suicides and
// events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "preparser/halflife_names.h"
#include "tests/preparser/halflife_harness.h"

namespace {

using hltest::Columns;
using hltest::HalfLifeHarness;
using vorprep::hl_quoteCount;
using vorprep::hl_quotedPart;

TEST(HalfLifeQuotedNames, PartsReachToTheTagTail) {
  struct Case {
    const char* line;
    int n;
    const char* part;
  };
  const Case cases[] = {
      {R"("The "Boss"<12><STEAM_0:1:2><CT>" killed "Bob<13><BOT><TERRORIST>" with "ak47")", 1,
       R"(The "Boss"<12><STEAM_0:1:2><CT>)"},
      {R"("The "Boss"<12><STEAM_0:1:2><CT>" killed "Bob<13><BOT><TERRORIST>" with "ak47")", 2,
       "Bob<13><BOT><TERRORIST>"},
      {R"("The "Boss"<12><STEAM_0:1:2><CT>" killed "Bob<13><BOT><TERRORIST>" with "ak47")", 3, "ak47"},
      {R"("Bob<13><BOT><TERRORIST>" killed "A "B" C<-1><><CT>" with "m4a1")", 2, R"(A "B" C<-1><><CT>)"},
      {R"("""<4><STEAM_0:0:9><CT>" committed suicide with "world")", 1, R"(""<4><STEAM_0:0:9><CT>)"},
      // A closing quote followed by a blank ends the part, as before.
      {R"("Bob<1><S><CT>" triggered "Planted" against "Al<2><S><TERRORIST>")", 2, "Planted"},
      {R"("Bob<1><S><CT>" say "hi "you" there")", 2, "hi "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(hl_quotedPart(c.line, c.n, 3), c.part);
  }
  EXPECT_EQ(hl_quoteCount(R"("The "Boss"<12><STEAM_0:1:2><CT>" killed "Bob<13><BOT><TERRORIST>" with "ak47")", 3), 6);
  EXPECT_EQ(hl_quoteCount(R"("Bob<1><S><CT>" say "hi "you" there")", 3), 6);
}

// Each line with the quoted name gives the meta line of the same line with a
// plain name, but for the name itself; nothing is printed.
TEST(HalfLifeQuotedNames, PlayersWithQuotesKeepTheirLines) {
  const std::string prefix = "L 08/05/2013 - 20:51:00: ";
  const std::vector<std::string> lines = {
      R"("#<12><STEAM_0:1:2><CT>" killed "Bob<13><STEAM_0:1:3><TERRORIST>" with "ak47")",
      R"("Bob<13><STEAM_0:1:3><TERRORIST>" killed "#<12><STEAM_0:1:2><CT>" with "deagle")",
      R"("#<12><STEAM_0:1:2><CT>" committed suicide with "world")",
  };
  for (const int mode : {8, 47}) {
    for (const std::string& form : {std::string(R"(The "Boss")"), std::string(R"("Boss")"),
                                    std::string(R"(Mr "X" <y> Z)")}) {
      SCOPED_TRACE(std::to_string(mode) + ": " + form);
      HalfLifeHarness quoted(mode);
      HalfLifeHarness plain(mode);
      std::string printed;
      for (const std::string& line : lines) {
        std::string withQuotes = line;
        withQuotes.replace(withQuotes.find('#'), 1, form);
        std::string withPlain = line;
        withPlain.replace(withPlain.find('#'), 1, "Plain");
        printed += vorprep_test::CaptureRun([&] { EXPECT_EQ(quoted.feed(prefix + withQuotes + "\n"), 1); }).text;
        EXPECT_EQ(plain.feed(prefix + withPlain + "\n"), 1);
      }
      EXPECT_EQ(printed, "");
      const std::vector<std::string> got = quoted.metaLines();
      const std::vector<std::string> want = plain.metaLines();
      ASSERT_EQ(got.size(), 3u);
      ASSERT_EQ(want.size(), 3u);
      std::string cleaned = form;  // '<' and '>' become '[' and ']' in names
      for (char& ch : cleaned) ch = ch == '<' ? '[' : ch == '>' ? ']' : ch;
      for (std::size_t i = 0; i < got.size(); ++i) {
        std::vector<std::string> expect = Columns(want[i]);
        for (std::string& field : expect)
          if (field == "Plain") field = cleaned;
        EXPECT_EQ(Columns(got[i]), expect) << got[i];
      }
    }
  }
}

}  // namespace
