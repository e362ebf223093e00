// The shapes of kill and suicide lines whose weapon text is counted when no
// pattern knows it, and the report line after a log file.
#include "preparser/unknown_weapons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

using vorprep::killWeaponText;
using vorprep::UnknownWeapons;

TEST(UnknownWeapons, WeaponTextOfKillAndSuicideShapes) {
  const struct {
    std::string_view line;
    std::optional<std::string_view> weapon;
  } cases[] = {
      {"L 08/05/2013 - 20:55:16: \"A<10><BOT><TERRORIST>\" killed \"B<11><BOT><CT>\" with \"shield\"",
       "shield"},
      {"L 08/05/2013 - 20:55:16: \"A<1><BOT><CT>\" committed suicide with \"tank\" (world)", "tank"},
      {"L 08/05/2013 - 20:55:16: \"A<1><BOT><CT>\" committed suicide with \"world\"", "world"},
      // A victim named with the word "with": the weapon is the last quoted part.
      {"\"A<1><><>\" killed \"with \"x\"<2><><>\" with \"m79\"", "m79"},
      // A line cut after the opening quote: the rest of the line.
      {"\"A<1><><>\" killed \"B<2><><>\" with \"m7", "m7"},
      {"\"A<1><><>\" killed \"B<2><><>\" with \"\"", ""},
      // Not the shape: no quote after "killed", "with" before "killed",
      // attacks, team scores and old unquoted forms.
      {"\"A<1><><>\" killed self with \"grenade\"", std::nullopt},
      {"\"A<1><><>\" killed by world with \"door\"", std::nullopt},
      {"with \"x\" \"A<1><><>\" killed \"B<2><><>\"", std::nullopt},
      {"\"A<1><><CT>\" attacked \"B<2><><TERRORIST>\" with \"galil\" (damage \"27\")", std::nullopt},
      {"Team \"CT\" scored \"7\" with \"6\" players", std::nullopt},
      {"\"A<1>\" killed \"B<2>\" with tank", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(killWeaponText(c.line), c.weapon) << c.line;
}

TEST(UnknownWeapons, ReportByFallingCountThenByteOrder) {
  UnknownWeapons unknown;
  EXPECT_EQ(unknown.reportLine(), "");
  EXPECT_FALSE(unknown.note("L 08/05/2013 - 20:50:36: World triggered \"Round_Start\""));
  EXPECT_TRUE(unknown.empty());
  for (std::string_view weapon : {"m79", "shield", "tank", "shield", "shield", "door"}) {
    const std::string line = "\"A<1><><>\" killed \"B<2><><>\" with \"" + std::string(weapon) + "\"";
    EXPECT_TRUE(unknown.note(line));
  }
  EXPECT_TRUE(unknown.note("\"A<1><><>\" committed suicide with \"door\" (world)"));
  // shield 3, door 2, then m79 and tank once each.
  EXPECT_EQ(unknown.reportLine(), "    Unknown weapons: shield (3), door (2), m79 (1), tank (1)\n");
  unknown.clear();
  EXPECT_EQ(unknown.reportLine(), "");
}

}  // namespace
