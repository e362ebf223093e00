// Checks of the files of a written site for the site fuzz target: a page
// must read as HTML without guessing, a data file as JSON.
#pragma once

#include <string>
#include <string_view>

namespace vorfuzz {

// "" when `page` reads as HTML: every "<" opens a comment, a declaration, a
// start tag or an end tag; attribute values are quoted or plain words;
// script and style hold no end tag but their own; the elements that our
// tables open (table, tr, td, a, span, b, em) close in the right order.
// Otherwise what is wrong and where.
std::string CheckHtml(std::string_view page);

// "" when `text` is one JSON value (RFC 8259, UTF-8) and nothing but blanks
// around it; otherwise what is wrong and where.
std::string CheckJson(std::string_view text);

}  // namespace vorfuzz
