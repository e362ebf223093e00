// Who is who: the identities the logs attach to player names (Half-Life
// Steam ids, Quake III GUIDs, ngStats player records), gathered while the
// run writes its meta lines and resolved when the last file is read.
//
// For every meta line written the book keeps, per player column, a small
// key: which name was worn under which id (4 bytes a column). At the end
// (resolve) all names worn under one identifying id become one player,
// named by the name that id wore in most meta lines (ties: the one worn
// last); a name worn by several identifying ids stays with the id that wore
// it most (ties: last) and is written "Name (2)", "Name (3)", ... for the
// others. Ids that identify nobody never merge: placeholders
// (identifiesSomeone) and ids seen worn by two players at once: one meta
// line naming two different players, by name or by connection number,
// under the same id; or two connections (Half-Life user ids) of the id
// under different names whose stretches of meta lines (first to last)
// overlap. A reconnect (the old connection's last line before the new
// one's first) or a rename within one connection still merges. A name the alias list produced carries no id.
//
// A connection identity (Quake III clients without a GUID) is weaker: it
// renames the names of its own lines to its most worn name, but a name
// worn by several connections is one name and is never split.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/meta_line.h"

namespace vorprep {

// What a family knows of the player in one player column of a meta line.
struct PlayerIdentity {
  std::string id;          // the log's id; empty: none
  std::string connection;  // the connection of this id (user id, client slot); may be empty
  bool bot = false;        // the log marks the player as a bot
  bool weak = false;       // a connection (game, client), not a person (see above)
  bool known = false;      // false: the column carries nothing
  std::int32_t game = 0;   // a connection's game (map run) and client number
  std::int32_t client = -1;

  void clear() {
    known = false;
    bot = false;
    weak = false;
  }
  void set(std::string_view identity, std::string_view connectionText, bool isBot) {
    id.assign(identity);
    connection.assign(connectionText);
    bot = isBot;
    weak = false;
    known = true;
  }
  // Client `clientNumber` of game `gameNumber`: what the server said of it
  // (IdentityBook::noteClient) decides at the end who it is.
  void setConnection(std::int32_t gameNumber, std::int32_t clientNumber) {
    id.clear();
    connection.clear();
    game = gameNumber;
    client = clientNumber;
    bot = false;
    weak = true;
    known = true;
  }
};

// True when `id` tells one person from another: not empty and none of the
// placeholders servers write for players without an id (STEAM_ID_PENDING,
// STEAM_ID_LAN, BOT, HLTV, VALVE_ID_*, "UNKNOWN", "0").
bool identifiesSomeone(std::string_view id);

// The outcome of resolving the book.
struct IdentityResolution {
  // Per name key: the name its lines are written under.
  std::vector<std::string> finalName;
  bool renames = false;               // some line changes
  std::vector<vor::PlayerRecord> records;  // #aka, then #bot records
  std::int32_t mergedNames = 0;       // names merged into another player
  std::int32_t mergedPlayers = 0;     // players that took them
  bool carriedIds = false;            // the log carried identifying ids
};

class IdentityBook {
 public:
  // One meta line written: its victim and killer columns with what the
  // family knew of them (`who[0]` the victim's, `who[1]` the killer's).
  void note(const vor::MetaLine& meta, const PlayerIdentity* who);

  // What the server said of client `client` of game `game` (a Quake III
  // userinfo line): his GUID (empty: none) and whether he is a bot.
  void noteClient(std::int32_t game, std::int32_t client, std::string_view guid, bool bot);
  // A client connects to game `game` (a Quake III ClientConnect line): the
  // client number is someone else's from now on.
  void noteConnect(std::int32_t game, std::int32_t client) { ++connects_[clientKey(game, client)]; }
  // The connection client `client` of game `game` stands for now: the
  // client number and how many connects to it came before (client + 1024 x
  // connects), for noteClient and PlayerIdentity::setConnection.
  std::int32_t connectionOf(std::int32_t game, std::int32_t client) const {
    const auto found = connects_.find(clientKey(game, client));
    return client + kClientSlots * (found == connects_.end() ? 0 : found->second);
  }
  static constexpr std::int32_t kClientSlots = 1024;

  // Adds the book of the next stretch of the run (a piece's) after this one;
  // its games are counted from `gameOffset` on.
  void append(const IdentityBook& later, std::int32_t gameOffset = 0);
  void clear();

  // Number of meta lines noted.
  std::int64_t lines() const { return lines_; }
  // The keys of meta line `line` (0-based): victim, killer; 0 = no key.
  std::uint32_t key(std::int64_t line, int column) const {
    const std::size_t at = static_cast<std::size_t>(line - keysFrom_) * 2 + static_cast<std::size_t>(column);
    return line < keysFrom_ ? 0 : keys_[at];
  }

  // Number of name keys (1 .. uses()) and the name key `key` stands for.
  std::uint32_t uses() const { return static_cast<std::uint32_t>(uses_.size()); }
  const std::string& nameOf(std::uint32_t key) const { return uses_[key - 1].name; }

  // Resolves the names. `keepNames`: no names merge (bots are still marked).
  IdentityResolution resolve(bool keepNames) const;

 private:
  struct Use {
    std::string name;
    std::int32_t id = -1;         // index into ids_, -1: none
    std::int64_t lines = 0;       // meta lines naming it
    std::int64_t last = -1;       // the last of them
    std::int64_t botLines = 0;    // of them, lines marking a bot
    std::int32_t connection = -1; // index into connections_ of the connection it was noted on last
  };
  struct Id {
    std::string text;
    bool weak = false;
    bool shared = false;          // worn by two players at once
    std::int32_t game = 0;        // a connection's
    std::int32_t client = -1;
    std::uint32_t lastUse = 0;    // the key of its use noted last (0: none)
    bool identifies = false;      // strong and identifiesSomeone: its connections count
  };
  // One connection (Half-Life user id) of an id: the meta lines from its
  // first to its last, and the name key of its first line.
  struct Connection {
    std::int32_t id = -1;
    std::string text;
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::uint32_t firstUse = 0;
  };
  struct Client {
    std::string guid;
    bool bot = false;
    bool mixed = false;           // two GUIDs in one game's slot: none holds
  };
  std::uint32_t useKey(const vor::MetaLine& meta, int column, const PlayerIdentity& who);
  std::int32_t idIndex(const PlayerIdentity& who);
  void noteConnection(std::uint32_t key, const PlayerIdentity& who);
  static std::uint64_t clientKey(std::int32_t game, std::int32_t client) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(game)) << 32) | static_cast<std::uint32_t>(client);
  }
  std::unordered_map<std::uint64_t, Client> clients_;   // by game and connection
  std::unordered_map<std::uint64_t, std::int32_t> connects_;  // by game and client
  // A connection of game `game` of a later book, in this book's numbers.
  std::int32_t laterConnection(std::int32_t game, std::int32_t connection) const {
    return connectionOf(game, connection % kClientSlots) + connection / kClientSlots * kClientSlots;
  }

  // A text worn under an id: a name (uses_) or a user id (connections_).
  // The indexes own their keys and are searched with views.
  struct WornKey {
    std::string text;
    std::int32_t id = -1;
  };
  struct Worn {
    std::string_view text;
    std::int32_t id = -1;
  };
  struct WornHash {
    using is_transparent = void;
    static std::size_t hash(std::string_view text, std::int32_t id) {
      return std::hash<std::string_view>()(text) ^ (static_cast<std::size_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ull);
    }
    std::size_t operator()(const WornKey& key) const { return hash(key.text, key.id); }
    std::size_t operator()(const Worn& key) const { return hash(key.text, key.id); }
  };
  struct WornEqual {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return a.id == b.id && std::string_view(a.text) == std::string_view(b.text);
    }
  };
  std::vector<Use> uses_;  // key - 1
  std::unordered_map<WornKey, std::uint32_t, WornHash, WornEqual> useIndex_;  // by name and id index
  std::uint32_t findUse(const std::string& name, std::int32_t id);
  std::vector<Id> ids_;
  std::unordered_map<std::string, std::int32_t> idIndex_;  // ids by text
  std::unordered_map<std::uint64_t, std::int32_t> connectionIndex_;  // connections by game, client
  std::uint32_t connectionIndex(std::int32_t id, const std::string& text);
  std::vector<Connection> connections_;
  std::unordered_map<WornKey, std::int32_t, WornHash, WornEqual> connectionByText_;  // by user id and id index
  std::vector<std::uint32_t> keys_;  // two per line from keysFrom_ on
  std::int64_t keysFrom_ = 0;        // lines before the first one with a key
  std::int64_t lines_ = 0;
};

// Rewrites the player columns of the meta log `fileName` (its two header
// lines, then the book's meta lines in order) to the names of `resolution`,
// then appends its records. False when the file cannot be read or written.
bool writeIdentities(const std::string& fileName, const IdentityBook& book,
                     const IdentityResolution& resolution);

// Appends "Name (n)" for `name`, cut so that it holds at most 31 bytes and
// no part of a UTF-8 character.
std::string suffixedName(const std::string& name, std::int64_t n);

}  // namespace vorprep
