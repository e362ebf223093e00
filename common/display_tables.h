// Vortally's display tables: the names it shows for the weapon, suicide-type,
// event and role indexes of a meta log, and the vocabulary sizes per game
// mode. They are built from the same vocabularies Vorprep writes its indexes
// with, so an index and its name cannot drift apart.
//
// Name tables are flat: entry i of game mode m is slot m * <slots> + i. Every
// entry is NUL-terminated right after its end, so entry.data() may be given to
// "%s"; an unused slot is the empty text.
//
// What the indexes and counts mean, per game mode m:
//  - weap / weapNo: the weapon names of the mode's vocabulary, in index order.
//    In the modes with a victim weapon (Unreal and the ngStats family, flag 5)
//    the vocabulary's last weapon name is "None": Vorprep never writes it as a
//    frag weapon, so weapNo[m] is the number of the other names, and slot
//    weapNo[m] itself, the environment index, holds "None". Elsewhere weapNo[m]
//    is the number of weapon names.
//  - suis / suisNo: the names of the column-4 indexes. For Unreal these are its
//    damage types (every record carries one); elsewhere the suicide names.
//  - evnt / evntNo: the names of the column-11/12 indexes: the event names of
//    the event-tracking Half-Life modes, and Unreal's item names.
//  - role / roleNo: the role names of the event-tracking Half-Life modes.
//  - enviNo / fragNo: only Unreal records a damage type with every incident,
//    so only mode 0 has enviNo > 0 (the number of damage types) and shows a
//    damage-type column. Its damage types from enviNo - fragNo on, "Exploded"
//    to "None", are inflicted by another player; those before ("Fell" to
//    "Suicided") by the level or the player himself. fragNo is 0 elsewhere.
//  - weapNoBase / suisNoBase / evntNoBase: the counts for a meta log that
//    names none of the entries appended for a newer game version (the
//    vocabulary's `appended` indexes); equal to weapNo, suisNo and evntNo
//    in the modes where nothing was appended.
//  - weapShort: chart labels of at most kShortNameLength bytes: the
//    ShortWeaponName of the weapon name, and when an earlier weapon of the same
//    mode has that label already, the label cut short and numbered 2, 3, ...
//    ("Deathblossom" -> "Deathbl.", then "Deathblow" -> "Deathbl2").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/game_catalogue.h"

namespace vor {

inline constexpr int kWeapSlots = 64;
inline constexpr int kSuisSlots = 56;
inline constexpr int kEvntSlots = 56;
inline constexpr int kRoleSlots = 20;
inline constexpr std::size_t kShortNameLength = 8;

template <int Slots>
using NameTable = std::array<std::string_view, kGameModes * Slots>;
using CountTable = std::array<std::int32_t, kGameModes>;

namespace detail {
const NameTable<kWeapSlots>& weapTable();
const NameTable<kWeapSlots>& weapShortTable();
const NameTable<kSuisSlots>& suisTable();
const NameTable<kEvntSlots>& evntTable();
const NameTable<kRoleSlots>& roleTable();
const CountTable& weapNoTable();
const CountTable& suisNoTable();
const CountTable& evntNoTable();
const CountTable& roleNoTable();
const CountTable& enviNoTable();
const CountTable& fragNoTable();
const CountTable& weapNoBaseTable();
const CountTable& suisNoBaseTable();
const CountTable& evntNoBaseTable();

// A table that is built on first use, so that it may be read from anywhere,
// static initialisers included: weap[k] or weap()[k].
template <typename Table>
struct LazyTable {
  const Table& (*get)();
  const Table& operator()() const { return get(); }
  typename Table::value_type operator[](std::size_t k) const { return get()[k]; }
};
}  // namespace detail

inline constexpr detail::LazyTable<NameTable<kWeapSlots>> weap{&detail::weapTable};
inline constexpr detail::LazyTable<NameTable<kWeapSlots>> weapShort{&detail::weapShortTable};
inline constexpr detail::LazyTable<NameTable<kSuisSlots>> suis{&detail::suisTable};
inline constexpr detail::LazyTable<NameTable<kEvntSlots>> evnt{&detail::evntTable};
inline constexpr detail::LazyTable<NameTable<kRoleSlots>> role{&detail::roleTable};

inline constexpr detail::LazyTable<CountTable> weapNo{&detail::weapNoTable};
inline constexpr detail::LazyTable<CountTable> suisNo{&detail::suisNoTable};
inline constexpr detail::LazyTable<CountTable> evntNo{&detail::evntNoTable};
inline constexpr detail::LazyTable<CountTable> roleNo{&detail::roleNoTable};
inline constexpr detail::LazyTable<CountTable> enviNo{&detail::enviNoTable};
inline constexpr detail::LazyTable<CountTable> fragNo{&detail::fragNoTable};
inline constexpr detail::LazyTable<CountTable> weapNoBase{&detail::weapNoBaseTable};
inline constexpr detail::LazyTable<CountTable> suisNoBase{&detail::suisNoBaseTable};
inline constexpr detail::LazyTable<CountTable> evntNoBase{&detail::evntNoBaseTable};

// The chart label of a weapon name. A name of at most kShortNameLength bytes
// stays as it is. A longer one-word name keeps its first seven bytes and gets
// a full stop ("Flamethrower" -> "Flameth."). A longer name of several words
// (split at blanks) keeps the first k bytes of every word, k as large as fits,
// hands the bytes still free to the words from the left, and joins the pieces
// without blanks ("Rocket Launcher" -> "RockLaun", "Lightning Gun" ->
// "LightGun", "Weapon 10" -> "Weapon10").
std::string ShortWeaponName(std::string_view name);

}  // namespace vor
