// Header templates: a page is its template copied line by line, with every
// key line (a line that starts with the marker `keyline`) replaced by what its
// key word stands for: a table, a value of the run record, a link or a text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "statsgen/stats_info.h"
#include "statsgen/site/key_words.h"
#include "statsgen/site/tables.h"

namespace vortally {

// A panel section of a template (from a line that begins with
// `<section class="panel"` to the line that begins with `</section>`), held
// back while it is copied: it is written only when one of its key lines
// wrote figures, or when it has no key line at all.
struct PanelSection {
  bool open = false;
  bool keyLines = false;
  bool data = false;
  std::string text;
  void AddKeyOutput(const std::string& output);
  // Writes the section when it is to be kept, and starts a new one.
  void Flush(std::FILE* out);
};

// Copies the template `templatePath` to `out`, replacing each key line by its
// output. A panel section whose key lines all wrote nothing, or only that
// the game has no such data, is left out. Ends the run (RunAbort 1) when
// the template cannot be opened or read.
void ReadHeaderInsertData(const std::string& templatePath, std::FILE* out,
                          const HtmlPaths& paths, const StatsInfo& gInfo,
                          const PageContext& page, Players players);

// Writes the output of one key line (marker, key word, anything after it and
// the line end) to `out`.
void KeyLineInterpretation(std::string_view line, std::FILE* out, const HtmlPaths& paths,
                           const StatsInfo& gInfo, const PageContext& page, Players players);

}  // namespace vortally
