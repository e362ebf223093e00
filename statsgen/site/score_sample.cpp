// Building and writing the event score sample.
#include "statsgen/site/score_sample.h"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "common/display_tables.h"
#include "common/game_catalogue.h"
#include "statsgen/console.h"
#include "statsgen/input/score_file.h"

namespace vortally {

namespace {

constexpr std::string_view kIntroduction =
    "// Event scores of Vortally: the file named by ScoreFile= in the\n"
    "// configuration (\"./Vorscore.cfg\" by default). \"Vortally --init-site\"\n"
    "// wrote it with the built-in scores, so it changes nothing until edited.\n"
    "//\n"
    "// A block begins with the game's name in double quotes, as the first line\n"
    "// of its meta log has it. Each following line gives the score of the next\n"
    "// event, in the order below, as a number in double quotes; the text after\n"
    "// the closing quote only names the event. The line \"\" ends the block.\n"
    "// Lines left out at the end of a block keep their built-in scores; a block\n"
    "// with too many lines ends the run. Lines that begin with // are comments.\n";

// A name inside a comment: a double quote in it would not matter to the
// reader, but keep the sample free of them anyway.
std::string Plain(std::string_view name) {
  std::string text(name);
  for (char& c : text) {
    if (c == '"') c = '\'';
  }
  return text;
}

}  // namespace

std::string ScoreSampleText() {
  std::string text(kIntroduction);
  for (int m = 0; m < vor::kGameModes; ++m) {
    // The same test as the score file reader: only these modes read scores.
    if (vor::metadata[m][11] == 0 && vor::metadata[m][12] == 0) continue;
    const std::int32_t count = vor::evntNo()[static_cast<std::size_t>(m)];
    text += "\n// " + Plain(vor::game[m]) + " (" + std::string(vor::gameopt[m]) + "): " +
            std::to_string(count) + " events\n";
    // (appended piece by piece: GCC 12 at -O3 gives a false -Wrestrict
    // warning for a literal followed by a temporary string)
    text += '"';
    text += vor::game[m];
    text += "\"\n";
    for (std::int32_t i = 0; i < count && i < kMaxEvents; ++i) {
      std::string score(1, '"');
      score += std::to_string(evntSc[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)]);
      score += '"';
      text += score + std::string(score.size() < 6 ? 6 - score.size() : 1, ' ') + std::to_string(i) + " " +
              Plain(vor::evnt[static_cast<std::size_t>(m) * vor::kEvntSlots + static_cast<std::size_t>(i)]) + "\n";
    }
    text += "\"\"\n";
  }
  return text;
}

int WriteScoreSample(const std::string& file) {
  // "x": create the file only when it does not exist, in one step.
  std::FILE* out = std::fopen(file.c_str(), "wbx");
  if (out == nullptr) {
    if (errno == EEXIST) {
      Print("        Keeping... <%s>\n", file.c_str());
      return 0;
    }
    Print("Can't >>open<< write your event score file...\n  <%s>\n", file.c_str());
    return 1;
  }
  const std::string text = ScoreSampleText();
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (std::fclose(out) != 0 || !written) {
    Print("Error during event score file write...\n  <%s>\n", file.c_str());
    return 1;
  }
  Print("        Writing... <%s>\n", file.c_str());
  return 0;
}

}  // namespace vortally
