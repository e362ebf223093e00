// Recognising UTF-8 names, cutting them at a whole character, and taking
// Latin-1 names to UTF-8.
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
  std::string name;
  bool utf8;      // well-formed UTF-8
  bool utf8Name;  // ... and not plain ASCII
};

TEST(Utf8, RecognisesWellFormedNamesOnly) {
  const NameCase cases[] = {
      {"", true, false},
      {"Plain Bob", true, false},
      {"J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e", true, true},   // Jürgen Größe: 2-byte
      {"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA", true, true},  // Игрок: 2-byte Cyrillic
      {"Bl\xC3\xA5haj\xE2\x84\xA2", true, true},                 // Blåhaj™: 3-byte
      {"\xE2\x82\xAC" "5", true, true},                          // €5
      {"GG \xF0\x9F\x98\x80", true, true},                       // 4-byte emoji
      {"\xF4\x8F\xBF\xBF", true, true},                          // U+10FFFF, the last
      // Latin-1 names: the same letters as single bytes.
      {"J\xFCrgen Gr\xF6\xDF" "e", false, false},
      {"N\xB0 1", false, false},
      {"\xE9t\xE9", false, false},  // lead byte followed by ASCII
      // Broken or forbidden sequences.
      {"\xC3", false, false},                 // cut after the lead byte
      {"\xE2\x84", false, false},             // 3-byte sequence cut short
      {"\x80" "abc", false, false},           // stray continuation byte
      {"\xC0\xAF", false, false},             // overlong '/'
      {"\xE0\x80\xAF", false, false},         // overlong, 3 bytes
      {"\xF0\x80\x80\xAF", false, false},     // overlong, 4 bytes
      {"\xED\xA0\x80", false, false},         // surrogate U+D800
      {"\xF4\x90\x80\x80", false, false},     // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", false, false}, // 5-byte form
      {"\xFF", false, false},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(vor::IsUtf8(c.name), c.utf8) << c.name;
    EXPECT_EQ(vor::IsUtf8Name(c.name), c.utf8Name) << c.name;
  }
}

struct CutCase {
  std::string name;
  std::size_t length;  // after a cut to 31
};

TEST(Utf8, CutAt31NeverSplitsAUtf8Character) {
  const std::string a29(29, 'a');
  const std::string a30(30, 'a');
  const CutCase cases[] = {
      {a30 + "x", 31},                              // 31 bytes: untouched
      {a30 + "xy", 31},                             // ASCII: plain cut
      {a29 + "\xC3\xBC" "x", 31},                   // ü ends exactly at 31
      {a30 + "\xC3\xBC", 30},                       // ü would be split: back to 30
      {a29 + "\xE2\x84\xA2", 29},                   // ™ split after 2 of 3 bytes
      {a30 + "\xE2\x84\xA2", 30},                   // ™ split after 1 of 3 bytes
      {std::string(28, 'a') + "\xF0\x9F\x98\x80", 28},  // emoji split after 3 of 4
      {std::string(32, '\xD0'), 31},                // not UTF-8: Latin-1 cut as always
      {a30 + "\xFC\xFC", 31},                       // Latin-1 ü at the end: kept
      {a30 + "\xC3\xBC\xFF", 31},                   // broken UTF-8 is Latin-1: plain cut
  };
  for (const CutCase& c : cases) {
    EXPECT_EQ(vor::Utf8CutLength(c.name, 31), c.length) << c.name;
  }
  // Cyrillic, two bytes each: 15 whole letters fit, the 16th is split.
  std::string cyrillic;
  for (int i = 0; i < 16; ++i) cyrillic += "\xD0\x98";
  EXPECT_EQ(vor::Utf8CutLength(cyrillic, 31), 30u);
}

TEST(Utf8, CharactersOfUtf8AndLatin1Names) {
  const auto characters = [](const std::string& text) {
    std::vector<char32_t> out;
    vor::ForEachCharacter(text, [&](char32_t c) { out.push_back(c); });
    return out;
  };
  EXPECT_EQ(characters("J\xC3\xBC\xE2\x84\xA2\xF0\x9F\x98\x80"),
            (std::vector<char32_t>{U'J', 0xFC, 0x2122, 0x1F600}));
  EXPECT_EQ(characters("J\xFC\x80"), (std::vector<char32_t>{U'J', 0xFC, 0x80}));

  // UTF-8 stays as it is; Latin-1 becomes UTF-8 byte by byte.
  EXPECT_EQ(vor::ToUtf8("Bl\xC3\xA5haj\xE2\x84\xA2"), "Bl\xC3\xA5haj\xE2\x84\xA2");
  EXPECT_EQ(vor::ToUtf8("J\xFCrgen \xB0\xFF"), "J\xC3\xBCrgen \xC2\xB0\xC3\xBF");
  EXPECT_EQ(vor::ToUtf8("plain"), "plain");
  // 0x80..0x9F as a browser shows them on an ISO-8859-1 page: the euro sign,
  // the trade mark, and a byte Windows-1252 leaves free.
  EXPECT_EQ(vor::ToUtf8("\x80 \x99\xE9 \x81"), "\xE2\x82\xAC \xE2\x84\xA2\xC3\xA9 \xC2\x81");
}

}  // namespace
