// Gathering the identities of the players of a run and resolving them into
// the names of the meta log (see identity_book.h).
#include "preparser/identity_book.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace vorprep {

namespace {

constexpr std::size_t kNameLimit = 31;

}  // namespace

bool identifiesSomeone(std::string_view id) {
  if (id.empty()) return false;
  static constexpr std::string_view kNobody[] = {"STEAM_ID_PENDING", "STEAM_ID_LAN", "BOT",
                                                 "HLTV", "UNKNOWN", "0"};
  for (const std::string_view placeholder : kNobody)
    if (id == placeholder) return false;
  return id.substr(0, 9) != "VALVE_ID_";
}

std::string suffixedName(const std::string& name, std::int64_t n) {
  const std::string suffix = " (" + std::to_string(n) + ")";
  std::size_t keep = name.size();
  if (keep + suffix.size() > kNameLimit) {
    keep = kNameLimit > suffix.size() ? kNameLimit - suffix.size() : 0;
    // Not inside a UTF-8 character: back off over continuation bytes.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  }
  return name.substr(0, keep) + suffix;
}

std::int32_t IdentityBook::idIndex(const PlayerIdentity& who) {
  const auto index = static_cast<std::int32_t>(ids_.size());
  if (who.weak) {
    const auto [at, added] = connectionIndex_.try_emplace(clientKey(who.game, who.client), index);
    if (!added) return at->second;
  } else {
    const auto found = idIndex_.find(who.id);
    if (found != idIndex_.end()) return found->second;
    idIndex_.emplace(who.id, index);
  }
  ids_.push_back(Id{who.weak ? std::string() : who.id, who.weak, false, who.game, who.client, 0,
                    !who.weak && identifiesSomeone(who.id)});
  return index;
}

std::uint32_t IdentityBook::findUse(const std::string& name, std::int32_t id) {
  if (const auto found = useIndex_.find(Worn{name, id}); found != useIndex_.end()) return found->second;
  uses_.push_back(Use{name, id, 0, -1, 0});
  const auto key = static_cast<std::uint32_t>(uses_.size());
  useIndex_.emplace(WornKey{name, id}, key);
  return key;
}

std::uint32_t IdentityBook::useKey(const vor::MetaLine& meta, int column, const PlayerIdentity& who) {
  const std::int32_t id = idIndex(who);
  const std::string& name = meta.field[static_cast<std::size_t>(column)];
  // An id mostly stands under the name it stood under last.
  Id& worn = ids_[static_cast<std::size_t>(id)];
  if (worn.lastUse != 0 && uses_[worn.lastUse - 1].name == name) {
    Use& use = uses_[worn.lastUse - 1];
    ++use.lines;
    use.last = lines_;
    if (who.bot) ++use.botLines;
    return worn.lastUse;
  }
  const std::uint32_t key = findUse(name, id);
  Use& use = uses_[key - 1];
  ++use.lines;
  use.last = lines_;
  if (who.bot) ++use.botLines;
  ids_[static_cast<std::size_t>(id)].lastUse = key;
  return key;
}

std::uint32_t IdentityBook::connectionIndex(std::int32_t id, const std::string& text) {
  if (const auto found = connectionByText_.find(Worn{text, id}); found != connectionByText_.end())
    return static_cast<std::uint32_t>(found->second);
  const auto index = static_cast<std::int32_t>(connections_.size());
  connections_.push_back(Connection{id, text, -1, -1, 0});
  connectionByText_.emplace(WornKey{text, id}, index);
  return static_cast<std::uint32_t>(index);
}

void IdentityBook::noteConnection(std::uint32_t key, const PlayerIdentity& who) {
  if (who.weak || who.connection.empty()) return;
  Use& worn = uses_[key - 1];
  // Two connections at once only keep an id that identifies someone from
  // merging; placeholders (BOT, STEAM_ID_LAN, ...) never merge anyway.
  if (!ids_[static_cast<std::size_t>(worn.id)].identifies) return;
  // A name under an id mostly stands on the connection it stood on last
  // (an id such as BOT is worn by many names at once, each on its own).
  if (worn.connection < 0 || connections_[static_cast<std::size_t>(worn.connection)].text != who.connection)
    worn.connection = static_cast<std::int32_t>(connectionIndex(worn.id, who.connection));
  Connection& stretch = connections_[static_cast<std::size_t>(worn.connection)];
  if (stretch.first < 0) {
    stretch.first = lines_;
    stretch.firstUse = key;
  }
  stretch.last = lines_;
}

void IdentityBook::note(const vor::MetaLine& meta, const PlayerIdentity* who) {
  if (!who[0].known && !who[1].known) {
    if (keys_.empty()) {
      keysFrom_ = ++lines_;
    } else {
      keys_.insert(keys_.end(), 2, 0);
      ++lines_;
    }
    return;
  }
  std::uint32_t victim = who[0].known ? useKey(meta, vor::kColVictim, who[0]) : 0;
  if (victim != 0) noteConnection(victim, who[0]);
  std::uint32_t killer = 0;
  if (who[1].known) {
    // The one player of a suicide or event stands in both columns: one use.
    const bool samePlayer = who[0].known && meta[vor::kColVictim] == meta[vor::kColKiller] &&
                            who[0].id == who[1].id && who[0].weak == who[1].weak &&
                            who[0].connection == who[1].connection && who[0].game == who[1].game &&
                            who[0].client == who[1].client;
    killer = samePlayer ? victim : useKey(meta, vor::kColKiller, who[1]);
    if (!samePlayer) noteConnection(killer, who[1]);
    if (!samePlayer && who[0].known && victim != 0) {
      // One id worn by two players in one line: it identifies nobody.
      const Use& a = uses_[victim - 1];
      const Use& b = uses_[killer - 1];
      if (a.id == b.id && !ids_[a.id].weak &&
          (a.name != b.name || who[0].connection != who[1].connection))
        ids_[a.id].shared = true;
    }
  }
  keys_.push_back(victim);
  keys_.push_back(killer);
  ++lines_;
}

void IdentityBook::noteClient(std::int32_t game, std::int32_t client, std::string_view guid, bool bot) {
  Client& facts = clients_[clientKey(game, client)];
  if (bot) facts.bot = true;
  if (guid.empty()) return;
  if (facts.guid.empty())
    facts.guid.assign(guid);
  else if (facts.guid != guid)
    facts.mixed = true;
}

void IdentityBook::append(const IdentityBook& later, std::int32_t gameOffset) {
  // Connections are renumbered against the connects before the later book
  // (its connects are added last).
  for (const auto& [key, facts] : later.clients_) {
    const auto game = static_cast<std::int32_t>(key >> 32) + gameOffset;
    const auto client = laterConnection(game, static_cast<std::int32_t>(static_cast<std::uint32_t>(key)));
    Client& into = clients_[clientKey(game, client)];
    if (facts.bot) into.bot = true;
    if (facts.mixed) into.mixed = true;
    if (facts.guid.empty()) continue;
    if (into.guid.empty())
      into.guid = facts.guid;
    else if (into.guid != facts.guid)
      into.mixed = true;
  }
  const auto addConnects = [&] {
    for (const auto& [key, count] : later.connects_) {
      const auto game = static_cast<std::int32_t>(key >> 32) + gameOffset;
      connects_[clientKey(game, static_cast<std::int32_t>(static_cast<std::uint32_t>(key)))] += count;
    }
  };
  if (later.keys_.empty()) {
    addConnects();
    if (keys_.empty())
      keysFrom_ += later.lines_;
    else
      keys_.insert(keys_.end(), static_cast<std::size_t>(later.lines_) * 2, 0);
    lines_ += later.lines_;
    return;
  }
  std::vector<std::int32_t> idMap(later.ids_.size());
  for (std::size_t i = 0; i < later.ids_.size(); ++i) {
    PlayerIdentity who;
    who.id = later.ids_[i].text;
    who.weak = later.ids_[i].weak;
    who.game = later.ids_[i].game + (who.weak ? gameOffset : 0);
    who.client = who.weak ? laterConnection(who.game, later.ids_[i].client) : later.ids_[i].client;
    idMap[i] = idIndex(who);
    if (later.ids_[i].shared) ids_[static_cast<std::size_t>(idMap[i])].shared = true;
  }
  std::vector<std::uint32_t> useMap(later.uses_.size() + 1, 0);
  for (std::size_t u = 0; u < later.uses_.size(); ++u) {
    const Use& use = later.uses_[u];
    const std::int32_t id = idMap[static_cast<std::size_t>(use.id)];
    const std::uint32_t key = findUse(use.name, id);
    Use& into = uses_[key - 1];
    into.lines += use.lines;
    into.last = lines_ + use.last;
    into.botLines += use.botLines;
    useMap[u + 1] = key;
  }
  for (const Connection& stretch : later.connections_) {
    const std::int32_t id = idMap[static_cast<std::size_t>(stretch.id)];
    Connection& into = connections_[connectionIndex(id, stretch.text)];
    if (into.first < 0) {
      into.first = lines_ + stretch.first;
      into.firstUse = useMap[stretch.firstUse];
    }
    into.last = lines_ + stretch.last;
  }
  if (keys_.empty())
    keysFrom_ = lines_ + later.keysFrom_;
  else
    keys_.insert(keys_.end(), static_cast<std::size_t>(later.keysFrom_) * 2, 0);
  for (const std::uint32_t key : later.keys_) keys_.push_back(useMap[key]);
  lines_ += later.lines_;
  addConnects();
}

void IdentityBook::clear() {
  uses_.clear();
  useIndex_.clear();
  ids_.clear();
  idIndex_.clear();
  connectionIndex_.clear();
  connections_.clear();
  connectionByText_.clear();
  clients_.clear();
  connects_.clear();
  keys_.clear();
  keysFrom_ = 0;
  lines_ = 0;
}

IdentityResolution IdentityBook::resolve(bool keepNames) const {
  IdentityResolution result;
  const std::size_t count = uses_.size();
  result.finalName.reserve(count);
  for (const Use& use : uses_) result.finalName.push_back(use.name);

  // The id of every use: a connection the server gave a GUID stands for
  // that GUID; the bot mark of a connection marks every line of it.
  std::vector<Id> eff(ids_);
  std::unordered_map<std::string, std::int32_t> strongIndex;
  for (std::size_t i = 0; i < eff.size(); ++i)
    if (!eff[i].weak) strongIndex.emplace(eff[i].text, static_cast<std::int32_t>(i));
  std::vector<std::int32_t> effOf(count);
  std::vector<std::int64_t> botLines(count);
  for (std::size_t u = 0; u < count; ++u) {
    const Id& id = ids_[static_cast<std::size_t>(uses_[u].id)];
    effOf[u] = uses_[u].id;
    botLines[u] = uses_[u].botLines;
    if (!id.weak) continue;
    const auto found = clients_.find(clientKey(id.game, id.client));
    if (found == clients_.end()) continue;
    const Client& facts = found->second;
    if (facts.bot) botLines[u] = uses_[u].lines;
    if (facts.mixed || facts.guid.empty()) continue;
    const auto [at, added] = strongIndex.try_emplace(facts.guid, static_cast<std::int32_t>(eff.size()));
    if (added) eff.push_back(Id{facts.guid, false, false, 0, -1});
    effOf[u] = at->second;
  }
  // A GUID two clients of one game wear under different names: two players.
  std::unordered_map<std::uint64_t, std::pair<std::int32_t, std::uint32_t>> firstClient;
  for (std::uint32_t u = 0; u < count; ++u) {
    const Id& id = ids_[static_cast<std::size_t>(uses_[u].id)];
    if (!id.weak || effOf[u] == uses_[u].id) continue;
    const auto [at, added] = firstClient.try_emplace(clientKey(effOf[u], id.game), id.client, u);
    if (!added && at->second.first != id.client && uses_[at->second.second].name != uses_[u].name)
      eff[static_cast<std::size_t>(effOf[u])].shared = true;
  }
  // An id two connections wear under different names over overlapping
  // stretches of the run: two players at once.
  {
    std::unordered_map<std::int32_t, std::vector<const Connection*>> byId;
    for (const Connection& stretch : connections_)
      if (stretch.first >= 0) byId[stretch.id].push_back(&stretch);
    for (auto& [id, list] : byId) {
      if (list.size() < 2) continue;
      std::sort(list.begin(), list.end(), [](const Connection* a, const Connection* b) { return a->first < b->first; });
      for (std::size_t a = 0; a < list.size() && !eff[static_cast<std::size_t>(id)].shared; ++a)
        for (std::size_t b = a + 1; b < list.size() && list[b]->first <= list[a]->last; ++b)
          if (uses_[list[a]->firstUse - 1].name != uses_[list[b]->firstUse - 1].name) {
            eff[static_cast<std::size_t>(id)].shared = true;
            break;
          }
    }
  }
  const auto idOf = [&](std::uint32_t u) -> const Id& { return eff[static_cast<std::size_t>(effOf[u])]; };

  // Uses under an id that tells one person from another.
  const auto strongId = [&](const Id& id) { return !id.weak && identifiesSomeone(id.text); };
  const auto strong = [&](std::uint32_t u) { return strongId(idOf(u)) && !idOf(u).shared; };
  for (std::uint32_t u = 0; u < count; ++u)
    if (strongId(idOf(u))) result.carriedIds = true;
  // More lines first, then the later last line.
  const auto before = [&](std::uint32_t a, std::uint32_t b) {
    if (uses_[a].lines != uses_[b].lines) return uses_[a].lines > uses_[b].lines;
    return uses_[a].last > uses_[b].last;
  };

  if (!keepNames) {
    // The name each strong use is written under: the id that wore the name
    // most keeps it, the others are told apart by a number.
    std::vector<std::string> variant(count);
    std::unordered_set<std::string> taken;
    for (const Use& use : uses_) taken.insert(use.name);
    std::unordered_map<std::string, std::vector<std::uint32_t>> byName;
    std::vector<std::string> nameOrder;
    for (std::uint32_t u = 0; u < count; ++u) {
      if (!strong(u)) continue;
      auto& list = byName[uses_[u].name];
      if (list.empty()) nameOrder.push_back(uses_[u].name);
      list.push_back(u);
    }
    for (const std::string& name : nameOrder) {
      std::vector<std::uint32_t>& list = byName[name];
      std::stable_sort(list.begin(), list.end(), before);
      variant[list[0]] = name;
      std::int64_t n = 1;
      for (std::size_t r = 1; r < list.size(); ++r) {
        std::string other;
        do other = suffixedName(name, ++n);
        while (taken.count(other) != 0);
        taken.insert(other);
        variant[list[r]] = other;
      }
    }
    // Every use of an id: under the name of its most worn use.
    std::vector<std::int64_t> mainOf(eff.size(), -1);
    for (std::uint32_t u = 0; u < count; ++u) {
      if (!strong(u) && !idOf(u).weak) continue;
      std::int64_t& main = mainOf[static_cast<std::size_t>(effOf[u])];
      if (main < 0 || before(u, static_cast<std::uint32_t>(main))) main = u;
    }
    for (std::uint32_t u = 0; u < count; ++u) {
      const std::int64_t main = mainOf[static_cast<std::size_t>(effOf[u])];
      if (main < 0) continue;
      const auto m = static_cast<std::uint32_t>(main);
      result.finalName[u] = strong(m) ? variant[m] : uses_[m].name;
    }
  }

  // The names that remain players of their own.
  std::unordered_set<std::string> remaining;
  for (std::uint32_t u = 0; u < count; ++u) {
    if (result.finalName[u] != uses_[u].name) result.renames = true;
    remaining.insert(result.finalName[u]);
  }
  std::unordered_set<std::string> recorded;
  std::unordered_set<std::string> takers;
  for (std::uint32_t u = 0; u < count; ++u) {
    const std::string& name = uses_[u].name;
    const std::string& player = result.finalName[u];
    if (player == name || remaining.count(name) != 0) continue;
    if (!recorded.insert(player + '\n' + name).second) continue;
    result.records.push_back(vor::PlayerRecord{vor::PlayerRecordKind::kAlsoKnownAs, player, name});
    ++result.mergedNames;
    takers.insert(player);
  }
  result.mergedPlayers = static_cast<std::int32_t>(takers.size());

  // Bots: players most of whose lines mark a bot.
  std::unordered_map<std::string, std::pair<std::int64_t, std::int64_t>> botCount;
  std::vector<std::string> order;
  for (std::uint32_t u = 0; u < count; ++u) {
    auto [it, added] = botCount.try_emplace(result.finalName[u], 0, 0);
    if (added) order.push_back(result.finalName[u]);
    it->second.first += uses_[u].lines;
    it->second.second += botLines[u];
  }
  for (const std::string& player : order) {
    const auto& [lines, bots] = botCount[player];
    if (bots * 2 > lines) result.records.push_back(vor::PlayerRecord{vor::PlayerRecordKind::kBot, player, {}});
  }
  return result;
}

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

bool writeRecords(std::FILE* file, const IdentityResolution& resolution) {
  std::string text;
  for (const vor::PlayerRecord& record : resolution.records) vor::appendPlayerRecord(record, text);
  return text.empty() || std::fwrite(text.data(), 1, text.size(), file) == text.size();
}


// Copies the lines of `in` to `out`, meta line `meta` (the file's line
// meta + 2) with the player columns whose key is in `rename` written under
// that name. The file is read in large blocks; the stretches between two
// renamed columns are written as they stand.
bool copyRenamed(std::FILE* in, std::FILE* out, const IdentityBook& book,
                 const std::vector<const std::string*>& rename) {
  // A block that stays in the cache while its lines are searched and copied.
  constexpr std::size_t kBlock = std::size_t{1} << 18;
  std::vector<char> block(kBlock);
  std::size_t held = 0;       // bytes in block
  std::int64_t lineNo = 0;    // of the file, the next line to start
  const std::int64_t metaLines = book.lines();
  for (;;) {
    const std::size_t got = std::fread(block.data() + held, 1, block.size() - held, in);
    held += got;
    const bool atEnd = got == 0 || held < block.size();
    const char* data = block.data();
    std::size_t from = 0;     // first byte of the line being read
    std::size_t copied = 0;   // bytes before this written already
    while (from < held) {
      const void* end = std::memchr(data + from, '\n', held - from);
      if (end == nullptr && !atEnd) break;  // the line ends in the next block
      const std::size_t lineEnd = end == nullptr ? held : static_cast<std::size_t>(static_cast<const char*>(end) - data);
      const std::int64_t meta = lineNo++ - 2;  // the two header lines first
      if (meta >= 0 && meta < metaLines) {
        const std::uint32_t victim = book.key(meta, 0);
        const std::uint32_t killer = book.key(meta, 1);
        const std::string* victimName = victim != 0 ? rename[victim] : nullptr;
        const std::string* killerName = killer != 0 ? rename[killer] : nullptr;
        if (victimName != nullptr || killerName != nullptr) {
          // Where the player columns stand (both end at a tab; a line
          // with fewer fields stands as written).
          std::size_t starts[2] = {0, 0};
          std::size_t ends[2] = {0, 0};
          std::size_t at = from;
          bool whole = true;
          for (int column = 0; column <= vor::kColKiller; ++column) {
            const void* tab = std::memchr(data + at, '\t', lineEnd - at);
            if (tab == nullptr) {
              whole = false;
              break;
            }
            const auto tabAt = static_cast<std::size_t>(static_cast<const char*>(tab) - data);
            const int player = column == vor::kColVictim ? 0 : column == vor::kColKiller ? 1 : -1;
            if (player >= 0) {
              starts[player] = at;
              ends[player] = tabAt;
            }
            at = tabAt + 1;
          }
          const std::string* names[2] = {victimName, killerName};
          const int first = starts[0] <= starts[1] ? 0 : 1;
          for (int i = 0; whole && i < 2; ++i) {
            const int player = i == 0 ? first : 1 - first;
            const std::string* name = names[player];
            if (name == nullptr) continue;
            const std::size_t stretch = starts[player] - copied;
            if (std::fwrite(data + copied, 1, stretch, out) != stretch ||
                std::fwrite(name->data(), 1, name->size(), out) != name->size())
              return false;
            copied = ends[player];
          }
        }
      }
      from = end == nullptr ? held : lineEnd + 1;
    }
    if (std::fwrite(data + copied, 1, from - copied, out) != from - copied) return false;
    if (atEnd) return std::ferror(in) == 0 && from == held;
    std::memmove(block.data(), data + from, held - from);
    held -= from;
    if (held == block.size()) block.resize(block.size() * 2);  // one line longer than a block
  }
}

}  // namespace

bool writeIdentities(const std::string& fileName, const IdentityBook& book,
                     const IdentityResolution& resolution) {
  // The names that change, by key; none: the lines stand as written.
  std::vector<const std::string*> rename(book.uses() + 1, nullptr);
  bool renames = false;
  for (std::uint32_t key = 1; key <= book.uses(); ++key) {
    const std::string& name = resolution.finalName[key - 1];
    if (name != book.nameOf(key)) {
      rename[key] = &name;
      renames = true;
    }
  }
  if (!renames) {
    if (resolution.records.empty()) return true;
    FileHandle file(std::fopen(fileName.c_str(), "ab"));
    if (file == nullptr || !writeRecords(file.get(), resolution)) return false;
    return std::fclose(file.release()) == 0;
  }
  const std::string rewritten = fileName + ".ids";
  {
    FileHandle in(std::fopen(fileName.c_str(), "rb"));
    FileHandle out(std::fopen(rewritten.c_str(), "wb"));
    if (in == nullptr || out == nullptr) return false;
    std::setvbuf(out.get(), nullptr, _IOFBF, std::size_t{1} << 20);
    if (!copyRenamed(in.get(), out.get(), book, rename) || !writeRecords(out.get(), resolution) ||
        std::fclose(out.release()) != 0) {
      std::remove(rewritten.c_str());
      return false;
    }
  }
  if (std::rename(rewritten.c_str(), fileName.c_str()) != 0) {
    std::remove(rewritten.c_str());
    return false;
  }
  return true;
}

}  // namespace vorprep
