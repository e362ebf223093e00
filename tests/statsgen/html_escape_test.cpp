// Escaping of player-supplied texts before they reach a page.
#include "statsgen/site/html_escape.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/test_support.h"

namespace {

struct EscapeCase {
  std::string in;
  std::string out;
};

TEST(HtmlEscape, ReplacesTheFiveMarkupCharactersOnly) {
  const EscapeCase cases[] = {
      {"", ""},
      {"Plain Name", "Plain Name"},
      {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
      {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
      {"&amp;", "&amp;amp;"},                 // an entity in a name is text, not markup
      {"N\xB0 1 \xE9t\xE9", "N\xB0 1 \xE9t\xE9"},  // Latin-1 bytes pass unchanged
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vortally::HtmlEscape(c.in), c.out) << c.in;
  }
}

TEST(HtmlEscape, StreamWriterMatchesTheStringForm) {
  vortest::TempDir dir;
  const auto file = dir / "out.txt";
  std::FILE* out = std::fopen(file.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  vortally::WriteHtmlEscaped(out, "a<b>&c'd\"");
  vortally::WriteHtmlEscaped(out, "|tail");
  std::fclose(out);
  EXPECT_EQ(vortest::ReadFile(file), "a&lt;b&gt;&amp;c&#39;d&quot;|tail");
}

}  // namespace
