// Builds Vortally's display tables once from the game vocabularies; see the
// header for what every table and count means per game mode.
#include "common/display_tables.h"

#include <algorithm>
#include <deque>

#include "common/vocabulary.h"

namespace vor {

std::string ShortWeaponName(std::string_view name) {
  if (name.size() <= kShortNameLength) return std::string(name);
  std::deque<std::string_view> words;
  for (std::size_t pos = 0; pos < name.size();) {
    std::size_t end = name.find(' ', pos);
    if (end == std::string_view::npos) end = name.size();
    if (end > pos) words.push_back(name.substr(pos, end - pos));
    pos = end + 1;
  }
  if (words.size() <= 1) {
    std::string_view word = words.empty() ? name : words.front();
    if (word.size() <= kShortNameLength) return std::string(word);
    return std::string(word.substr(0, kShortNameLength - 1)) + ".";
  }
  // The largest k for which the first k bytes of every word fit.
  auto total = [&](std::size_t k) {
    std::size_t sum = 0;
    for (std::string_view w : words) sum += std::min(w.size(), k);
    return sum;
  };
  std::size_t k = 0;
  while (total(k + 1) <= kShortNameLength && total(k + 1) > total(k)) ++k;
  std::string out;
  if (k == 0) {  // more words than bytes: initials of the first words
    for (std::size_t i = 0; i < kShortNameLength; ++i) out += words[i][0];
    return out;
  }
  std::size_t spare = kShortNameLength - total(k);
  for (std::string_view w : words) {
    std::size_t take = std::min(w.size(), k);
    if (spare > 0 && take < w.size()) {
      std::size_t extra = std::min(spare, w.size() - take);
      take += extra;
      spare -= extra;
    }
    out.append(w.substr(0, take));
  }
  return out;
}

namespace {

// Unreal damage types from this one on are inflicted by another player.
constexpr std::string_view kFirstInflictedDamage = "Exploded";

struct DisplayTables {
  NameTable<kWeapSlots> weap;
  NameTable<kWeapSlots> weapShort;
  NameTable<kSuisSlots> suis;
  NameTable<kEvntSlots> evnt;
  NameTable<kRoleSlots> role;
  CountTable weapNo{}, suisNo{}, evntNo{}, roleNo{}, enviNo{}, fragNo{};
  CountTable weapNoBase{}, suisNoBase{}, evntNoBase{};
  std::deque<std::string> store;  // NUL-terminated copies the views point into

  DisplayTables() {
    for (auto* t : {&weap, &weapShort}) t->fill("");
    suis.fill("");
    evnt.fill("");
    role.fill("");
    for (int m = 0; m < kGameModes; ++m) build(m);
  }

  std::string_view keep(std::string text) { return store.emplace_back(std::move(text)); }

  // Copies names into the slots of mode m; returns how many were copied.
  template <std::size_t N>
  std::int32_t put(std::array<std::string_view, N>& table, int m, Texts names) {
    constexpr std::size_t kSlots = N / kGameModes;
    std::size_t n = std::min(names.size(), kSlots);
    for (std::size_t i = 0; i < n; ++i) table[m * kSlots + i] = keep(std::string(names[i]));
    return static_cast<std::int32_t>(n);
  }

  // A label that an earlier weapon of mode m already has becomes the label
  // cut short and numbered 2, 3, ... until it is new ("Deathbl." -> "Deathbl2").
  std::string DistinctLabel(int m, std::int32_t i, std::string label) {
    auto taken = [&](std::string_view text) {
      for (std::int32_t j = 0; j < i; ++j)
        if (weapShort[m * kWeapSlots + j] == text) return true;
      return false;
    };
    std::string candidate = label;
    for (int n = 2; taken(candidate); ++n) {
      std::string number = std::to_string(n);
      candidate = label.substr(0, kShortNameLength - number.size()) + number;
    }
    return candidate;
  }

  void build(int m) {
    const Vocabulary& v = vocabulary(m);
    std::int32_t weapons = put(weap, m, v.weap);
    for (std::int32_t i = 0; i < weapons; ++i)
      weapShort[m * kWeapSlots + i] = keep(DistinctLabel(m, i, ShortWeaponName(weap[m * kWeapSlots + i])));
    bool victimWeapon = metadata[m][5] == 1;
    weapNo[m] = victimWeapon && weapons > 0 ? weapons - 1 : weapons;
    roleNo[m] = put(role, m, v.role);
    if (m == 0) {
      suisNo[m] = put(suis, m, v.envi);
      evntNo[m] = put(evnt, m, v.item);
      enviNo[m] = suisNo[m];
      auto first = std::find(v.envi.begin(), v.envi.end(), kFirstInflictedDamage);
      fragNo[m] = static_cast<std::int32_t>(v.envi.end() - first);
    } else {
      suisNo[m] = put(suis, m, v.suis);
      evntNo[m] = put(evnt, m, v.event);
    }
    auto base = [](std::int32_t appended, std::int32_t count) {
      return appended > 0 && appended < count ? appended : count;
    };
    weapNoBase[m] = base(v.appended.weap, weapNo[m]);
    suisNoBase[m] = base(v.appended.suis, suisNo[m]);
    evntNoBase[m] = base(v.appended.event, evntNo[m]);
  }
};

const DisplayTables& tables() {
  static const DisplayTables instance;
  return instance;
}

}  // namespace

namespace detail {

const NameTable<kWeapSlots>& weapTable() { return tables().weap; }
const NameTable<kWeapSlots>& weapShortTable() { return tables().weapShort; }
const NameTable<kSuisSlots>& suisTable() { return tables().suis; }
const NameTable<kEvntSlots>& evntTable() { return tables().evnt; }
const NameTable<kRoleSlots>& roleTable() { return tables().role; }

const CountTable& weapNoTable() { return tables().weapNo; }
const CountTable& suisNoTable() { return tables().suisNo; }
const CountTable& evntNoTable() { return tables().evntNo; }
const CountTable& roleNoTable() { return tables().roleNo; }
const CountTable& enviNoTable() { return tables().enviNo; }
const CountTable& fragNoTable() { return tables().fragNo; }
const CountTable& weapNoBaseTable() { return tables().weapNoBase; }
const CountTable& suisNoBaseTable() { return tables().suisNoBase; }
const CountTable& evntNoBaseTable() { return tables().evntNoBase; }

}  // namespace detail

}  // namespace vor
