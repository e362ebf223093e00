// The Tribes family's line handling: mission changes, the client table built
// from connect lines, and kill lines resolved through it.
//
// The client table lives here rather than in the run record's fixed player
// slots and has no size limit: every client that ever connected in the run
// keeps its entry, so no kill line is lost to a full table.
#include "preparser/tribes_parser.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/player_lists.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

constexpr std::int32_t kTribesMode = vor::kModeTribes;
constexpr std::int32_t kSuicideRow = 100;           // rows from here on are suicides
constexpr std::int32_t kLastReportedKiller = 7999;  // higher killer ids are not players

const vor::Vocabulary& tribes() { return vor::vocabulary(kTribesMode); }

// The damage-type numbers of the pattern table, read once from their text.
const std::array<std::int32_t, kMaxPatterns>& damageNumbers() {
  static const std::array<std::int32_t, kMaxPatterns> numbers = [] {
    std::array<std::int32_t, kMaxPatterns> n{};
    n.fill(-1);
    const vor::Texts list = tribes().list;
    for (std::size_t i = 0; i < list.size() && i < n.size(); ++i)
      std::from_chars(list[i].data(), list[i].data() + list[i].size(), n[i]);
    return n;
  }();
  return numbers;
}

// The frag row of damage type `c` (first match among the frag numbers), or
// -1.
std::int32_t fragRow(std::int32_t c) {
  for (std::int32_t i = 0; i < tribes().fragPatterns; ++i)
    if (damageNumbers()[i] == c) return i;
  return -1;
}

// The suicide row of damage type `c` (100 + first match among the suicide
// numbers), or -1.
std::int32_t suicideRow(std::int32_t c) {
  const std::int32_t first = tribes().fragPatterns;
  for (std::int32_t j = 0; j < tribes().suicidePatterns; ++j)
    if (damageNumbers()[first + j] == c) return kSuicideRow + j;
  return -1;
}

void printIgnoring(const std::string& line, const ParseRun& path) {
  Print("                Ignoring line %ld: >%s<\n", static_cast<long>(path.logLineNo),
        line.c_str());
}

void printUnknownId(int which, std::int32_t id, const std::string& line, const ParseRun& path) {
  Print("Tribes-Warning: The %s id number %ld corresponds with no known name!\n",
        which == 1 ? "1st" : "2nd", static_cast<long>(id));
  printIgnoring(line, path);
}

std::string& cleanName(std::string& name) {
  vor::HTMLfilter(name);
  vor::stripspaces(name);
  return name;
}

// "Changing to mission <name>" (one character after the name) or
// "Cmission: <name>": a new map run.
void missionChange(const std::string& line, std::string_view marker, bool dropLast,
                   ParseRun& path) {
  ++path.mapCount;
  std::string name = line.substr(marker.size());
  if (dropLast && !name.empty()) name.pop_back();
  if (name.empty()) name = "Unknown";
  if (name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  path.mapName = std::move(name);
}

bool contains(const std::string& line, std::string_view text) {
  return line.find(text) != std::string::npos;
}

}  // namespace

// "CONNECT: <id> "<name>" IP...": the client gets its name; only the first
// word of a name with blanks is read.
void TribesFamily::connect(const std::string& line) {
  long id = 0;
  std::string word(line.size() + 1, '\0');
  if (std::sscanf(line.c_str(), "CONNECT: %ld \"%s\" IP", &id, word.data()) < 2) return;
  word.resize(word.find('\0'));
  if (!word.empty() && word.back() == '"') word.pop_back();
  if (word.empty()) return;
  clientNames_[static_cast<std::int32_t>(id)] = std::move(word);
}

// "GAME: kill <a> <b> <c>": a frag of a on b, or a suicide of b when a is 0
// or equals b, with damage type c.
FragLine* TribesFamily::kill(const std::string& line, ParseRun& path) {
  long a = 0;
  long b = 0;
  long c = -2;
  std::sscanf(line.c_str(), "GAME: kill %ld %ld %ld", &a, &b, &c);
  killerId_ = static_cast<std::int32_t>(a);
  victimId_ = static_cast<std::int32_t>(b);
  const std::int32_t damage = static_cast<std::int32_t>(c);
  const bool frag = a != 0 && a != b;
  const std::int32_t row = frag ? fragRow(damage) : suicideRow(damage);
  if (row >= 0 && damage != -1 && damage != -2) return t_doMetaLine(line, row, path);
  if (row < 0 && damage >= 0) {
    Print("Tribes-Warning: Frag/Suicide not recognized!\n");
    printIgnoring(line, path);
  }
  return nullptr;
}

const std::string* TribesFamily::t_clientName(std::int32_t id) const {
  const auto found = clientNames_.find(id);
  return found == clientNames_.end() ? nullptr : &found->second;
}

void TribesFamily::prepareFile(ParseRun& path) {
  if (path.logFileNo <= 1) clientNames_.clear();
}

bool TribesFamily::prepareLine(std::string& line, ParseRun&) {
  blankTabsAndCutLineEnd(line);
  return true;
}

FragLine* TribesFamily::t_doMetaLine(const std::string& line, std::int32_t row, ParseRun& path) {
  const vor::Vocabulary& vocabulary = tribes();
  FragLine& out = newFragLine();
  if (row >= kSuicideRow) {
    const std::int32_t suicide = vocabulary.suiscorr[row - kSuicideRow];
    const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);
    const std::string* known = t_clientName(victimId_);
    if (known == nullptr) {
      printUnknownId(2, victimId_, line, path);
      return nullptr;
    }
    std::string name = *known;
    if (namesInAliasList(cleanName(name), path.filters) == 0) return nullptr;
    out.suicideOf(name, suicideText);
    return &out;
  }

  const std::string* killerKnown = t_clientName(killerId_);
  const std::string* victimKnown = t_clientName(victimId_);
  if (killerKnown == nullptr) {
    if (killerId_ <= kLastReportedKiller) printUnknownId(1, killerId_, line, path);
    return nullptr;
  }
  if (victimKnown == nullptr) {
    printUnknownId(2, victimId_, line, path);
    return nullptr;
  }
  std::string killer = *killerKnown;
  std::string victim = *victimKnown;
  if (cleanName(killer).empty() || cleanName(victim).empty()) return nullptr;
  const std::int32_t weapon = vocabulary.weapcorr[row];
  const std::string weaponText = vocabularyText(weapon, vocabulary.weap, path.weaponSeen, path);
  if (namesInAliasList(victim, path.filters) == 0 || namesInAliasList(killer, path.filters) == 0) return nullptr;
  out.meta[vor::kColVictim] = victim;
  out.meta[vor::kColKiller] = killer;
  out.meta[vor::kColFragWeapon] = weaponText;
  out.banTest(vor::kColVictim, vor::kColKiller);
  return &out;
}

FragLine* TribesFamily::ripLogline(std::string& line, ParseRun& path) {
  const vor::Texts markers = tribes().misc;
  if (contains(line, markers[0])) {
    missionChange(line, markers[0], /*dropLast=*/true, path);
  } else if (contains(line, markers[1])) {
    missionChange(line, markers[1], /*dropLast=*/false, path);
  } else if (contains(line, markers[2])) {
    connect(line);
  } else if (contains(line, markers[3])) {
    return kill(line, path);
  }
  return nullptr;
}

}  // namespace vorprep
