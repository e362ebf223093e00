// Fuzz target of the alias and ban lists: the first input byte says which
// list the rest of the input is (even: alias list, odd: ban list); the list
// is read, then every line of the input and a few fixed names go through
// the alias list and the ban filter, alone and in pairs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "preparser/console.h"
#include "preparser/parse_run.h"
#include "preparser/player_lists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorfuzz::MuteStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  auto path = std::make_unique<vorprep::ParseRun>();
  vorprep::InitializePathVars(*path);
  const std::string file = vorfuzz::WriteScratch("fuzz-list.txt", data + 1, size - 1);

  std::vector<std::string> names = {"", "Player", "player", "A", std::string(40, 'x'), "\"q\""};
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  for (std::size_t begin = 0; begin < text.size() && names.size() < 70;) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    names.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  vorprep::DiscardingConsole console;
  const vorprep::ConsoleScope scope(console);
  try {
    if ((data[0] & 1) == 0) {
      vorprep::readAliasListFrom(file, path->filters);
    } else {
      vorprep::readBanListFrom(file, path->filters);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::string one = names[i];
      vorprep::namesInAliasList(one, path->filters);
      const std::string& other = names[(i + 1) % names.size()];
      // The filter must decide as the test does.
      vorprep::BanMatches matches;
      if (vorprep::passesBanList(one, "", path->filters) == vorprep::namesInBanList(one, "", path->filters, matches))
        __builtin_trap();
      if (vorprep::passesBanList(one, other, path->filters) ==
          vorprep::namesInBanList(one, other, path->filters, matches))
        __builtin_trap();
    }
  } catch (const vorprep::RunEnded&) {
  }
  return 0;
}
