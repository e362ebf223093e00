// The Quake II family's line handling: the marker lines of each mode (round
// ends, level-change separators, level titles, map names), then the
// obituary patterns from index 0 up, the name cut-outs and the write step.
#include "preparser/quake2_parser.h"

#include <string.h>  // memmem

#include <algorithm>
#include <array>
#include <span>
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

// A marker: entry `misc` of the misc texts of game mode `mode`, and what it does.
struct MarkerRef {
  std::int32_t mode;
  std::size_t misc;
  MarkerAction action;
};

// How a mode's player names are cleaned beyond the common filter.
enum class NameQuirk {
  kNone,
  kQuake3Colours,  // Quake III colour codes removed
  kQuake1Colours,  // Quake colour bytes removed
  kPlayerTag,      // a name ends one character before its last "(pl" (Tribes 2)
  kCutAtTab,       // the name at the end of the line ends at its first tab
};

// What sets the modes of the Quake II family apart, one row per mode.
struct Quake2Mode {
  vor::GameMode mode;
  std::span<const MarkerRef> markers;  // the marker lines, in the order they are tested
  NameQuirk names = NameQuirk::kNone;
  bool fragFullStop = false;      // a frag line's closing full stop is dropped
  bool trailingIsVictim = false;  // frag lines name the killer first
  bool keepsTabs = false;         // the log's lines are tab-separated records: tabs stay
  std::string_view linePrefix{};  // a line holding it loses that many bytes at its start
};

constexpr auto kRound = MarkerAction::kRoundEnd;
constexpr MarkerRef kQuake2Markers[] = {{vor::kModeQuake2, 0, kRound}, {vor::kModeQuake2, 1, kRound}};
constexpr MarkerRef kQuake3TestMarkers[] = {{vor::kModeQuake3Test, 0, kRound}};
constexpr MarkerRef kDaikatanaMarkers[] = {{vor::kModeDaikatana, 0, kRound},
                                           {vor::kModeDaikatana, 1, kRound}};
constexpr MarkerRef kQuakeTeamFortressMarkers[] = {
    {vor::kModeQuakeTeamFortress, 0, MarkerAction::kSeparator},
    {vor::kModeQuakeTeamFortress, 1, MarkerAction::kTitleWhenWanted}};
constexpr MarkerRef kKingpinMarkers[] = {{vor::kModeKingpin, 0, kRound},
                                         {vor::kModeKingpin, 1, kRound},
                                         {vor::kModeKingpin, 2, MarkerAction::kMapAfter}};
constexpr MarkerRef kActionQuake2Markers[] = {
    {vor::kModeActionQuake2, 0, kRound},
    {vor::kModeActionQuake2, 1, kRound},
    {vor::kModeActionQuake2Silly, 1, kRound},
    {vor::kModeActionQuake2, 2, MarkerAction::kMapAfterFullStop},
    {vor::kModeActionQuake2, 3, MarkerAction::kMapAfterFullStop}};
constexpr MarkerRef kActionQuake2SillyMarkers[] = {
    {vor::kModeActionQuake2Silly, 0, kRound},
    {vor::kModeActionQuake2Silly, 1, kRound},
    {vor::kModeActionQuake2Silly, 2, MarkerAction::kMapAfterFullStop},
    {vor::kModeActionQuake2Silly, 3, MarkerAction::kMapAfterFullStop}};
constexpr MarkerRef kHexen2Markers[] = {{vor::kModeHexen2, 0, MarkerAction::kSeparator},
                                        {vor::kModeHexen2, 1, MarkerAction::kTitle}};
constexpr MarkerRef kWeaponsFactoryMarkers[] = {
    {vor::kModeWeaponsFactoryQuake2, 0, kRound},
    {vor::kModeWeaponsFactoryQuake2, 1, kRound},
    {vor::kModeWeaponsFactoryQuake2, 2, MarkerAction::kMapAfter}};
constexpr MarkerRef kTribes2Markers[] = {{vor::kModeTribes2, 0, MarkerAction::kMissionStart}};

constexpr Quake2Mode kModes[] = {
    {vor::kModeQuake2, kQuake2Markers, NameQuirk::kNone, true},
    {vor::kModeRocketArena2, kQuake2Markers, NameQuirk::kNone, true},
    {vor::kModeSin, kHexen2Markers},
    {vor::kModeQuake3Test, kQuake3TestMarkers, NameQuirk::kQuake3Colours},
    {vor::kModeQuakeTeamFortress, kQuakeTeamFortressMarkers, NameQuirk::kQuake1Colours},
    {vor::kModeKingpin, kKingpinMarkers},
    {vor::kModeActionQuake2, kActionQuake2Markers},
    {vor::kModeHexen2, kHexen2Markers},
    {vor::kModeDaikatana, kDaikatanaMarkers, NameQuirk::kNone, false, true},
    {vor::kModeWeaponsFactoryQuake2, kWeaponsFactoryMarkers, NameQuirk::kCutAtTab, false, true, true},
    {vor::kModeTribes2, kTribes2Markers, NameQuirk::kPlayerTag, false, false, false, "LOG: "},
    {vor::kModeWeaponsOfDestruction, kQuake2Markers},
    {vor::kModeActionQuake2Silly, kActionQuake2SillyMarkers},
};

// A mode outside the family: no markers, no quirks.
constexpr Quake2Mode kNotInFamily{static_cast<vor::GameMode>(-1), {}};

const Quake2Mode& quake2Mode(std::int32_t gameMode) {
  for (const Quake2Mode& mode : kModes)
    if (mode.mode == gameMode) return mode;
  return kNotInFamily;
}

// The marker lines of each mode with their texts, in the order they are tested.
const MarkerList& markersOf(std::int32_t gameMode) {
  static const std::array<MarkerList, vor::kGameModes> kMarkers = [] {
    std::array<MarkerList, vor::kGameModes> m;
    for (const Quake2Mode& mode : kModes) {
      for (const MarkerRef& ref : mode.markers)
        m[mode.mode].push_back(Marker{vor::vocabulary(ref.mode).misc[ref.misc], ref.action});
    }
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
// "Unknown" when the line holds nothing more. In a mode whose lines keep
// their tabs the text after the marker is a tab-separated record; only its
// first field names the map (a tab in a meta field would break the meta line).
std::string textAfterMarker(const std::string& line, std::string_view marker, ParseRun& path) {
  if (line.size() <= marker.size()) return "Unknown";
  std::string text = line.substr(marker.size());
  if (quake2Mode(path.gameMode).keepsTabs) text.erase(std::min(text.find('\t'), text.size()));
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

// NameQuirk::kPlayerTag: a name ends one character before its last "(pl"
// that does not stand at its very start.
void cutPlayerTag(std::string& name) {
  const std::size_t at = name.rfind("(pl");
  if (at != std::string::npos && at >= 1) name.erase(at - 1);
}

void cutAtTab(std::string& name) { name.erase(std::min(name.find('\t'), name.size())); }

// The mode's own cleaning of a filtered name (none for kCutAtTab, which
// applies to the name at the line's end only). `filterAfterTag`: a name cut
// at its tag is filtered again.
void cleanName(std::string& name, NameQuirk quirk, bool filterAfterTag) {
  switch (quirk) {
    case NameQuirk::kQuake3Colours:
      filterName(removeq3ColorNames(name));
      break;
    case NameQuirk::kQuake1Colours:
      filterName(removeq1ColorNames(name));
      break;
    case NameQuirk::kPlayerTag:
      cutPlayerTag(name);
      if (filterAfterTag) filterName(name);
      break;
    case NameQuirk::kNone: case NameQuirk::kCutAtTab:
      break;
  }
}

bool fragLine(std::string line, std::int32_t index, const vor::Vocabulary& vocabulary,
              FragLine& out, ParseRun& path) {
  const Quake2Mode& mode = quake2Mode(path.gameMode);
  if (mode.fragFullStop && !line.empty() && line.back() == '.') line.pop_back();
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

  for (std::string* name : {&leading, &trailing}) cleanName(*name, mode.names, true);
  if (mode.names == NameQuirk::kCutAtTab) cutAtTab(trailing);

  if (namesInAliasList(leading, path.filters) == 0 || namesInAliasList(trailing, path.filters) == 0) return false;
  const vor::MetaColumn leadingColumn = mode.trailingIsVictim ? vor::kColKiller : vor::kColVictim;
  const vor::MetaColumn trailingColumn = mode.trailingIsVictim ? vor::kColVictim : vor::kColKiller;
  out.meta[leadingColumn] = leading;
  out.meta[trailingColumn] = trailing;
  out.meta[vor::kColFragWeapon] = weaponText;
  out.banTest(leadingColumn, trailingColumn);
  return true;
}

bool suicideLine(std::string name, std::int32_t index, const vor::Vocabulary& vocabulary,
                 FragLine& out, ParseRun& path) {
  const Quake2Mode& mode = quake2Mode(path.gameMode);
  const std::int32_t suicide = vocabulary.suiscorr[index - vocabulary.fragPatterns];
  const std::string suicideText = vocabularyText(suicide, vocabulary.suis, path.damageSeen, path);

  ripStringfromEOL(name, vocabulary.list[index]);
  filterName(name);
  if (mode.names == NameQuirk::kCutAtTab) {
    cutAtTab(name);
  } else {
    cleanName(name, mode.names, false);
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
  const Quake2Mode& mode = quake2Mode(path.gameMode);
  if (!mode.keepsTabs) {
    for (char& c : line)
      if (c == '\t') c = ' ';
  }
  if (!mode.linePrefix.empty() && contains(line, mode.linePrefix)) line.erase(0, mode.linePrefix.size());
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

std::vector<std::int32_t> quake2FamilyModes() {
  std::vector<std::int32_t> modes;
  for (const Quake2Mode& mode : kModes) modes.push_back(mode.mode);
  return modes;
}

}  // namespace vorprep
