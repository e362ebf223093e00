// HTML and JSON checks of the site fuzz target.
#include "site_check.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <vector>

namespace vorfuzz {

namespace {

// Tag names take letters, digits, '-' and ':'; the unsigned char cast keeps bytes above 0x7F out
// of isalnum's undefined negative range.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ':'; }
// HTML's blank characters: space, tab, line feed, carriage return and form feed.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string At(std::size_t pos, const std::string& what) { return what + " at byte " + std::to_string(pos); }

// The elements whose nesting is checked: those the tables and templates open
// and always close.
bool Balanced(const std::string& name) {
  return name == "table" || name == "tr" || name == "td" || name == "a" || name == "span" || name == "b" ||
         name == "em";
}

}  // namespace

std::string CheckHtml(std::string_view page) {
  // Start tags of the tracked elements that still wait for their end, innermost last.
  std::vector<std::string> open;
  std::size_t pos = 0;
  const std::size_t n = page.size();
  while (pos < n) {
    if (page[pos] != '<') {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    if (page.substr(pos, 4) == "<!--") {
      // The search starts after "<!--", so "<!-->" does not close itself and needs a later "-->".
      const std::size_t end = page.find("-->", pos + 4);
      if (end == std::string_view::npos) return At(start, "unclosed comment");
      pos = end + 3;
      continue;
    }
    if (page.substr(pos, 2) == "<!") {
      // Any other "<!" form, such as a doctype, ends at its first '>'.
      const std::size_t end = page.find('>', pos);
      if (end == std::string_view::npos) return At(start, "unclosed declaration");
      pos = end + 1;
      continue;
    }
    const bool closing = pos + 1 < n && page[pos + 1] == '/';
    pos += closing ? 2 : 1;
    const std::size_t nameStart = pos;
    // After "<" or "</" a letter must follow, so "a < b" or "<3" fails here.
    if (pos >= n || std::isalpha(static_cast<unsigned char>(page[pos])) == 0) return At(start, "a raw < in text");
    while (pos < n && IsNameChar(page[pos])) ++pos;
    const std::string name = Lower(page.substr(nameStart, pos - nameStart));
    // Attributes.
    for (;;) {
      while (pos < n && IsBlank(page[pos])) ++pos;
      if (pos >= n) return At(start, "unclosed tag <" + name);
      if (page[pos] == '>') break;
      // "/>" ends the tag; pos is left on the '>' for the shared step after the loop.
      if (page[pos] == '/' && pos + 1 < n && page[pos + 1] == '>') {
        ++pos;
        break;
      }
      if (closing) return At(pos, "an attribute in the end tag of " + name);
      const std::size_t attr = pos;
      while (pos < n && !IsBlank(page[pos]) && page[pos] != '>' && page[pos] != '=' && page[pos] != '"' &&
             page[pos] != '\'' && page[pos] != '<' && page[pos] != '/') {
        ++pos;
      }
      // Nothing was consumed, so the byte is one an attribute name cannot start with, such as '='
      // in <a ="x"> or a '/' not followed by '>'.
      if (pos == attr) return At(pos, "a stray character in the tag <" + name);
      while (pos < n && IsBlank(page[pos])) ++pos;
      if (pos < n && page[pos] == '=') {
        ++pos;
        while (pos < n && IsBlank(page[pos])) ++pos;
        if (pos >= n) return At(start, "unclosed tag <" + name);
        if (page[pos] == '"' || page[pos] == '\'') {
          // A quoted value runs to the next quote of the same kind, so the other kind may appear
          // inside it.
          const std::size_t end = page.find(page[pos], pos + 1);
          if (end == std::string_view::npos) return At(pos, "an unclosed attribute value");
          pos = end + 1;
        } else {
          const std::size_t value = pos;
          while (pos < n && !IsBlank(page[pos]) && page[pos] != '>' && page[pos] != '"' && page[pos] != '\'' &&
                 page[pos] != '<' && page[pos] != '=' && page[pos] != '`') {
            ++pos;
          }
          // <a href=> fails here, as does an unquoted value beginning with a backtick.
          if (pos == value) return At(pos, "an empty or broken attribute value");
        }
        // A value must be followed by a blank, '>' or '/': <a href="x"title="y"> fails at the 't'.
        if (pos < n && !IsBlank(page[pos]) && page[pos] != '>' && page[pos] != '/') {
          return At(pos, "attributes run together in <" + name);
        }
      }
    }
    ++pos;  // the '>'
    if (!closing && (name == "script" || name == "style")) {
      // Raw text up to its own end tag.
      const std::string lowered = Lower(page.substr(pos));
      // Case-insensitive search for the element's own end tag; lowercasing keeps byte offsets, so
      // pos stops on that tag's '<' and the end tag is read as an ordinary tag on the next round.
      const std::size_t end = lowered.find("</" + name);
      if (end == std::string::npos) return At(start, "unclosed " + name);
      pos += end;
      continue;
    }
    // Only table, tr, td, a, span, b and em enter the stack; every other element passes unchecked.
    if (!Balanced(name)) continue;
    // A table's cells and rows may end without their end tags, as HTML
    // allows: a new cell ends the open one, a new row or the end of the row
    // its cell, the end of the table its row. Everything else closes in
    // order.
    auto endImplied = [&](std::initializer_list<const char*> implied) {
      // Pops as long as the innermost open element is one of implied, so a run of such elements
      // ends together.
      while (!open.empty() && std::find_if(implied.begin(), implied.end(), [&](const char* tag) {
                                return open.back() == tag;
                              }) != implied.end()) {
        open.pop_back();
      }
    };
    if (!closing) {
      if (name == "td") endImplied({"td"});
      // With table, tr, td open, <tr> pops td and tr, leaving table, and then opens the new row.
      if (name == "tr") endImplied({"td", "tr"});
      open.push_back(name);
      continue;
    }
    // An end tag of a text element that nothing opened is ignored by HTML
    // (the correlation titles end with such a "</b>" by their format).
    if (name != "table" && name != "tr" && name != "td" && std::find(open.begin(), open.end(), name) == open.end()) {
      continue;
    }
    if (name == "tr") endImplied({"td"});
    // With table, tr, td open, </table> pops td and tr and then matches table.
    if (name == "table") endImplied({"td", "tr"});
    if (open.empty() || open.back() != name) {
      // With table, tr, td, b open, </td> fails here as "</td> closes <b>", since no cell end is
      // implied.
      return At(start, "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
    }
    open.pop_back();
  }
  if (!open.empty()) return "<" + open.back() + "> is never closed";
  return "";
}

namespace {

// Recursive-descent reader: each method starts at pos_, advances it past what it accepts, and on
// failure records the first message in error_ and returns false.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  std::string Document() {
    Blanks();
    if (!Value(0)) return error_;
    Blanks();
    if (pos_ != text_.size()) return At(pos_, "text after the value");
    return "";
  }

 private:
  // Keeps only the first message, placed at the byte where reading stopped; returning false lets
  // callers write return Fail(...).
  bool Fail(const std::string& what) {
    if (error_.empty()) error_ = At(pos_, what);
    return false;
  }
  void Blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
                                   text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return Fail("a broken literal");
    pos_ += word.size();
    return true;
  }
  bool Digits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    // Fails only when not a single digit was read.
    return pos_ > start || Fail("digits expected");
  }
  bool Number() {
    // Value calls this only with pos_ on '-' or a digit, so this read is in range.
    if (text_[pos_] == '-') ++pos_;
    // A leading zero stands alone: for the text "01" this returns after the '0', and Document
    // reports "text after the value at byte 1".
    if (pos_ < text_.size() && text_[pos_] == '0') {
      ++pos_;
    } else if (!Digits()) {
      return false;
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      // A fraction and an exponent each need a digit: "1." and "1e+" fail with "digits expected".
      if (!Digits()) return false;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!Digits()) return false;
    }
    return true;
  }
  bool String() {
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return true;
      }
      if (c < 0x20) return Fail("a control character in a string");
      if (c == '\\') {
        // A backslash as the last byte leaves the loop and fails as an unclosed string.
        if (++pos_ >= text_.size()) break;
        const char e = text_[pos_];
        if (e == 'u') {
          for (int k = 1; k <= 4; ++k) {
            if (pos_ + k >= text_.size() || std::isxdigit(static_cast<unsigned char>(text_[pos_ + k])) == 0) {
              return Fail("a broken \\u escape");
            }
          }
          pos_ += 5;
        } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) {
          ++pos_;
        } else {
          return Fail("an unknown escape");
        }
        continue;
      }
      if (c < 0x80) {
        ++pos_;
        continue;
      }
      // UTF-8: a lead byte and its continuation bytes, shortest form only.
      int more = 0;
      std::uint32_t code = 0;
      // C0 and C1 could only start over-long two-byte forms, and bytes above F4 only code points
      // past 0x10FFFF, so both are refused, as are bare continuation bytes 80 to BF.
      if (c >= 0xC2 && c <= 0xDF) {
        more = 1;
        code = c & 0x1F;
      } else if (c >= 0xE0 && c <= 0xEF) {
        more = 2;
        code = c & 0x0F;
      } else if (c >= 0xF0 && c <= 0xF4) {
        more = 3;
        code = c & 0x07;
      } else {
        return Fail("a byte that is not UTF-8");
      }
      for (int k = 1; k <= more; ++k) {
        if (pos_ + k >= text_.size() || (static_cast<unsigned char>(text_[pos_ + k]) & 0xC0) != 0x80) {
          return Fail("a broken UTF-8 character");
        }
        // For E2 82 AC the code goes 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(text_[pos_ + k]) & 0x3F);
      }
      // E0 80 80 decodes to 0, below 0x800; ED A0 80 to the surrogate 0xD800; F4 90 80 80 to
      // 0x110000; each is refused.
      if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
          (code >= 0xD800 && code <= 0xDFFF)) {
        return Fail("an over-long or surrogate UTF-8 character");
      }
      pos_ += static_cast<std::size_t>(more) + 1;
    }
    return Fail("an unclosed string");
  }
  bool Value(int depth) {
    // The top value has depth 0, so 65 nested containers pass and the 66th fails.
    if (depth > 64) return Fail("nesting too deep");
    if (pos_ >= text_.size()) return Fail("a value expected");
    const char c = text_[pos_];
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++pos_;
      Blanks();
      // Only an empty container may close straight away; after a comma a value is required, so
      // "[1,]" fails with "a value expected".
      if (pos_ < text_.size() && text_[pos_] == close) {
        ++pos_;
        return true;
      }
      for (;;) {
        Blanks();
        if (c == '{') {
          if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("a key expected");
          if (!String()) return false;
          Blanks();
          if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("':' expected");
          ++pos_;
          Blanks();
        }
        if (!Value(depth + 1)) return false;
        Blanks();
        if (pos_ < text_.size() && text_[pos_] == ',') {
          ++pos_;
          continue;
        }
        if (pos_ < text_.size() && text_[pos_] == close) {
          ++pos_;
          return true;
        }
        return Fail("',' or the end of the list expected");
      }
    }
    if (c == '"') return String();
    if (c == 't') return Literal("true");
    if (c == 'f') return Literal("false");
    if (c == 'n') return Literal("null");
    if (c == '-' || (c >= '0' && c <= '9')) return Number();
    return Fail("a value expected");
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

std::string CheckJson(std::string_view text) { return JsonReader(text).Document(); }

}  // namespace vorfuzz
