// The player search data: the keys of the word beginnings of a name and the
// shards a set of keys makes, worked out by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "statsgen/site/search_index.h"

namespace {

using Keys = std::vector<std::string>;

TEST(SearchWordKeys, EveryWordBeginningKeyedByFourCharacters) {
  struct Case {
    std::string name;
    Keys expected;
  };
  for (const Case& c : std::vector<Case>{
           {"Stacy_Keech", {"stac", "keec"}},
           {"[CLAN]Bob", {"_cla", "clan", "bob_"}},  // the name's start is a beginning too
           {"Zo\xc3\xab M\xc3\xa9nard", {"zo__", "m_na"}},  // one '_' per letter beyond ASCII
           {"\xd0\x98\xd0\xb3\xd1\x80\xd0\xbe\xd0\xba", {"____"}},
           {"a a a", {"a_a_", "a___"}},  // the same key once
           {"12", {"12__"}},
           {"x--y", {"x__y", "y___"}},
           {"", {}},
       }) {
    EXPECT_EQ(vortally::SearchWordKeys(c.name), c.expected) << c.name;
  }
}

TEST(SearchShards, FullKeysAreSplitByTheirNextCharacter) {
  // "a" holds 0, 1, 2 and 4, more than 2: split into "aa" and "ab"; "b"
  // holds 3 and 4 and stays whole. Player 4 is in two shards.
  const std::vector<Keys> keys = {{"aaaa"}, {"abaa"}, {"abba"}, {"baaa"}, {"aaaa", "baaa"}};
  const std::map<std::string, std::vector<std::size_t>> expected = {
      {"aa", {0, 4}}, {"ab", {1, 2}}, {"b", {3, 4}}};
  EXPECT_EQ(vortally::SearchShards(keys, 2), expected);
}

TEST(SearchShards, KeysStopAtFourCharacters) {
  const std::vector<Keys> keys = {{"zzzz"}, {"zzzz"}, {"zzzz"}};
  const std::map<std::string, std::vector<std::size_t>> expected = {{"zzzz", {0, 1, 2}}};
  EXPECT_EQ(vortally::SearchShards(keys, 1), expected);
}

TEST(SearchShards, OneKeyPerFirstCharacterWhileTheyAreSmall) {
  const std::vector<Keys> keys = {{"abcd"}, {"bcde", "x___"}, {"____"}};
  const std::map<std::string, std::vector<std::size_t>> expected = {
      {"_", {2}}, {"a", {0}}, {"b", {1}}, {"x", {1}}};
  EXPECT_EQ(vortally::SearchShards(keys), expected);
}

}  // namespace
