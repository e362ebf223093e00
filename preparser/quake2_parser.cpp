// The Quake II family's line handling: the marker lines of each mode (round
// ends, level-change separators, level titles, map names), then the
// obituary patterns from index 0 up, the name cut-outs and the write step.
#include "preparser/quake2_parser.h"

#include <string.h>  // memmem

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/obituaries.h"
#include "preparser/piece_scanner.h"
#include "preparser/player_lists.h"
#include "preparser/text_cleanup.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

enum class MarkerAction {
  kRoundEnd,         // a new map run begins
  kSeparator,        // level-change separator: new map run, a title is wanted
  kTitleWhenWanted,  // level title, taken only right after a separator
  kTitle,            // level title, always taken
  kMapAfter,         // the text after the marker names the map
  kMapAfterFullStop, // the same, without the closing full stop
  kMissionStart,     // new map run, named by the text after the marker
};

struct Marker {
  std::string_view text;
  MarkerAction action;
};

using MarkerList = std::vector<Marker>;

// The marker lines of each mode, in the order they are tested.
const MarkerList& markersOf(std::int32_t gameMode) {
  static const std::array<MarkerList, vor::kGameModes> kMarkers = [] {
    std::array<MarkerList, vor::kGameModes> m;
    auto misc = [](int mode, std::size_t i) { return vor::vocabulary(mode).misc[i]; };
    constexpr auto kRound = MarkerAction::kRoundEnd;
    const MarkerList quake2 = {{misc(vor::kModeQuake2, 0), kRound},
                               {misc(vor::kModeQuake2, 1), kRound}};
    m[vor::kModeQuake2] = m[vor::kModeRocketArena2] = m[vor::kModeWeaponsOfDestruction] = quake2;
    m[vor::kModeQuake3Test] = {{misc(vor::kModeQuake3Test, 0), kRound}};
    m[vor::kModeDaikatana] = {{misc(vor::kModeDaikatana, 0), kRound},
                              {misc(vor::kModeDaikatana, 1), kRound}};
    m[vor::kModeQuakeTeamFortress] = {
        {misc(vor::kModeQuakeTeamFortress, 0), MarkerAction::kSeparator},
        {misc(vor::kModeQuakeTeamFortress, 1), MarkerAction::kTitleWhenWanted}};
    m[vor::kModeKingpin] = {{misc(vor::kModeKingpin, 0), kRound},
                            {misc(vor::kModeKingpin, 1), kRound},
                            {misc(vor::kModeKingpin, 2), MarkerAction::kMapAfter}};
    m[vor::kModeActionQuake2] = {
        {misc(vor::kModeActionQuake2, 0), kRound},
        {misc(vor::kModeActionQuake2, 1), kRound},
        {misc(vor::kModeActionQuake2Silly, 1), kRound},
        {misc(vor::kModeActionQuake2, 2), MarkerAction::kMapAfterFullStop},
        {misc(vor::kModeActionQuake2, 3), MarkerAction::kMapAfterFullStop}};
    m[vor::kModeActionQuake2Silly] = {
        {misc(vor::kModeActionQuake2Silly, 0), kRound},
        {misc(vor::kModeActionQuake2Silly, 1), kRound},
        {misc(vor::kModeActionQuake2Silly, 2), MarkerAction::kMapAfterFullStop},
        {misc(vor::kModeActionQuake2Silly, 3), MarkerAction::kMapAfterFullStop}};
    const MarkerList hexen2 = {{misc(vor::kModeHexen2, 0), MarkerAction::kSeparator},
                               {misc(vor::kModeHexen2, 1), MarkerAction::kTitle}};
    m[vor::kModeHexen2] = m[vor::kModeSin] = hexen2;
    m[vor::kModeWeaponsFactoryQuake2] = {
        {misc(vor::kModeWeaponsFactoryQuake2, 0), kRound},
        {misc(vor::kModeWeaponsFactoryQuake2, 1), kRound},
        {misc(vor::kModeWeaponsFactoryQuake2, 2), MarkerAction::kMapAfter}};
    m[vor::kModeTribes2] = {{misc(vor::kModeTribes2, 0), MarkerAction::kMissionStart}};
    return m;
  }();
  static const MarkerList kNone;
  return gameMode >= 0 && gameMode < vor::kGameModes ? kMarkers[gameMode] : kNone;
}

bool contains(const std::string& line, std::string_view text) {
  return memmem(line.data(), line.size(), text.data(), text.size()) != nullptr;
}

void setMapName(std::string name, ParseRun& path) {
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
  path.mapName = std::move(name);
}

// The text after a marker that stands at the start of the line, or
// "Unknown" when the line holds nothing more. In mode 21 the text after the
// marker is a tab-separated record; only its first field names the map (a
// tab in a meta field would break the meta line).
std::string textAfterMarker(const std::string& line, std::string_view marker, ParseRun& path) {
  if (line.size() <= marker.size()) return "Unknown";
  std::string text = line.substr(marker.size());
  if (path.gameMode == vor::kModeWeaponsFactoryQuake2)
    text.erase(std::min(text.find('\t'), text.size()));
  return text;
}

// The line without its first character (the title byte), or "Unknown".
std::string titleText(const std::string& line) {
  return line.size() > 1 ? line.substr(1) : std::string("Unknown");
}

// Acts on the first marker of the mode that the line contains; false when
// the line holds none.
bool handleMarker(const std::string& line, bool& titleWanted, ParseRun& path) {
  for (const Marker& marker : markersOf(path.gameMode)) {
    if (!contains(line, marker.text)) continue;
    switch (marker.action) {
      case MarkerAction::kRoundEnd:
        ++path.mapCount;
        break;
      case MarkerAction::kSeparator:
        ++path.mapCount;
        titleWanted = true;
        break;
      case MarkerAction::kTitleWhenWanted:
        if (titleWanted) {
          titleWanted = false;
          setMapName(titleText(line), path);
        }
        break;
      case MarkerAction::kTitle:
        setMapName(titleText(line), path);
        break;
      case MarkerAction::kMapAfter:
        setMapName(textAfterMarker(line, marker.text, path), path);
        break;
      case MarkerAction::kMapAfterFullStop:
        if (line.size() > marker.text.size()) {
          std::string name = line.substr(marker.text.size());
          if (name.size() > 1) name.pop_back();
          setMapName(std::move(name), path);
        } else {
          setMapName("Unknown", path);
        }
        break;
      case MarkerAction::kMissionStart:
        ++path.mapCount;
        setMapName(textAfterMarker(line, marker.text, path), path);
        break;
    }
    return true;
  }
  return false;
}

std::string& filterName(std::string& name) {
  vor::HTMLfilter(name);
  vor::stripspaces(name);
  return name;
}

// Mode 36: a name ends one character before its last "(pl" that does not
// stand at its very start.
void cutPlayerTag(std::string& name) {
  const std::size_t at = name.rfind("(pl");
  if (at != std::string::npos && at >= 1) name.erase(at - 1);
}

void cutAtTab(std::string& name) { name.erase(std::min(name.find('\t'), name.size())); }

bool fragLine(std::string line, std::int32_t index, const vor::Vocabulary& vocabulary,
              FragLine& out, ParseRun& path) {
  const std::int32_t mode = path.gameMode;
  if ((mode == vor::kModeQuake2 || mode == vor::kModeRocketArena2) && !line.empty() &&
      line.back() == '.')
    line.pop_back();
  ripStringfromEOL(line, path.obitSuffix[index]);
  vor::stripspaces(line);
  const std::string& prefix = path.obitPrefix[index];
  const std::size_t at = line.find(prefix);
  if (at == std::string::npos) return false;
  std::string trailing = line.substr(at + prefix.size());
  std::string leading = line.substr(0, at);
  filterName(trailing);
  filterName(leading);

  const std::int32_t weapon = vocabulary.weapcorr[index];
  const std::string weaponText = vocabularyText(weapon, vocabulary.weap, path.weaponSeen, path);

  for (std::string* name : {&leading, &trailing}) {
    if (mode == vor::kModeQuake3Test) {
      filterName(removeq3ColorNames(*name));
    } else if (mode == vor::kModeQuakeTeamFortress) {
      filterName(removeq1ColorNames(*name));
    } else if (mode == vor::kModeTribes2) {
      cutPlayerTag(*name);
      filterName(*name);
    }
  }
  if (mode == vor::kModeWeaponsFactoryQuake2) cutAtTab(trailing);

  if (namesInAliasList(leading, path.filters) == 0 || namesInAliasList(trailing, path.filters) == 0) return false;
  const bool trailingIsVictim =
      mode == vor::kModeDaikatana || mode == vor::kModeWeaponsFactoryQuake2;
  const vor::MetaColumn leadingColumn = trailingIsVictim ? vor::kColKiller : vor::kColVictim;
  const vor::MetaColumn trailingColumn = trailingIsVictim ? vor::kColVictim : vor::kColKiller;
  out.meta[leadingColumn] = leading;
  out.meta[trailingColumn] = trailing;
  out.meta[vor::kColFragWeapon] = weaponText;
  out.banTest(leadingColumn, trailingColumn);
  return true;
}

bool suicideLine(std::string name, std::int32_t index, const vor::Vocabulary& vocabulary,
                 FragLine& out, ParseRun& path) {
  const std::int32_t mode = path.gameMode;
  const std::int32_t suicide = vocabulary.suiscorr[index - vocabulary.fragPatterns];
  const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);

  ripStringfromEOL(name, vocabulary.list[index]);
  filterName(name);
  if (mode == vor::kModeQuake3Test) {
    filterName(removeq3ColorNames(name));
  } else if (mode == vor::kModeQuakeTeamFortress) {
    filterName(removeq1ColorNames(name));
  } else if (mode == vor::kModeTribes2) {
    cutPlayerTag(name);
  } else if (mode == vor::kModeWeaponsFactoryQuake2) {
    cutAtTab(name);
  }

  if (namesInAliasList(name, path.filters) == 0) return false;
  out.suicideOf(name, suicideText);
  return true;
}

}  // namespace

void Quake2Family::prepareFile(ParseRun& path) {
  if (path.logFileNo <= 1) titleWanted_ = false;
  SnipObituaries(path);
  // The mode's patterns, the same for every file: built once per run.
  const std::int32_t patterns = patternCount(vor::vocabulary(path.gameMode));
  if (!scanner_.builtFor(path.gameMode, patterns)) scanner_.build(path, patterns);
}

bool Quake2Family::prepareLine(std::string& line, ParseRun& path) {
  if (path.gameMode != vor::kModeWeaponsFactoryQuake2) {
    for (char& c : line)
      if (c == '\t') c = ' ';
  }
  if (path.gameMode == vor::kModeTribes2 && contains(line, "LOG: ")) line.erase(0, 5);
  cutLineEnd(line);
  return true;
}

bool q2l_doMetaLine(const std::string& line, std::int32_t index, FragLine& out, ParseRun& path) {
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  if (index < 0) return false;
  if (index < vocabulary.fragPatterns) return fragLine(line, index, vocabulary, out, path);
  if (index < vocabulary.fragPatterns + vocabulary.suicidePatterns)
    return suicideLine(line, index, vocabulary, out, path);
  return false;
}

FragLine* Quake2Family::ripLogline(std::string& line, ParseRun& path) {
  if (handleMarker(line, titleWanted_, path)) return nullptr;
  const vor::Vocabulary& vocabulary = vor::vocabulary(path.gameMode);
  const std::int32_t patterns = patternCount(vocabulary);
  if (!scanner_.builtFor(path.gameMode, patterns)) scanner_.build(path, patterns);
  scanner_.scan(line);
  for (std::int32_t i = 0; i < patterns; ++i) {
    if (scanner_.matches(i)) {
      FragLine& out = newFragLine();
      return q2l_doMetaLine(line, i, out, path) ? &out : nullptr;
    }
  }
  return nullptr;
}

}  // namespace vorprep
