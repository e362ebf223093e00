// findText must give what std::string::find gives, whatever the text's
// leading blanks and quotes and wherever the search starts.
#include <gtest/gtest.h>

#include <string>

#include "preparser/text_search.h"

namespace {

TEST(TextSearch, AgreesWithFind) {
  const std::string lines[] = {
      "L 08/05/2013 - 20:50:50: \"Fuzzy Logic<7><BOT><TERRORIST>\" killed \"Chris_Rock<1><BOT><CT>\" with \"deagle\"",
      "  \"\"  \" \"x\"",
      "aaaaab",
      "",
  };
  const std::string texts[] = {
      " killed ",  " with \"deagle\"", "\"deagle\"", "\"", " ",   "  ",    "\" \"", "\"\"",
      "deagle\"x", "aab",              "b",          "ab", "",    "aaaaab", "aaaaabc",
  };
  for (const std::string& line : lines) {
    for (const std::string& text : texts) {
      for (std::size_t from = 0; from <= line.size() + 1; ++from) {
        EXPECT_EQ(vorprep::findText(line, text, from), line.find(text, from))
            << "line <" << line << "> text <" << text << "> from " << from;
      }
    }
  }
}

}  // namespace
