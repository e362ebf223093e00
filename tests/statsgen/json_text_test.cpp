// JSON string literals of player names: exact escapes, UTF-8 kept, Latin-1
// converted, and nothing that could end a script element.
#include "statsgen/site/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(JsonText, EscapesExactly) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", "\"\""},
      {"Bob", "\"Bob\""},
      {"</script><img src=x onerror=alert(1)>\"q'\\",
       "\"\\u003c/script\\u003e\\u003cimg src=x onerror=alert(1)\\u003e\\\"q'\\\\\""},
      {"Tom & Jerry", "\"Tom \\u0026 Jerry\""},
      {std::string("a\0b", 3), "\"a\\u0000b\""},
      {"\b\f\n\r\t\x01\x1F\x7F", "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7F\""},
      // UTF-8 stays, Latin-1 is converted.
      {"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA", "\"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\""},
      {"Bl\xC3\xA5haj\xE2\x84\xA2", "\"Bl\xC3\xA5haj\xE2\x84\xA2\""},
      {"Ren\xE9 \xB0", "\"Ren\xC3\xA9 \xC2\xB0\""},
      // Line and paragraph separators end a line in older script engines.
      {"a\xE2\x80\xA8" "b\xE2\x80\xA9", "\"a\\u2028b\\u2029\""},
      {"\xE2\x80\xA7", "\"\xE2\x80\xA7\""},  // the character before them stays
  };
  for (const auto& c : cases) {
    std::string out = "x";
    vortally::AppendJsonString(out, c.in);
    EXPECT_EQ(out, "x" + c.out) << c.in;
  }
}

}  // namespace
