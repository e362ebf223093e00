// findText must give what std::string::find gives, and findLastText what
// std::string::rfind gives, whatever the text's leading blanks and quotes
// and wherever the search starts.
#include <gtest/gtest.h>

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

} // namespace
