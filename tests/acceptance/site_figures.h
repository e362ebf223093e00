// Reads figures back from the pages that Vortally wrote: the totals of the
// overview page and each player's overview table. The tables have a fixed
// HTML form, so a figure is the number in the cell just before its label.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "acceptance/expected_meta.h"

namespace acceptance {

// A line placed into the player page template ahead of its PlayerName key
// line, so that each player page names its player in a comment.
inline const std::string kPlayerNameMarker = "<!--acceptance-player-name";

// The number in the last "class=bg>" cell before `label`, with the label
// searched between `from` and `to`; nothing when the label or the number is
// missing.
inline std::optional<long> NumberBefore(const std::string& page, const std::string& label,
                                        std::size_t from = 0,
                                        std::size_t to = std::string::npos) {
  const auto at = page.find(label, from);
  if (at == std::string::npos || at >= to) return std::nullopt;
  auto cell = page.rfind("class=bg>", at);
  if (cell == std::string::npos || cell < from) return std::nullopt;
  cell += 9;
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (const char* filler : {"&nbsp;", "<span class=blue>", "<b>", " "}) {
      if (page.compare(cell, std::string(filler).size(), filler) == 0) {
        cell += std::string(filler).size();
        skipped = true;
      }
    }
  }
  if (cell >= page.size() || page[cell] < '0' || page[cell] > '9') return std::nullopt;
  return std::strtol(page.c_str() + cell, nullptr, 10);
}

// Undoes the HTML escaping of a player name.
inline std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const auto semi = text.find(';', i);
    if (semi == std::string::npos) {
      out += text[i];
      continue;
    }
    const std::string entity = text.substr(i + 1, semi - i - 1);
    if (entity == "amp") out += '&';
    else if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "quot") out += '"';
    else if (!entity.empty() && entity[0] == '#') out += static_cast<char>(std::atoi(entity.c_str() + 1));
    else out += "&" + entity + ";";
    i = semi;
  }
  return out;
}

// The player's name from the marker comment of a player page.
inline std::optional<std::string> PlayerNameOf(const std::string& page) {
  auto at = page.find(kPlayerNameMarker + "\n");
  if (at == std::string::npos) return std::nullopt;
  at += kPlayerNameMarker.size() + 1;
  const auto end = page.find('\n', at);
  if (end == std::string::npos) return std::nullopt;
  return Unescape(page.substr(at, end - at));
}

// Frags, deaths, suicides (and events, when shown) of a player page's
// overview table; -1 for a figure the page does not show.
inline Figures PlayerFiguresOf(const std::string& page) {
  Figures f{-1, -1, -1, -1};
  const auto table = page.find("class=title>Overview<br>");
  if (table == std::string::npos) return f;
  const auto end = page.find("</td></tr>\n</table>", table);
  auto row = [&](const char* label) {
    return NumberBefore(page, std::string("class=text>&nbsp;") + label + "&nbsp;</td>", table, end)
        .value_or(-1);
  };
  f.frags = row("Frags");
  f.deaths = row("Deaths");
  f.suicides = row("Suicides");
  f.events = row("Events");
  return f;
}

}  // namespace acceptance
