// A stand-in parser family for the tests of the parse frame and of whole
// runs: "MAP name" starts a map, "victim killer" is a frag with weapon 0
// whose names pass the alias list and go to the frame's ban filter. Lines
// beginning with "#" are dropped by the line preparation.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/meta_line.h"
#include "preparser/parse_run.h"
#include "preparser/parser_family.h"
#include "preparser/player_lists.h"

namespace wordstest {

class WordsFamily : public vorprep::LogFamily {
 public:
  // Every frag gets `date` as its date column (empty: none).
  explicit WordsFamily(std::string date = "") : date_(std::move(date)) {}

  const char* name() const override { return "Words"; }

  bool prepareLine(std::string& line, vorprep::ParseRun&) override {
    rawLines.push_back(line);
    vorprep::blankTabsAndCutLineEnd(line);
    return !line.starts_with("#");
  }

  vorprep::FragLine* ripLogline(std::string& line, vorprep::ParseRun& path) override {
    preparedLines.push_back(line);
    if (line.starts_with("MAP ")) {
      ++path.mapCount;
      path.mapName = line.substr(4);
      return nullptr;
    }
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return nullptr;
    std::string victim = line.substr(0, blank), killer = line.substr(blank + 1);
    if (!vorprep::namesInAliasList(victim, path.filters) || !vorprep::namesInAliasList(killer, path.filters))
      return nullptr;
    vorprep::FragLine& out = newFragLine();
    out.meta[vor::kColDate] = date_;
    out.meta[vor::kColVictim] = victim;
    out.meta[vor::kColKiller] = killer;
    out.meta[vor::kColFragWeapon] = "0";
    out.banTest(vor::kColVictim, vor::kColKiller);
    return &out;
  }

  // Lines as the family received them, before and after preparation.
  std::vector<std::string> rawLines;
  std::vector<std::string> preparedLines;

 private:
  std::string date_;
};

}  // namespace wordstest
