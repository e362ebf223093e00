// Template copying and key-line expansion; the key words and their actions
// are the rows of key_words.cpp.
#include "statsgen/site/templates.h"

#include <algorithm>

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
  std::size_t begin = 0;
  while (begin < all.size()) {
    std::size_t end = all.find('\n', begin);
    end = (end == std::string_view::npos) ? all.size() : end + 1;
    const std::string_view line = all.substr(begin, end - begin);
    if (line.starts_with(marker)) {
      KeyLineInterpretation(line, out, paths, gInfo, page, players);
    } else {
      std::fwrite(line.data(), 1, line.size(), out);
    }
    begin = end;
  }
}

}  // namespace vortally
