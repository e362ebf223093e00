// The Unreal family's record handling: the 13 slash-separated fields, map
// changes by name, the names through the alias and ban lists, and the
// damage-type, weapon and item names looked up in the vocabulary.
#include "preparser/unreal_parser.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/game_catalogue.h"
#include "common/text.h"
#include "common/vocabulary.h"
#include "preparser/console.h"
#include "preparser/player_lists.h"
#include "preparser/text_search.h"
#include "preparser/vocabulary_text.h"

namespace vorprep {

namespace {

constexpr std::int32_t kUnrealMode = vor::kModeUnreal;
constexpr std::string_view kRecordMarker = "ScriptLog: F/";
constexpr std::int32_t kRecordSlashes = 14;
constexpr std::int32_t kNoWeapon = 10;     // "None" in a weapon field ...
constexpr std::int32_t kNoneCountsAs = 1;  // ... counts as this weapon
constexpr std::size_t kMaxAnswers = 4096;  // remembered lookups per table

// A vocabulary table with its names upper-cased once, for the containment
// test against upper-cased record fields.
struct UpperNames {
  vor::Texts names;
  std::vector<std::string> upper;

  explicit UpperNames(vor::Texts table) : names(table) {
    for (std::string_view name : table) {
      std::string text(name);
      upper.push_back(vor::UPPER(text));
    }
  }

  // The first index whose name the field contains, or -1.
  std::int32_t find(const std::string& field) const {
    std::int32_t index = -1;
    for (std::size_t i = 0; i < upper.size() && index < 0; ++i)
      if (field.find(upper[i]) != std::string::npos) index = static_cast<std::int32_t>(i);
    return index;
  }
};

// The answers of one table, kept for the next time: a log repeats the same
// few field texts. Up to a bound, so that a log full of odd texts cannot
// grow the memory without end.
class KnownAnswers {
 public:
  std::int32_t find(const UpperNames& table, const std::string& field) {
    const auto known = answers_.find(field);
    if (known != answers_.end()) return known->second;
    const std::int32_t index = table.find(field);
    if (answers_.size() < kMaxAnswers) answers_.emplace(field, index);
    return index;
  }

 private:
  std::unordered_map<std::string, std::int32_t> answers_;
};

// A package-qualified name ("UnrealShare.Stinger") keeps only its last part.
void keepLastPart(std::string& field) {
  const std::size_t dot = field.rfind('.');
  if (dot != std::string::npos) field.erase(0, dot + 1);
}

}  // namespace

struct UnrealFamily::Tables {
  UpperNames weapons{vor::vocabulary(kUnrealMode).weap};
  UpperNames damageTypes{vor::vocabulary(kUnrealMode).envi};
  UpperNames items{vor::vocabulary(kUnrealMode).item};
};

// A family's own answers (the tables are shared by copies, the answers are
// not: each thread fills its own).
struct UnrealFamily::Answers {
  KnownAnswers weapons;
  KnownAnswers damageTypes;
  KnownAnswers items;
};

UnrealFamily::UnrealFamily() : tables_(std::make_shared<const Tables>()), answers_(std::make_unique<Answers>()) {}

UnrealFamily::UnrealFamily(const UnrealFamily& other)
    : LogFamily(other), tables_(other.tables_), answers_(std::make_unique<Answers>()), mapName_(other.mapName_) {}

UnrealFamily::~UnrealFamily() = default;

bool UnrealFamily::sameState(const LogFamily& other) const {
  const auto* copy = dynamic_cast<const UnrealFamily*>(&other);
  return copy != nullptr && copy->mapName_ == mapName_;
}

std::size_t UnrealFamily::warmUpFrom(std::string_view leadIn) const {
  // The last line that prepareLine takes for a record.
  for (std::string_view before = leadIn;;) {
    const std::size_t record = findLastText(before, kRecordMarker);
    if (record == std::string_view::npos) return leadIn.size();
    const std::size_t lineStart = before.rfind('\n', record);
    const std::size_t from = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    const std::size_t lineEnd = std::min(leadIn.find('\n', record), leadIn.size());
    const std::string_view line = leadIn.substr(from, lineEnd - from);
    if (std::count(line.begin(), line.end(), '/') == kRecordSlashes) return from;
    before = leadIn.substr(0, from);
  }
}

bool UnrealFamily::prepareLine(std::string& line, ParseRun&) {
  std::replace(line.begin(), line.end(), '\t', ' ');
  if (line.find(kRecordMarker) == std::string::npos) return false;
  if (std::count(line.begin(), line.end(), '/') != kRecordSlashes) {
    Print("SlashErr: %s\n", line.c_str());
    return false;
  }
  return true;
}

FragLine* UnrealFamily::u_doMetaLine(const std::string& line, ParseRun& path) {
  const UpperNames& damageTypes = tables_->damageTypes;
  const UpperNames& weapons = tables_->weapons;
  const UpperNames& items = tables_->items;
  // Field i lies between slash i and slash i + 1 (counted from 0).
  std::array<std::size_t, kRecordSlashes> slash{};
  std::size_t found = 0;
  for (std::size_t i = 0; i < line.size() && found < slash.size(); ++i)
    if (line[i] == '/') slash[found++] = i;
  if (found < slash.size()) return nullptr;

  // Record field i is meta column i.
  FragLine& out = newFragLine();
  for (std::int32_t i = 0; i < vor::kMetaColumns; ++i) {
    std::string field = line.substr(slash[i] + 1, slash[i + 1] - slash[i] - 1);
    const auto col = static_cast<vor::MetaColumn>(i);
    std::string& column = out.meta[col];
    switch (col) {
      case vor::kColMapRun:
        if (field != mapName_) {
          ++path.mapCount;
          path.mapName = field;
          mapName_ = field;
        }
        column = std::move(field);
        break;
      case vor::kColVictim:
      case vor::kColKiller:
        if (namesInAliasList(field, path.filters) == 0) return nullptr;
        column = std::move(field);
        break;
      case vor::kColSuicide: {
        vor::UPPER(field);
        const std::int32_t b = answers_->damageTypes.find(damageTypes, field);
        if (b < 0) {
          Print("Unreal-Envi-Err: Unrecognised <%s>\n", field.c_str());
        } else {
          column = vocabularyText(b, damageTypes.names, path.damageSeen, path);
        }
        break;
      }
      case vor::kColVictimWeapon:
      case vor::kColFragWeapon: {
        keepLastPart(vor::UPPER(field));
        std::int32_t b = answers_->weapons.find(weapons, field);
        if (b == kNoWeapon) b = kNoneCountsAs;
        if (b < 0) {
          Print("Unreal-Weap-Err: Unrecognised(%ld) Weapon <%s>\n", static_cast<long>(i),
                field.c_str());
        } else {
          column = vocabularyText(b, weapons.names, path.weaponSeen, path);
        }
        break;
      }
      case vor::kColEventOne:  // Unreal's item columns
      case vor::kColEventTwo: {
        keepLastPart(vor::UPPER(field));
        const std::int32_t b = answers_->items.find(items, field);
        if (b < 0) {
          Print("Unreal-Item-Err: Unrecognised(%ld) Item <%s>\n", static_cast<long>(i),
                field.c_str());
        } else {
          column = vocabularyText(b, items.names, path.itemSeen, path);
        }
        break;
      }
      default:  // date, alternate marks and roles as they stand
        column = std::move(field);
        break;
    }
  }
  out.banTest(vor::kColVictim, vor::kColKiller);
  return &out;
}

}  // namespace vorprep
