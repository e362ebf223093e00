// Display names and vocabulary sizes for the tables, taken from the game
// vocabularies.
#include "statsgen/table_vocabulary.h"

#include <string>
#include <vector>

#include "common/game_catalogue.h"
#include "common/vocabulary.h"

namespace vortally {

namespace {

// Every count and name function calls this before vor::vocabulary(m), so a mode outside
// 0..kGameModes-1 gives 0 or "" rather than reaching the vocabulary.
bool ValidMode(std::int32_t m) { return m >= 0 && m < vor::kGameModes; }

// The vocabulary texts are not terminated; keep terminated copies per table.
const char* NameOf(vor::Texts texts, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= texts.size()) return "";
  // There is one buffer per thread, shared by every table. The pointer returned stays valid only
  // until the next name lookup on the same thread. Callers that keep several names must copy each
  // one before asking for the next.
  thread_local std::string name;
  name.assign(texts[static_cast<std::size_t>(i)]);
  return name.c_str();
}

}  // namespace

std::int32_t WeaponCount(std::int32_t m) {
  return ValidMode(m) ? static_cast<std::int32_t>(vor::vocabulary(m).weap.size()) : 0;
}
std::int32_t SuicideTypeCount(std::int32_t m) {
  return ValidMode(m) ? static_cast<std::int32_t>(vor::vocabulary(m).suis.size()) : 0;
}
std::int32_t EventCount(std::int32_t m) {
  return ValidMode(m) ? static_cast<std::int32_t>(vor::vocabulary(m).event.size()) : 0;
}
std::int32_t RoleCount(std::int32_t m) {
  return ValidMode(m) ? static_cast<std::int32_t>(vor::vocabulary(m).role.size()) : 0;
}
std::int32_t EnvironmentCount(std::int32_t m) {
  return ValidMode(m) ? static_cast<std::int32_t>(vor::vocabulary(m).envi.size()) : 0;
}

const char* WeaponName(std::int32_t m, std::int32_t i) {
  return ValidMode(m) ? NameOf(vor::vocabulary(m).weap, i) : "";
}
// Short names are the same texts as the long names.
const char* WeaponShortName(std::int32_t m, std::int32_t i) { return WeaponName(m, i); }
const char* SuicideName(std::int32_t m, std::int32_t i) {
  return ValidMode(m) ? NameOf(vor::vocabulary(m).suis, i) : "";
}
const char* EventName(std::int32_t m, std::int32_t i) {
  return ValidMode(m) ? NameOf(vor::vocabulary(m).event, i) : "";
}
const char* RoleName(std::int32_t m, std::int32_t i) {
  return ValidMode(m) ? NameOf(vor::vocabulary(m).role, i) : "";
}

}  // namespace vortally
