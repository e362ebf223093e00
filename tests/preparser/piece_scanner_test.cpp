// The one-pass piece scanner must say exactly what searching the line for
// each piece says, and its quick gate may turn a line away only when the line
// holds no pattern's prefix.
#include "preparser/piece_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorprep {
namespace {

struct Pattern {
  const char* prefix;
  const char* suffix;
  const char* quoted;
};

bool holds(const std::string& line, const std::string& piece) {
  return line.find(piece) != std::string::npos;
}

void load(ParseRun& path, const std::vector<Pattern>& patterns) {
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    path.obitPrefix[i] = patterns[i].prefix;
    path.obitSuffix[i] = patterns[i].suffix;
    path.obitSuffixQuoted[i] = patterns[i].quoted;
  }
}

const std::vector<std::string> kLines = {
    "L 08/05/2013 - 21:00:15: \"Stacy<6><BOT><CT>\" killed \"Marylin<5><BOT><TERRORIST>\" with \"m4a1\"",
    "L 08/05/2013 - 21:00:15: \"Stacy<6><BOT><CT>\" killed \"Al<5><BOT><TERRORIST>\" with m4a1",
    "L 08/05/2013 - 20:59:05: \"Will<13><BOT><CT>\" committed suicide with \"grenade\"",
    "L 08/05/2013 - 20:59:05: \"Will<13><BOT><CT>\" committed suicide with \"world\"",
    "L 08/05/2013 - 20:59:05: \"Will<13><BOT><CT>\" killed self with headshot",
    "with \"m4a1\" killed ",  // suffix before prefix
    "L 08/05/2013 - 20:58:32: \"Blah<8><STEAM_0:0:674><CT>\" disconnected",
    "killed",
    "",
};

TEST(PieceScanner, AgreesWithSearchingEachPiece) {
  const std::vector<Pattern> patterns = {
      {"killed ", " with m4a1", " with \"m4a1\""},
      {"killed ", " with awp", " with \"awp\""},
      {"killed self with headshot", "", ""},
      {"committed suicide with \"grenade\"", "", ""},
      {"committed suicide with \"worldspawn\" (world)", "", ""},
  };
  ParseRun path;
  load(path, patterns);
  PieceScanner scanner;
  scanner.build(path, static_cast<std::int32_t>(patterns.size()), true);
  for (const std::string& line : kLines) {
    scanner.scan(line);
    bool anyPrefix = false;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      const auto n = static_cast<std::int32_t>(i);
      const std::string prefix = patterns[i].prefix;
      const std::string suffix = patterns[i].suffix;
      const std::string quoted = patterns[i].quoted;
      EXPECT_EQ(scanner.prefixFound(n), holds(line, prefix)) << line << " / " << i;
      EXPECT_EQ(scanner.suffixFound(n), holds(line, suffix)) << line << " / " << i;
      EXPECT_EQ(scanner.quotedSuffixFound(n), !quoted.empty() && holds(line, quoted))
          << line << " / " << i;
      EXPECT_EQ(scanner.matches(n), holds(line, prefix) && holds(line, suffix)) << line << " / " << i;
      anyPrefix = anyPrefix || holds(line, prefix);
    }
    // The gate never turns away a line that holds a prefix.
    if (anyPrefix) {
      EXPECT_TRUE(scanner.mayMatch(line)) << line;
    }
  }
  // Lines with neither "killed " nor the start of "committed ..." are turned away.
  EXPECT_FALSE(scanner.mayMatch(kLines[6]));
  EXPECT_FALSE(scanner.mayMatch("killed"));
  EXPECT_FALSE(scanner.mayMatch(""));
}

TEST(PieceScanner, NoGateWhenAPrefixIsEmpty) {
  ParseRun path;
  load(path, {{"killed ", " by MOD_ROCKET", ""}, {"", " was squished", ""}});
  PieceScanner scanner;
  scanner.build(path, 2);
  EXPECT_TRUE(scanner.mayMatch("Bob was squished"));
  scanner.scan("Bob was squished");
  EXPECT_TRUE(scanner.matches(1));
  EXPECT_FALSE(scanner.matches(0));
  EXPECT_FALSE(scanner.quotedSuffixFound(0));  // built without quoted suffixes
}

}  // namespace
}  // namespace vorprep
