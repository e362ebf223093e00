// findText must give what std::string::find gives, and findLastText what
// std::string::rfind gives, whatever the text's leading blanks and quotes
// and wherever the search starts; countByte what std::count gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "preparser/text_search.h"

namespace {

const std::string kLines[] = {
    "L 08/05/2013 - 20:50:50: \"Fuzzy Logic<7><BOT><TERRORIST>\" killed "
    "\"Chris_Rock<1><BOT><CT>\" with \"deagle\"",
    "  \"\"  \" \"x\"",
    "aaaaab",
    "",
    " InitGame: a\n InitGame: b\n\"",
};
const std::string kTexts[] = {
    " killed ", " with \"deagle\"", "\"deagle\"", "\"", " ",  "  ", "\" \"",
    "\"\"",     "deagle\"x",        "aab",        "b",  "ab", "",   "aaaaab",
    "aaaaabc",  " InitGame:",
};

TEST(TextSearch, AgreesWithFind) {
  for (const std::string& line : kLines) {
    for (const std::string& text : kTexts) {
      for (std::size_t from = 0; from <= line.size() + 1; ++from) {
        EXPECT_EQ(vorprep::findText(line, text, from), line.find(text, from))
            << "line <" << line << "> text <" << text << "> from " << from;
      }
    }
  }
}

TEST(TextSearch, LastAgreesWithRfind) {
  for (const std::string& line : kLines) {
    for (const std::string& text : kTexts) {
      EXPECT_EQ(vorprep::findLastText(line, text), line.rfind(text))
          << "line <" << line << "> text <" << text << ">";
    }
  }
}

// Lengths around the 64-byte lanes and the 255 rounds after which the
// lane counters are emptied; a text of nothing but the byte fills every
// counter to its limit. Bytes above 127 are counted like any other.
TEST(TextSearch, CountByteAgreesWithCount) {
  const std::size_t round = 64 * 255;
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                                 round - 1, round, round + 1, 3 * round + 100}) {
    std::string mixed(size, 'a');
    for (std::size_t i = 0; i < size; i += 7) mixed[i] = '\n';
    for (std::size_t i = 3; i < size; i += 11) mixed[i] = '\xE9';
    for (const char byte : {'\n', '\xE9', 'a', '\0'})
      EXPECT_EQ(vorprep::countByte(mixed, byte), static_cast<std::size_t>(std::count(mixed.begin(), mixed.end(), byte)))
          << "size " << size << " byte " << int{byte};
    EXPECT_EQ(vorprep::countByte(std::string(size, '\n'), '\n'), size);
  }
}

} // namespace
