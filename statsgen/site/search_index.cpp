// The player search data: the index of keys and one shard per key.
#include "statsgen/site/search_index.h"

#include <algorithm>
#include <memory>
#include <set>

#include "common/utf8.h"
#include "statsgen/console.h"
#include "statsgen/run_abort.h"
#include "statsgen/site/json_text.h"
#include "statsgen/site/not_ranked.h"
#include "statsgen/site/page_file.h"
#include "statsgen/site/site_json.h"

namespace vortally {

namespace {

// The code points of a UTF-8 text as key characters: an ASCII letter or digit
// in lower case, '_' for everything else; `separator` tells which were ASCII
// characters that are neither letter nor digit (they part the words).
struct KeyChars {
  // One key character per code point of the text, never per byte.
  std::string chars;
  // Runs parallel to chars, one flag per key character.
  std::vector<bool> separator;
};

// Example: "Ünal-Bo" has the code points Ü n a l - B o and gives chars "_nal_bo" with separator
// set only at index 4, for the '-'.
KeyChars KeyCharsOf(std::string_view utf8) {
  KeyChars result;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // Only the lead byte of a multi-byte sequence adds a key character, so "Ü" (two bytes) counts
    // once.
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: same code point
    if (byte < 0x80) {
      const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
      const bool capital = byte >= 'A' && byte <= 'Z';
      result.chars.push_back(letter ? static_cast<char>(byte) : capital ? static_cast<char>(byte - 'A' + 'a') : '_');
      result.separator.push_back(!letter && !capital);
    } else {
      // A non-ASCII code point keeps its word going, so "Ünal" stays one word with key "_nal".
      result.chars.push_back('_');
      result.separator.push_back(false);
    }
  }
  return result;
}

// Recursion over key prefixes: the root prefix "" is always split. A non-empty prefix becomes a
// shard once it holds at most `limit` members or reaches kSearchKeyDepth characters. For example,
// with limit 1000, "s" with 1500 members splits further, and then "st" with 400 members is stored
// as a shard.
void Split(const std::string& prefix, const std::vector<std::size_t>& members,
           const std::vector<std::vector<std::string>>& keys, std::size_t limit,
           std::map<std::string, std::vector<std::size_t>>& shards) {
  const std::size_t depth = prefix.size();
  if (!prefix.empty() && (members.size() <= limit || depth >= kSearchKeyDepth)) {
    shards[prefix] = members;
    return;
  }
  // The members by their next key character; a player in each bucket once.
  std::map<char, std::vector<std::size_t>> buckets;
  for (const std::size_t m : members) {
    // A set, so a player with two words beginning "st" joins bucket 't' under "s" only once.
    std::set<char> next;
    for (const std::string& key : keys[m]) {
      // Keys that do not extend the prefix are skipped. A player with no keys at all lands in no
      // bucket and so in no shard.
      if (key.size() > depth && key.compare(0, depth, prefix) == 0) next.insert(key[depth]);
    }
    for (const char c : next) buckets[c].push_back(m);
  }
  // Buckets are filled in member order, so every shard keeps the players in their original order.
  for (const auto& [c, bucket] : buckets) Split(prefix + c, bucket, keys, limit, shards);
}

// Writes `text` into the temporary file of `file` and hands it to `batch`.
void WriteSearchFile(const std::string& file, const std::string& text, SiteBatch& batch) {
  auto staged = std::make_unique<PageFile>(file, "data file");
  if (staged->out() == nullptr) {
    Print("Can't >>open<< write your data file...\n  <%s>\n", file.c_str());
    Print("  Reason: %s\n", staged->reason());
    // Stops the run with code 1 rather than leave a shard that the index would name but that does
    // not exist.
    AbortRun(1);
  }
  std::fwrite(text.data(), 1, text.size(), staged->out());
  // Closed before it is handed over, since the batch only renames finished files.
  staged->Close();
  batch.Add(std::move(staged));
}

}  // namespace

// A word begins at position 0, or where a non-separator follows a separator. Example: "Al Bo"
// gives "al_b" (the key runs on past the blank) and "bo__".
std::vector<std::string> SearchWordKeys(std::string_view utf8Name) {
  const KeyChars text = KeyCharsOf(utf8Name);
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < text.chars.size(); ++i) {
    const bool start = i == 0 || (text.separator[i - 1] && !text.separator[i]);
    if (!start) continue;
    std::string key = text.chars.substr(i, kSearchKeyDepth);
    // Short words are padded with '_' so every key is exactly kSearchKeyDepth long, which Split's
    // depth test relies on.
    key.resize(kSearchKeyDepth, '_');
    // A repeated word beginning is kept once, at its first place.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

std::map<std::string, std::vector<std::size_t>> SearchShards(const std::vector<std::vector<std::string>>& keys,
                                                            std::size_t limit) {
  std::vector<std::size_t> all(keys.size());
  // Positions 0..n-1 in order, which makes shard member lists come out in player order.
  for (std::size_t m = 0; m < all.size(); ++m) all[m] = m;
  std::map<std::string, std::vector<std::size_t>> shards;
  // A limit of 0 behaves as 1.
  Split("", all, keys, std::max<std::size_t>(limit, 1), shards);
  return shards;
}

// Entry k and keys[k] belong to the same listed player, and shards refer to players by that
// position k.
std::vector<std::string> WriteSearchData(const HtmlPaths& paths, const StatsInfo& gInfo, Players players,
                                         SiteBatch& batch) {
  const std::vector<ListedPlayer> listed = ListedPlayers(paths, gInfo, players);
  std::vector<std::string> entries;
  std::vector<std::vector<std::string>> keys;
  entries.reserve(listed.size());
  keys.reserve(listed.size());
  for (const ListedPlayer& p : listed) {
    std::string entry = "[";
    AppendJsonString(entry, p.player->name);
    entry += ',';
    if (p.page.empty()) {
      entry += "null";
    } else {
      AppendJsonString(entry, p.page);
    }
    entry += ',';
    // rankPos is 0-based; the entry shows place rankPos + 1.
    entry += p.ranked ? std::to_string(std::int64_t{p.player->rankPos} + 1) : "null";
    entry += ',';
    if (p.ranked) {
      entry += "null";
    } else {
      AppendJsonString(entry, NotRankedText(gInfo, *p.player));
    }
    // His other names, by which the search finds him too.
    std::vector<std::string> playerKeys = SearchWordKeys(vor::ToUtf8(p.player->name));
    const auto number = static_cast<std::size_t>(p.player->plIndex);
    // The bounds test also rejects a negative plIndex before otherNames is indexed.
    if (p.player->plIndex >= 0 && number < gInfo.otherNames.size() && !gInfo.otherNames[number].empty()) {
      entry += ",[";
      bool firstName = true;
      for (const std::string& other : gInfo.otherNames[number]) {
        if (!firstName) entry += ',';
        firstName = false;
        AppendJsonString(entry, other);
        for (std::string& key : SearchWordKeys(vor::ToUtf8(other))) {
          // Keys shared by several names are merged, so a player appears once in any shard.
          if (std::find(playerKeys.begin(), playerKeys.end(), key) == playerKeys.end()) playerKeys.push_back(key);
        }
      }
      entry += ']';
    }
    entry += ']';
    entries.push_back(std::move(entry));
    keys.push_back(std::move(playerKeys));
  }
  const auto shards = SearchShards(keys);
  const std::string stem = paths.Path + paths.Core + "-search";
  std::vector<std::string> files;
  std::string index = "vortallySearchIndex([";
  bool first = true;
  for (const auto& [key, members] : shards) {
    if (!first) index += ',';
    first = false;
    // Keys hold only lower-case ASCII letters, digits and '_', so they go into the JSON and the
    // file names without escaping.
    index += "[\"" + key + "\"," + std::to_string(members.size()) + "]";
    std::string shard = "vortallySearchShard(\"" + key + "\",[";
    for (std::size_t k = 0; k < members.size(); ++k) {
      if (k > 0) shard += ",\n";
      shard += entries[members[k]];
    }
    shard += "]);\n";
    files.push_back(stem + "-" + key + ".js");
    WriteSearchFile(files.back(), shard, batch);
  }
  index += "]);\n";
  Print("        Writing... <%s.js> and %ld parts\n", stem.c_str(), static_cast<long>(shards.size()));
  // Added last, and Commit renames in the order added, so the index goes into place after every
  // shard it lists. The returned list names only the shards.
  WriteSearchFile(stem + ".js", index, batch);
  return files;
}

}  // namespace vortally
