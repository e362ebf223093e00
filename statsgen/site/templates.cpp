// Template copying and key-line expansion; the key words and their actions
// are the rows of key_words.cpp.
#include "statsgen/site/templates.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "statsgen/console.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/html_writer.h"

namespace vortally {

void KeyLineInterpretation(std::string_view line, std::FILE* out, const HtmlPaths& paths,
                           const StatsInfo& gInfo, const PageContext& page, Players players) {
  const std::string_view marker(keyline);
  const std::string keyWord(line.substr(std::min(marker.size(), line.size())));
  const int key = FindKeyWord(keyWord);
  if (key < 0) {
    Print("Err: HTML KeyWord Unrecognised in: %s\n", keyWord.c_str());
    return;
  }
  const KeyAction action = keyWordTable[static_cast<std::size_t>(key)].action;
  if (action != nullptr) action(KeyLineContext{out, paths, gInfo, page, players, CurrentPlayer(page, players)});
}

namespace {

constexpr std::string_view kPanelOpen = "<section class=\"panel\"";
constexpr std::string_view kPanelClose = "</section>";

// What one key line writes, as text.
std::string KeyLineOutput(std::string_view line, const HtmlPaths& paths, const StatsInfo& gInfo,
                          const PageContext& page, Players players) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* memory = open_memstream(&buffer, &size);
  if (memory == nullptr) {
    Print("Malloc-Err: page section\n");
    AbortRun(1);
  }
  KeyLineInterpretation(line, memory, paths, gInfo, page, players);
  std::fclose(memory);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

// True when a key line's output holds figures: not blank, and not only the
// notice that the game has no such data.
bool HoldsData(std::string_view output) {
  const std::size_t first = output.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  return !output.substr(first).starts_with("[Not available for ");
}

}  // namespace

void PanelSection::AddKeyOutput(const std::string& output) {
  text.append(output);
  keyLines = true;
  data = data || HoldsData(output);
}

void PanelSection::Flush(std::FILE* out) {
  if (open && (data || !keyLines)) std::fwrite(text.data(), 1, text.size(), out);
  *this = PanelSection();
}

void ReadHeaderInsertData(const std::string& templatePath, std::FILE* out,
                          const HtmlPaths& paths, const StatsInfo& gInfo,
                          const PageContext& page, Players players) {
  std::FILE* in = std::fopen(templatePath.c_str(), "rb");
  if (in == nullptr) {
    Print("Can't >>open<< read your subHeader file...\n  <%s>\n", templatePath.c_str());
    AbortRun(1);
  }
  // Templates are small: read the whole file, then walk it line by line, so
  // that a line of any length is one line.
  std::string text;
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0) text.append(chunk, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) {
    Print("Error during subHead read...\n\n");
    AbortRun(1);
  }

  const std::string_view all(text);
  const std::string_view marker(keyline);
  // A panel section of the template is held back until its end: when every
  // key line in it wrote nothing, or only that the game has no such data,
  // the section (its heading included) is left out.
  PanelSection section;
  std::size_t begin = 0;
  while (begin < all.size()) {
    std::size_t end = all.find('\n', begin);
    end = (end == std::string_view::npos) ? all.size() : end + 1;
    const std::string_view line = all.substr(begin, end - begin);
    if (!section.open && line.starts_with(kPanelOpen)) section.open = true;
    if (line.starts_with(marker)) {
      if (section.open) {
        section.AddKeyOutput(KeyLineOutput(line, paths, gInfo, page, players));
      } else {
        KeyLineInterpretation(line, out, paths, gInfo, page, players);
      }
    } else if (section.open) {
      section.text.append(line);
      if (line.starts_with(kPanelClose)) section.Flush(out);
    } else {
      std::fwrite(line.data(), 1, line.size(), out);
    }
    begin = end;
  }
  section.Flush(out);
}

}  // namespace vortally
