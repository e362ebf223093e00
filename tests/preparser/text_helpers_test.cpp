// The in-place text routines of names and log lines: trimming, quotes,
// brackets, tags, line ends, colour codes and HTML brackets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_capture.h"
#include "common/text.h"
#include "preparser/text_cleanup.h"

namespace {

using std::string;

// One input text and the text expected after the in-place edit.
struct Case {
  string in;
  string out;
};

// Runs `edit` on every case and compares the result.
template <class Edit>
void ExpectEdits(const std::vector<Case>& cases, Edit edit) {
  // Each case edits its own copy, so the cases are independent; a failure message names the input.
  for (const Case& c : cases) {
    string text = c.in;
    edit(text);
    EXPECT_EQ(text, c.out) << "input: " << c.in;
  }
}

// cutoff31 leaves a 31-character name alone and prints nothing. A 32-character name is cut to 31
// and the warning is printed.
TEST(TextHelpers, Cutoff31WarnsOnlyFrom32Characters) {
  string name31(31, 'a');
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::cutoff31(name31); }).text, "");
  EXPECT_EQ(name31.size(), 31u);

  string name32 = string(31, 'b') + "c";
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::cutoff31(name32); }).text,
            "Warning: Trimmed name to \"" + string(31, 'b') + "\",  had 31<32 chars\n");
  EXPECT_EQ(name32, string(31, 'b'));
}

// 30 letters plus the two-byte UTF-8 ü make 32 bytes, and a cut at 31 would fall inside the ü, so
// the whole character goes and 30 bytes remain. The warning text is the same as for a plain cut.
TEST(TextHelpers, Cutoff31KeepsWholeUtf8Characters) {
  // 30 letters and an u-umlaut: the cut at 31 would split the umlaut.
  string utf8 = string(30, 'a') + "\xC3\xBC";
  EXPECT_EQ(vorprep_test::CaptureRun([&] { vorprep::cutoff31(utf8); }).text,
            "Warning: Trimmed name to \"" + string(30, 'a') + "\",  had 31<32 chars\n");
  EXPECT_EQ(utf8, string(30, 'a'));

  // The same letter in Latin-1 is one byte and is cut as always.
  string latin1 = string(30, 'a') + "\xFC\xFC";
  vorprep_test::CaptureRun([&] { vorprep::cutoff31(latin1); });
  EXPECT_EQ(latin1, string(30, 'a') + "\xFC");
}

// Only one "(...)" group is removed, and only at the very start, through its first ')'. The blank
// after it stays, and an unclosed '(' leaves the text as it is.
TEST(TextHelpers, RemovePreBracket) {
  ExpectEdits({{"(1)Bob", "Bob"},
               {"(1) Bob", " Bob"},
               {"Bob(1)", "Bob(1)"},
               {"(no close", "(no close"},
               {"(a)(b)c", "(b)c"},
               {"()", ""},
               {"", ""}},
              [](string& t) { vorprep::removepreBracket(t); });
}

// The n-th quoted part replaces the whole text. In x""y"z" the first pair encloses nothing, so
// part 2 is z. An n of 0 or below leaves the text unchanged.
TEST(TextHelpers, RipStringInQuotesTakesNthQuotedPart) {
  ExpectEdits({{"\"A<1>\" killed \"B<2>\" with \"gun\"", "A<1>"}},
              [](string& t) { vor::ripStringinQuotes(t, 1); });
  ExpectEdits({{"\"A<1>\" killed \"B<2>\" with \"gun\"", "B<2>"}, {"x\"\"y\"z\"", "z"}},
              [](string& t) { vor::ripStringinQuotes(t, 2); });
  ExpectEdits({{"\"A\" \"B\"", "\"A\" \"B\""}}, [](string& t) { vor::ripStringinQuotes(t, 0); });
  ExpectEdits({{"\"A\" \"B\"", "\"A\" \"B\""}}, [](string& t) { vor::ripStringinQuotes(t, -1); });
}

// Part n needs at least 2n quotes. When there are fewer, both the count found and the count needed
// are printed, and the text is left untouched.
TEST(TextHelpers, RipStringInQuotesReportsTooFewQuotes) {
  vortest::ConsoleCapture console;
  string text = "only \"one quote";
  vor::ripStringinQuotes(text, 1);
  EXPECT_EQ(console.take(),
            "Error: ripStringinQuotes - found 1 \"'s, should be at least 2!\n"
            "Error: >>>only \"one quote<<<\n");
  EXPECT_EQ(text, "only \"one quote");

  string three = "\"a\" \"b";
  vor::ripStringinQuotes(three, 2);
  EXPECT_EQ(console.take(),
            "Error: ripStringinQuotes - found 3 \"'s, should be at least 4!\n"
            "Error: >>>\"a\" \"b<<<\n");
  EXPECT_EQ(three, "\"a\" \"b");
}

// postfixCut removes the last n "<...>" groups counting from the end, which is why "A<b" keeps its
// inner '<'. With n = 1 only the final group goes; with n = 0 nothing changes.
TEST(TextHelpers, PostfixCut) {
  ExpectEdits({{"Bob<12><345><Red>", "Bob"},
               {"A<b<1><2><3>", "A<b"},
               {"Bob<1><2>", "Bob"},  // fewer than 3: before the first '<'
               {"Bob", "Bob"},
               {"<1><2><3>", ""}},
              [](string& t) { vorprep::postfixCut(t, 3); });
  ExpectEdits({{"Bob<12><345><Red>", "Bob<12><345>"}}, [](string& t) { vorprep::postfixCut(t, 1); });
  ExpectEdits({{"Bob<12>", "Bob<12>"}}, [](string& t) { vorprep::postfixCut(t, 0); });
}

// The pointer overload moves non-zero bytes forward within the given length.
TEST(TextHelpers, RipOutTheZeroBytesKeepsTheRestOfTheBuffer) {
  char buffer[] = {'a', 0, 'b', 0, 0, 'c', 'X', 'Y'};
  vorprep::RipOutTheZeroBytes(buffer, 6);  // only the first six bytes take part
  // a, b, c move forward; bytes 3..5 keep what they held (0, 0, 'c').
  EXPECT_EQ(string(buffer, 8), string("abc") + string("\0\0c", 3) + "XY");

  // The string overload also shortens the string, so this two-byte-per-character text becomes
  // "Bob\n".
  string wide("B\0o\0b\0\n\0", 8);
  vorprep::RipOutTheZeroBytes(wide);
  EXPECT_EQ(wide, "Bob\n");
}

// UPPER changes only ASCII a to z, leaving bytes such as \xE9 and \xFF as they are. HTMLfilter
// turns each '<' into '[' and each '>' into ']'.
TEST(TextHelpers, UpperAndHtmlFilter) {
  ExpectEdits({{"abz AZ 09 \xE9\xFF", "ABZ AZ 09 \xE9\xFF"}, {"", ""}},
              [](string& t) { vor::UPPER(t); });
  ExpectEdits({{"<Bob> <<x>>", "[Bob] [[x]]"}}, [](string& t) { vor::HTMLfilter(t); });
}

// An escape byte is removed together with the byte after it, so a second escape is eaten as that
// byte, and a trailing lone escape also goes. For carets, ^0 and ^7 are removed, ^8 is kept, a
// doubled caret keeps one, and a caret at the end stays.
TEST(TextHelpers, ColourCodes) {
  ExpectEdits({{"\x1b" "1Bob\x1b" "2", "Bob"}, {"Bob\x1b", "Bob"}, {"\x1b\x1bX", "X"}},
              [](string& t) { vorprep::removeq3ColorNames(t); });
  ExpectEdits({{"^7Name^", "Name^"},
               {"^^1x", "^x"},
               {"^8a^0b", "^8ab"},
               {"^", "^"}},
              [](string& t) { vorprep::removeq3aColorNames(t); });
}

// Each case is a single byte, so only that byte's mapping is checked, and the text must keep its
// length of one.
TEST(TextHelpers, QuakeWorldCharacterSet) {
  struct Byte {
    unsigned char in;
    char out;
  };
  const Byte bytes[] = {
      {0x90, '['}, {0x91, ']'}, {0xE1, 'a'}, {0x12, '0'}, {0x1B, '9'}, {0xFF, ' '},
      {0x7F, ' '}, {0x01, ' '}, {0x0F, ' '}, {0x1C, '.'}, {0x1D, '<'}, {0x1F, '>'},
      {0x80, '<'}, {0x81, '='}, {0x82, '>'}, {0x83, ' '},  // 131 -> 3 -> blank
      {0x9C, '.'},                                         // 156 -> 28 -> '.'
      {0x92, '0'},                                         // 146 -> 18 -> '0'
      {0xA0, ' '},                                         // 160 -> 32, final
      {'B', 'B'}, {'~', '~'},
  };
  for (const Byte& b : bytes) {
    string text(1, static_cast<char>(b.in));
    vorprep::removeq1ColorNames(text);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0], b.out) << "byte " << int(b.in);
  }
}

// Quotes go around whatever follows the last blank. A text with no blank is unchanged, and a
// trailing blank gets an empty pair. Removal works only when the text ends in a quoted word; one
// quote or none leaves the text as it is.
TEST(TextHelpers, QuotesAroundTheLastWord) {
  ExpectEdits({{"killed @ with crowbar", "killed @ with \"crowbar\""},
               {"crowbar", "crowbar"},
               {"ends with ", "ends with \"\""}},
              [](string& t) { vorprep::addQuotesToLastWord(t); });
  ExpectEdits({{"\"Bob\" killed \"Al\" with \"crowbar\"", "\"Bob\" killed \"Al\" with crowbar"},
               {"one \"quote", "one \"quote"},
               {"none", "none"}},
              [](string& t) { vorprep::removeQuotesFromLastWord(t); });
}

// stripQuotes removes quote runs at both ends, down to an empty text if nothing else is there, but
// keeps inner quotes. stripspaces trims blanks only, not tabs. The string_view overloads return
// the trimmed text instead of editing it.
TEST(TextHelpers, StripQuotesAndSpaces) {
  ExpectEdits({{"\"\"Bob\"", "Bob"}, {"\"\"\"", ""}, {"B\"o\"b", "B\"o\"b"}},
              [](string& t) { vorprep::stripQuotes(t); });
  ExpectEdits({{"  Bob  ", "Bob"}, {"     ", ""}, {"\tBob \t", "\tBob \t"}, {"a b", "a b"}},
              [](string& t) { vor::stripspaces(t); });
  EXPECT_EQ(vor::stripspaces(std::string_view("  x y ")), "x y");
  EXPECT_EQ(vor::stripspaces(std::string_view("   ")), "");
  EXPECT_EQ(vorprep::stripQuotes(std::string_view("\"q\"")), "q");
}

// The line end, \r\n or \n, goes first. With "zz", "abcXY" loses two more bytes. "X\n" is too
// short for the tail and is returned whole, newline included.
TEST(TextHelpers, RipStringFromEndOfLine) {
  ExpectEdits({{"abc\r\n", "abc"}, {"abc\n", "abc"}, {"abc", "abc"}, {"", ""}, {"\n", ""}},
              [](string& t) { vorprep::ripStringfromEOL(t, ""); });
  // The tail's length counts, not its characters.
  ExpectEdits({{"abcXY\r\n", "abc"}, {"abcXY", "abc"}, {"X\n", "X\n"}, {"XY\n", ""}},
              [](string& t) { vorprep::ripStringfromEOL(t, "zz"); });
}

}  // namespace
