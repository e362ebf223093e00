// Synthetic logs for the benchmarks: Counter-Strike server logs, Quake III
// games.log files, ngStats logs (UTF-16LE) and Vortally meta logs. The same
// kind, sizes and seed always give the same bytes.
//
//   loggen KIND [--lines N] [--players N] [--maps N] [--seed N] [--every-player] [-o FILE]
//
// KIND is cs, q3a, ngstats or meta. --lines is the number of log lines (cs,
// q3a), of records (ngstats) or of meta lines below the header (meta).
// --every-player (meta only) brings every one of the N players into the log,
// however many there are (no two names differ only in letter case): each
// map run takes its share of the players not seen yet, and each of a run's
// players frags in one of its first lines (a run needs as many lines as it
// has players, so --lines >= 41 x --maps).
// Without it, newcomers come by chance and a log of many players and few
// map runs leaves most of them out.
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Deterministic random numbers (splitmix64); the standard distributions differ
// between libraries, so all draws are made here.
class Rng {
 public:
  // Each seed maps to one fixed starting state, and so to one fixed sequence of draws. The three
  // writers and MetaWriter each build their own Rng from the same seed, and every choice they make
  // comes from it in a fixed order.
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  // Each call adds a fixed odd step to the state and then scrambles the sum with xor-shifts and
  // multiplies. The output depends only on how many draws came before, so no draw can be left out
  // or reordered without changing everything after it.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in 0..n-1 (n > 0).
  std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>((next() >> 11) % n); }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  // Compares one unit() draw with p. Since unit() is always below 1, chance(1.0) is always true
  // and chance(0.0) is never true, yet each call still uses up one draw.
  bool chance(double p) { return unit() < p; }

 private:
  // The only state of the generator: it advances by one step per next(), and below, unit and
  // chance each call next exactly once.
  std::uint64_t state_;
};

// Picks indexes 0..n-1 with weights 1/(i+1)^s, so a few regulars play much
// more often than the many occasional players, as on a real server.
class ZipfPicker {
 public:
  // Builds running sums of the weights, so cumulative_ rises with the index. With n=3 and s=1 it
  // holds 1, 1.5 and 1.833. Every writer builds it from sizes.players, which main keeps at two or
  // more, so pick always has a last sum to read.
  ZipfPicker(std::size_t n, double s) : cumulative_(n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      sum += 1.0 / std::pow(static_cast<double>(i + 1), s);
      cumulative_[i] = sum;
    }
  }
  // Scales one uniform draw to [0, total) and looks for the first running sum above it. With the
  // sums 1, 1.5 and 1.833, x=1.2 gives index 1 and x=0.4 gives index 0. The min keeps the result a
  // valid index if rounding ever lets x reach the last sum.
  std::size_t pick(Rng& rng) const {
    const double x = rng.unit() * cumulative_.back();
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), x);
    return std::min<std::size_t>(static_cast<std::size_t>(it - cumulative_.begin()),
                                 cumulative_.size() - 1);
  }

 private:
  // cumulative_[i] is the sum of the weights of indexes 0..i. It never decreases, which
  // upper_bound needs.
  std::vector<double> cumulative_;
};

// ---------------------------------------------------------------------------
// Output: one large buffer written in blocks.
class Output {
 public:
  // Reserves the flush threshold plus some slack, so that appends up to the point of a flush
  // normally do not reallocate the buffer.
  explicit Output(std::FILE* file) : file_(file) { buffer_.reserve(kBlock + 4096); }
  // Writes out whatever is left. main keeps its Output in an inner block so that this flush
  // happens before the file is closed.
  ~Output() { flush(); }
  // Text is only appended until the buffer holds at least kBlock bytes. Every write but the last
  // is therefore at least one block long, and the output bytes are the same however the text was
  // split into calls.
  void put(std::string_view text) {
    buffer_.append(text);
    if (buffer_.size() >= kBlock) flush();
  }
  void putf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes the whole buffer in one fwrite call. A short write prints a message and ends the
  // program with status 1, so callers never see a failure.
  void flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
      std::fprintf(stderr, "loggen: write failed\n");
      std::exit(1);
    }
    buffer_.clear();
  }

 private:
  // The flush threshold: 1 << 20 bytes, one MiB.
  static constexpr std::size_t kBlock = 1 << 20;
  // Not owned: Output never closes it. main closes a named file and leaves stdout open.
  std::FILE* file_;
  std::string buffer_;
};

// vsnprintf returns the full length the text needs, without the terminator. When that is under
// 1024 the stack copy is used as it is. Otherwise the text is formatted a second time into a heap
// string of exactly that length plus one. A negative result, a formatting error, writes nothing.
void Output::putf(const char* format, ...) {
  char small[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) return;
  if (static_cast<std::size_t>(n) < sizeof small) {
    put(std::string_view(small, static_cast<std::size_t>(n)));
    return;
  }
  // The extra byte takes the terminator that vsnprintf writes. The resize below then drops it, so
  // put never receives a trailing nul.
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  // The first vsnprintf used up the argument list, so it has to be started again before the second
  // pass.
  va_start(args, format);
  std::vsnprintf(big.data(), big.size(), format, args);
  va_end(args);
  big.resize(static_cast<std::size_t>(n));
  put(big);
}

// ---------------------------------------------------------------------------
// Names.

constexpr const char* kSyllables[] = {
    "ka", "ro", "mi", "zen", "dar", "vex", "lo", "tor", "ra", "shi", "gun", "nox", "bel",
    "fra", "qu", "ix", "an", "mor", "tek", "sly", "po", "jin", "hal", "ur", "ze", "vo",
    "kil", "dra", "wu", "ster", "bo", "fin", "gar", "ly", "nak", "oz", "pet", "rex",
};
constexpr const char* kClanTags[] = {"[ABC]", "=DK=", "{LoD}", "|TSG|", "-=X=-", "[NoX]", "oO"};
constexpr const char* kWords[] = {"Dark", "Mad", "Lord", "Big", "Old", "Tiny", "Evil", "Sir"};

// A player name of 3..28 characters: syllables, sometimes a clan tag, a
// second word, digits, a Latin-1 letter (as UTF-8) or a duplicate marker.
std::string MakeName(Rng& rng, bool allowSpace, bool allowParens) {
  std::string name;
  // Each of these steps takes its own draw whether or not it changes the name, so the number of
  // draws per name varies from name to name.
  if (rng.chance(0.15)) name += kClanTags[rng.below(std::size(kClanTags))];
  if (allowSpace && rng.chance(0.15)) {
    name += kWords[rng.below(std::size(kWords))];
    name += ' ';
  }
  // Two to four syllables. below(3) gives 0..2.
  const int syllables = 2 + static_cast<int>(rng.below(3));
  const std::size_t first = name.size();
  // first marks where the syllables begin, after any clan tag or word. Every syllable starts with
  // a lower-case ASCII letter, so the arithmetic on the next line always yields its capital.
  for (int i = 0; i < syllables; ++i) name += kSyllables[rng.below(std::size(kSyllables))];
  // Most players capitalise their name.
  if (rng.chance(0.7)) name[first] = static_cast<char>(name[first] - 'a' + 'A');
  // A number from 0 to 999, printed without leading zeros.
  if (rng.chance(0.3)) name += std::to_string(rng.below(1000));
  if (rng.chance(0.05)) name += "\xC3\xA9";  // e acute
  // Only the Counter-Strike writer passes allowParens.
  if (allowParens && rng.chance(0.03)) name = "(1)" + name;
  return name;
}

// Lower-case copy of an ASCII name, the key under which a reader that
// ignores letter case knows it.
std::string Folded(std::string name) {
  // Only ASCII A..Z are changed. The two UTF-8 bytes of the e acute fall outside that range and
  // pass through unchanged.
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// N distinct names; duplicates get a running number. With ignoreCase, names
// that differ only in letter case count as duplicates too.
std::vector<std::string> MakeNames(Rng& rng, std::size_t n, bool allowSpace, bool allowParens,
                                   bool ignoreCase = false) {
  // Each pass of the outer loop adds exactly one name, so it runs n times. The seen set holds the
  // key of every name kept so far.
  std::vector<std::string> names;
  std::set<std::string> seen;
  names.reserve(n);
  while (names.size() < n) {
    std::string name = MakeName(rng, allowSpace, allowParens);
    // The cut comes before the duplicate check, so the digits appended below can still lengthen
    // the name.
    if (name.size() > 28) name.resize(28);
    // Each clash adds one random digit and tries the key again. With ignoreCase the key is the
    // folded form, so "Kaname" and "kaname" clash and the second might become "kaname4". The
    // stored name keeps its own letter case.
    while (!seen.insert(ignoreCase ? Folded(name) : name).second) {
      name += std::to_string(rng.below(10));
    }
    names.push_back(std::move(name));
  }
  return names;
}

// Wall clock of the synthetic server: a running count of seconds after a base
// date, printed in each log's own format.
struct Clock {
  std::int64_t seconds = 0;
  // Splits the running seconds into days, hours, minutes and seconds, adds them to the base
  // fields, and then lets NormaliseUtc carry any overflow. For example, seconds = 90061 adds one
  // day, one hour, one minute and one second.
  std::tm at() const {
    std::tm base{};
    // std::tm counts years from 1900 and months from 0, which is why the printers add 1900 and 1.
    base.tm_year = 2013 - 1900;
    base.tm_mon = 7;
    base.tm_mday = 5;
    base.tm_hour = 20;
    base.tm_min = 50;
    base.tm_sec = 0;
    // timegm-free normalisation: add whole days and the rest by hand.
    std::int64_t s = seconds;
    base.tm_mday += static_cast<int>(s / 86400);
    s %= 86400;
    base.tm_hour += static_cast<int>(s / 3600);
    s %= 3600;
    base.tm_min += static_cast<int>(s / 60);
    base.tm_sec += static_cast<int>(s % 60);
    // Normalisation works on a copy whose daylight flag is cleared. The time-zone-dependent mktime
    // is never called, so the output is the same on every machine.
    std::tm norm = base;
    norm.tm_isdst = 0;
    NormaliseUtc(norm);
    return norm;
  }
  // Calendar normalisation without the local time zone.
  static void NormaliseUtc(std::tm& t) {
    // Days per month from January, with February's leap day added separately below.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    t.tm_min += t.tm_sec / 60;
    t.tm_sec %= 60;
    t.tm_hour += t.tm_min / 60;
    t.tm_min %= 60;
    t.tm_mday += t.tm_hour / 24;
    t.tm_hour %= 24;
    // Runs once per whole month by which the day overflows, so a large day count walks month by
    // month across years.
    for (;;) {
      const int year = t.tm_year + 1900;
      // The Gregorian rule: every fourth year, except centuries that are not divisible by 400.
      const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
      const int days = kDays[t.tm_mon] + (t.tm_mon == 1 && leap ? 1 : 0);
      if (t.tm_mday <= days) break;
      t.tm_mday -= days;
      if (++t.tm_mon == 12) {
        t.tm_mon = 0;
        ++t.tm_year;
      }
    }
  }
};

// Defaults for every kind. For meta, main replaces players and maps unless they were given on the
// command line.
struct Sizes {
  // The total line budget. Each writer counts its lines against it and stops at it.
  std::uint64_t lines = 1000000;
  std::size_t players = 200;
  std::size_t maps = 500;
  std::uint64_t seed = 1;
  bool everyPlayer = false;
};

// Lines of map run m (0-based) when `total` lines are spread over `maps` runs.
std::uint64_t MapEnd(const Sizes& sizes, std::size_t m) {
  // The cumulative line count at the end of run m. The integer division spreads the remainder over
  // the runs: with lines=10 and maps=3 the runs end at 3, 6 and 10, so the last run always ends
  // exactly at the total.
  return sizes.lines * (m + 1) / sizes.maps;
}

// ---------------------------------------------------------------------------
// Counter-Strike (Half-Life) server log.

constexpr const char* kCsMaps[] = {
    "de_dust2", "de_inferno", "de_nuke", "de_train", "cs_office", "de_aztec", "cs_italy",
    "de_dust", "cs_assault", "de_cbble", "de_prodigy", "cs_militia", "de_piranesi", "cs_estate",
};
// Weapons of the Counter-Strike vocabulary, most common first in the weights.
constexpr const char* kCsWeapons[] = {
    "awp", "g3sg1", "glock18", "m249", "m3", "m4a1", "mp5navy", "tank", "tmp", "usp",
    "ak47", "sg552", "deagle", "knife", "p90", "scout", "p228", "grenade", "xm1014",
    "debris", "aug", "mac10", "elite", "headshot", "fiveseven", "sg550", "ump45",
};
// Weights by index, matching kCsWeapons one to one; both have 27 entries. A weight of 0 is never
// drawn. They add up to 119, the range that weapon() and weaponIndex() draw from.
constexpr int kCsWeaponWeights[] = {
    12, 1, 6, 2, 3, 20, 5, 0, 2, 8, 22, 3, 10, 2, 4, 3, 2, 2, 1, 0, 3, 2, 1, 0, 1, 1, 3,
};
// Weapons of newer versions that the vocabulary does not know.
constexpr const char* kCsNewWeapons[] = {"famas", "galil", "sg550", "m249"};
constexpr const char* kCsPlayerEvents[] = {
    "Spawned_With_The_Bomb", "Got_The_Bomb", "Dropped_The_Bomb", "Planted_The_Bomb",
    "Begin_Bomb_Defuse_Without_Kit", "Begin_Bomb_Defuse_With_Kit", "Defused_The_Bomb",
    "Touched_A_Hostage", "Rescued_A_Hostage", "Killed_A_Hostage",
};
constexpr const char* kCsChat[] = {
    "gg", "nice shot", "rush b", "[ ## BOMB ## ]", "lol", "who has the bomb?", "ns", "go go go",
    "cover me", "need backup", "brb", "wp all",
};
// runMap writes one cvar line per entry, each with a random value from 0 to 99.
constexpr const char* kCsCvars[] = {
    "mp_friendlyfire", "mp_timelimit", "mp_roundtime", "mp_c4timer", "mp_freezetime",
    "mp_buytime", "mp_startmoney", "mp_maxrounds", "mp_autoteambalance", "mp_limitteams",
    "sv_gravity", "sv_maxspeed", "mp_footsteps", "mp_flashlight",
};

class CsWriter {
 public:
  // Members are initialised in the order they are declared, so rng_ is seeded before names_ draws
  // from it. The Steam ids are drawn next, after all the names, which fixes the order of draws for
  // a given seed.
  CsWriter(const Sizes& sizes, Output& out)
      : sizes_(sizes), out_(out), rng_(sizes.seed), names_(MakeNames(rng_, sizes.players, true, true)),
        picker_(sizes.players, 0.8) {
    steam_.resize(sizes.players);
    for (std::size_t i = 0; i < sizes.players; ++i) {
      // About one player in five is a bot. Bots get no validation line in connect.
      if (rng_.chance(0.2)) {
        steam_[i] = "BOT";
      } else {
        steam_[i] = "STEAM_0:" + std::to_string(rng_.below(2)) + ":" +
                    std::to_string(1000000 + rng_.below(90000000));
      }
    }
    // Summed once here instead of on every weapon() call. For these weights the sum is 119.
    int total = 0;
    for (int w : kCsWeaponWeights) total += w;
    weaponTotal_ = total;
  }

  // Stops early once the budget is spent, so a small --lines can produce fewer map runs than
  // --maps.
  void run() {
    for (std::size_t m = 0; m < sizes_.maps && written_ < sizes_.lines; ++m) runMap(m);
  }

 private:
  // One seat on the server. player indexes names_ and steam_, userId is new for every connection,
  // and team is printed through TeamName.
  struct Slot {
    std::size_t player;
    int userId;
    int team;  // 0 none, 1 CT, 2 TERRORIST
  };

  // A player who is not on the server at the moment.
  std::size_t absent(const std::vector<Slot>& slots) {
    for (;;) {
      const std::size_t p = picker_.pick(rng_);
      if (std::none_of(slots.begin(), slots.end(), [p](const Slot& s) { return s.player == p; })) {
        return p;
      }
    }
  }

  // Team 0, a player who has not joined yet, prints as an empty team field.
  static const char* TeamName(int team) {
    return team == 1 ? "CT" : team == 2 ? "TERRORIST" : "";
  }

  // Starts a line: the date prefix. Returns false when the budget is spent.
  bool begin() {
    // Every log line goes through here. When this returns true the caller writes the rest of the
    // line, so a line is either written whole or not at all. The clock moves 0 to 2 seconds per
    // line and never goes back, even across map runs.
    if (written_ >= sizes_.lines) return false;
    clock_.seconds += rng_.below(3);
    const std::tm t = clock_.at();
    out_.putf("L %02d/%02d/%04d - %02d:%02d:%02d: ", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
              t.tm_hour, t.tm_min, t.tm_sec);
    ++written_;
    return true;
  }

  // Builds the quoted player form, name<userid><steamid><team>, from the slot's current player and
  // team.
  std::string who(const Slot& s) const {
    return names_[s.player] + "<" + std::to_string(s.userId) + "><" + steam_[s.player] + "><" +
           TeamName(s.team) + ">";
  }

  // About 4% of draws return a weapon from the newer list. Otherwise x falls in 0..118 and the
  // weights are subtracted in order until x goes negative: x=12 passes awp with 0 left and stops
  // at g3sg1. The fallback return is never reached, because x is always below the total.
  const char* weapon() {
    if (rng_.chance(0.04)) return kCsNewWeapons[rng_.below(std::size(kCsNewWeapons))];
    int x = static_cast<int>(rng_.below(static_cast<std::uint32_t>(weaponTotal_)));
    for (std::size_t i = 0; i < std::size(kCsWeapons); ++i) {
      x -= kCsWeaponWeights[i];
      if (x < 0) return kCsWeapons[i];
    }
    return kCsWeapons[5];
  }

  // Writes up to four lines for a joining slot. The name is built before the team is set, so these
  // lines show the slot's previous team, which is empty for a new connection. The team is drawn
  // and stored even when the budget stops the lines.
  void connect(Slot& s) {
    const std::string name = who(s);
    if (begin()) {
      out_.putf("\"%s\" connected, address \"10.%u.%u.%u:27005\"\n", name.c_str(), rng_.below(256),
                rng_.below(256), rng_.below(256));
    }
    if (s.player < steam_.size() && steam_[s.player] != "BOT" && begin()) {
      out_.putf("\"%s\" STEAM USERID validated\n", name.c_str());
    }
    if (begin()) out_.putf("\"%s\" entered the game\n", name.c_str());
    const int team = 1 + static_cast<int>(rng_.below(2));
    if (begin()) out_.putf("\"%s\" joined team \"%s\"\n", name.c_str(), TeamName(team));
    s.team = team;
  }

  // Writes a map header, seats the run's players, writes play lines until the run's share of the
  // budget is used, then closes the run. The header and connect lines also use up the budget and
  // can run past the run's end, in which case the run has no play lines.
  void runMap(std::size_t m) {
    const std::uint64_t end = std::min(MapEnd(sizes_, m), sizes_.lines);
    const char* map = kCsMaps[rng_.below(std::size(kCsMaps))];
    if (begin()) {
      // The map number is printed modulo 10000 so that it always fits four digits.
      out_.putf("Log file started (file \"logs/L%04zu%03u.log\") (game \"cstrike\") (version "
                "\"48/1.1.2.7/Stdio/6027\")\n",
                m % 10000, rng_.below(1000));
    }
    if (begin()) out_.putf("Loading map \"%s\"\n", map);
    if (begin()) out_.put("Server cvars start\n");
    for (const char* cvar : kCsCvars) {
      if (begin()) out_.putf("Server cvar \"%s\" = \"%u\"\n", cvar, rng_.below(100));
    }
    if (begin()) out_.put("Server cvars end\n");
    if (begin()) out_.putf("Started map \"%s\" (CRC \"%u\")\n", map, rng_.below(2000000000));

    // The players of this map run: 8..24 of the server's regulars and guests.
    std::vector<Slot> slots;
    // From 8 to 24 seats, but no more than there are players, so --players 2 gives two seats.
    const std::size_t want = std::min<std::size_t>(sizes_.players, 8 + rng_.below(17));
    // A set keeps the seated players distinct. Every weight is positive, so repeated picks
    // eventually supply enough distinct players.
    std::set<std::size_t> chosen;
    while (chosen.size() < want) chosen.insert(picker_.pick(rng_));
    // User ids keep counting across the whole log and are never reused, not even for a returning
    // player.
    for (std::size_t p : chosen) slots.push_back(Slot{p, nextUserId_++, 0});
    for (Slot& s : slots) connect(s);

    int ctScore = 0;
    int tScore = 0;
    while (written_ < end) body(slots, ctScore, tScore);
    // The closing line is written only while the budget lasts. begin() then checks the budget
    // again.
    if (written_ < sizes_.lines && begin()) out_.put("Log file closed\n");
  }

  // One line of play.
  void body(std::vector<Slot>& slots, int& ctScore, int& tScore) {
    const std::uint32_t r = rng_.below(1000);
    Slot& a = slots[rng_.below(static_cast<std::uint32_t>(slots.size()))];
    // a and b point into slots. Nothing in body adds or removes seats, so these pointers stay
    // valid.
    Slot* b = &slots[rng_.below(static_cast<std::uint32_t>(slots.size()))];
    // Mostly opponents, sometimes a team mate.
    for (int tries = 0; tries < 8 && (b == &a || (b->team == a.team && !rng_.chance(0.03))); ++tries) {
      // At most eight redraws. After that b can still be a, or a team mate, for example when every
      // seat is on one team.
      b = &slots[rng_.below(static_cast<std::uint32_t>(slots.size()))];
    }
    if (r < 360) {
      if (begin()) {
        out_.putf("\"%s\" killed \"%s\" with \"%s\"\n", who(a).c_str(), who(*b).c_str(), weapon());
      }
    } else if (r < 400) {
      // "world" is listed twice, so it is drawn twice as often as each of the others.
      static constexpr const char* kSuicides[] = {
          "with \"world\"", "with \"world\"", "with \"grenade\"", "with \"worldspawn\" (world)",
          "with \"trigger_hurt\" (world)"};
      if (begin()) {
        out_.putf("\"%s\" committed suicide %s\n", who(a).c_str(),
                  kSuicides[rng_.below(std::size(kSuicides))]);
      }
    } else if (r < 520) {
      if (begin()) {
        out_.putf("\"%s\" attacked \"%s\" with \"%s\" (damage \"%u\") (damage_armor \"%u\") "
                  "(health \"%u\") (armor \"%u\")\n",
                  who(a).c_str(), who(*b).c_str(), weapon(), 10 + rng_.below(90), rng_.below(30),
                  rng_.below(100), rng_.below(100));
      }
    } else if (r < 680) {
      if (begin()) {
        out_.putf("\"%s\" triggered \"%s\"\n", who(a).c_str(),
                  kCsPlayerEvents[rng_.below(std::size(kCsPlayerEvents))]);
      }
    } else if (r < 740) {
      if (begin()) {
        out_.putf("\"%s\" %s \"%s\"\n", who(a).c_str(), rng_.chance(0.5) ? "say" : "say_team",
                  kCsChat[rng_.below(std::size(kCsChat))]);
      }
    } else if (r < 820) {
      // Round end and start.
      const bool ct = rng_.chance(0.5);
      (ct ? ctScore : tScore) += 1;
      if (begin()) {
        out_.putf("Team \"%s\" triggered \"%s\" (CT \"%d\") (T \"%d\")\n", ct ? "CT" : "TERRORIST",
                  ct ? "CTs_Win" : "Terrorists_Win", ctScore, tScore);
      }
      // Each of these three lines takes its own place in the budget, so near the end of the budget
      // a round can stop partway through.
      if (begin()) out_.put("World triggered \"Round_End\"\n");
      if (begin()) out_.put("World triggered \"Round_Start\"\n");
    } else if (r < 850) {
      // A player leaves and another takes the slot.
      if (begin()) out_.putf("\"%s\" disconnected\n", who(a).c_str());
      // The seat passes to a player who is absent, with a new user id and team 0. The connect
      // lines that follow show the newcomer first without a team and then joining one.
      a.player = absent(slots);
      a.userId = nextUserId_++;
      a.team = 0;
      connect(a);
    } else if (r < 880) {
      // connect always leaves a seat on team 1 or 2, so this swaps CT and TERRORIST.
      a.team = 3 - a.team;
      if (begin()) out_.putf("\"%s\" joined team \"%s\"\n", who(a).c_str(), TeamName(a.team));
    } else if (r < 882) {
      // A name change: the slot keeps its user id under another name.
      const std::size_t other = absent(slots);
      // The seat takes the new player only when the line is written. Once the budget is spent the
      // seat keeps its old player.
      if (begin()) {
        out_.putf("\"%s\" changed name to \"%s\"\n", who(a).c_str(), names_[other].c_str());
        a.player = other;
      }
    } else if (r < 940) {
      if (begin()) {
        out_.putf("[META] dll: Updating plugins...\n");
      }
    } else if (r < 970) {
      if (begin()) {
        out_.putf("Rcon: \"rcon %u \"\" status\" from \"192.168.1.%u:27005\"\n",
                  rng_.below(100000), rng_.below(255));
      }
    } else {
      if (begin()) out_.putf("Server say \"Next map in %u minutes\"\n", 1 + rng_.below(30));
    }
  }

  // References held by the writer: the Sizes and Output must outlive it. main builds each writer
  // as a temporary inside the block that holds the Output.
  const Sizes& sizes_;
  Output& out_;
  // Declared before names_ and picker_ on purpose, so that it is seeded before the constructor
  // draws names from it.
  Rng rng_;
  std::vector<std::string> names_;
  std::vector<std::string> steam_;
  // The exponent 0.8 spreads play less steeply than weights of 1/i would.
  ZipfPicker picker_;
  // One clock for the whole log. It is never reset between map runs.
  Clock clock_;
  int weaponTotal_ = 0;
  int nextUserId_ = 1;
  // Lines written so far, checked against sizes_.lines by begin() and against each run's MapEnd by
  // runMap.
  std::uint64_t written_ = 0;
};

// ---------------------------------------------------------------------------
// Quake III Arena games.log.

constexpr const char* kQ3Maps[] = {"q3dm17", "q3dm6", "q3tourney4", "q3dm13", "q3dm7",
                                   "q3tourney2", "q3ctf4", "q3dm1", "pro-q3dm6", "q3dm4"};
// Means of death with their numbers in the game.
struct Mod {
  const char* name;
  int number;
  int weight;
};
constexpr Mod kQ3FragMods[] = {
    {"MOD_SHOTGUN", 1, 8},        {"MOD_GAUNTLET", 2, 2},       {"MOD_MACHINEGUN", 3, 10},
    {"MOD_GRENADE", 4, 2},        {"MOD_GRENADE_SPLASH", 5, 4}, {"MOD_ROCKET", 6, 14},
    {"MOD_ROCKET_SPLASH", 7, 16}, {"MOD_PLASMA", 8, 6},         {"MOD_PLASMA_SPLASH", 9, 4},
    {"MOD_RAILGUN", 10, 14},      {"MOD_LIGHTNING", 11, 10},    {"MOD_BFG", 12, 2},
    {"MOD_BFG_SPLASH", 13, 1},    {"MOD_TELEFRAG", 18, 1},
};
constexpr Mod kQ3WorldMods[] = {
    {"MOD_FALLING", 19, 3}, {"MOD_TRIGGER_HURT", 22, 5}, {"MOD_LAVA", 16, 1},
    {"MOD_WATER", 14, 1},   {"MOD_CRUSH", 17, 1},        {"MOD_SLIME", 15, 1},
};
constexpr Mod kQ3SelfMods[] = {
    {"MOD_ROCKET_SPLASH", 7, 6}, {"MOD_GRENADE_SPLASH", 5, 2}, {"MOD_PLASMA_SPLASH", 9, 1},
    {"MOD_SUICIDE", 20, 2},      {"MOD_BFG_SPLASH", 13, 1},
};
constexpr const char* kQ3Items[] = {
    "weapon_rocketlauncher", "ammo_rockets", "item_armor_body", "item_health_large",
    "weapon_railgun",        "ammo_slugs",   "item_armor_shard", "item_health",
    "weapon_shotgun",        "ammo_shells",  "weapon_plasmagun", "ammo_cells",
    "item_quad",             "weapon_lightning", "ammo_lightning", "item_armor_combat",
};
constexpr const char* kQ3Models[] = {"xian/default", "sarge", "uriel/zael", "visor", "doom",
                                     "keel", "major", "ranger/default"};
constexpr const char* kQ3Chat[] = {"gg", "team red", "lol", "nice rail", "camper!", "brb",
                                   "Welcome to the Arenas Eternal, warrior.", "rematch?"};

// Adds up the table's weights on every call and walks them as CsWriter::weapon does. For
// kQ3SelfMods the total is 12: x=7 passes MOD_ROCKET_SPLASH with 1 left and stops at
// MOD_GRENADE_SPLASH. mods[0] is never actually returned as a fallback, because x is always below
// the total.
template <std::size_t N>
const Mod& PickMod(Rng& rng, const Mod (&mods)[N]) {
  int total = 0;
  for (const Mod& m : mods) total += m.weight;
  int x = static_cast<int>(rng.below(static_cast<std::uint32_t>(total)));
  for (const Mod& m : mods) {
    x -= m.weight;
    if (x < 0) return m;
  }
  return mods[0];
}

// A Quake III name with colour codes such as ^1Bo^7b in some of them.
std::string ColourName(Rng& rng, const std::string& plain) {
  // About 35% of names get colour codes. The rest come back as they are, after a single draw.
  if (!rng.chance(0.35)) return plain;
  std::string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // The first character always gets a code, and each later one does with chance 0.2. "Bob" can
    // become "^1Bo^7b^7", since the closing ^7 is always added.
    if (i == 0 || rng.chance(0.2)) {
      out += '^';
      out += static_cast<char>('0' + rng.below(8));
    }
    out += plain[i];
  }
  out += "^7";
  return out;
}

class Q3Writer {
 public:
  // The plain names come from the same generator, and each is then coloured in turn, so the colour
  // draws follow all the name draws.
  Q3Writer(const Sizes& sizes, Output& out)
      : sizes_(sizes), out_(out), rng_(sizes.seed), picker_(sizes.players, 0.8) {
    const std::vector<std::string> plain = MakeNames(rng_, sizes.players, true, false);
    for (const std::string& name : plain) names_.push_back(ColourName(rng_, name));
  }

  void run() {
    for (std::size_t m = 0; m < sizes_.maps && written_ < sizes_.lines; ++m) runGame(m);
  }

 private:
  struct Client {
    std::size_t player;
    int id;
    int score;
  };

  std::size_t absent(const std::vector<Client>& clients) {
    for (;;) {
      const std::size_t p = picker_.pick(rng_);
      if (std::none_of(clients.begin(), clients.end(), [p](const Client& c) { return c.player == p; })) {
        return p;
      }
    }
  }

  // The timestamp is the game clock in seconds, printed as minutes:seconds with the minutes three
  // characters wide. A clock of 125.7 prints as "  2:05 ".
  bool begin() {
    if (written_ >= sizes_.lines) return false;
    const int t = static_cast<int>(clock_);
    out_.putf("%3d:%02d ", t / 60, t % 60);
    ++written_;
    return true;
  }

  // The model depends only on the player index, so a player keeps one model every time this line
  // is written. The number after the name and both colour numbers are drawn again on each call.
  void userinfo(const Client& c) {
    if (begin()) {
      out_.putf("ClientUserinfoChanged: %d n\\%s\\t\\%d\\model\\%s\\hmodel\\%s\\g_redteam\\\\g_blueteam"
                "\\\\c1\\%u\\c2\\%u\\hc\\100\\w\\0\\l\\0\\tt\\0\\tl\\0\n",
                c.id, names_[c.player].c_str(), static_cast<int>(rng_.below(3)),
                kQ3Models[c.player % std::size(kQ3Models)], kQ3Models[c.player % std::size(kQ3Models)],
                rng_.below(10), rng_.below(10));
    }
  }

  // The three join lines share one client id. Each one takes budget on its own, so a join can be
  // cut short at the end of the budget.
  void join(Client& c) {
    if (begin()) out_.putf("ClientConnect: %d\n", c.id);
    userinfo(c);
    if (begin()) out_.putf("ClientBegin: %d\n", c.id);
  }

  void runGame(std::size_t m) {
    const std::uint64_t end = std::min(MapEnd(sizes_, m), sizes_.lines);
    // The lines left for this game, at least 1 so that step stays finite. Example: 1000 lines make
    // step 0.9 s.
    const std::uint64_t lines = std::max<std::uint64_t>(1, end - written_);
    // A game lasts about 15 minutes of clock whatever its line count.
    const double step = 900.0 / static_cast<double>(lines);
    // Unlike the Counter-Strike clock, this one starts again at zero for every game.
    clock_ = 0;
    const char* map = kQ3Maps[rng_.below(std::size(kQ3Maps))];
    if (begin()) out_.put("------------------------------------------------------------\n");
    if (begin()) {
      out_.putf("InitGame: \\sv_floodProtect\\1\\sv_maxPing\\0\\sv_minPing\\0\\sv_maxRate\\10000"
                "\\sv_minRate\\0\\sv_hostname\\Bench Server\\g_gametype\\0\\sv_privateClients\\2"
                "\\sv_maxclients\\16\\sv_allowDownload\\0\\dmflags\\0\\fraglimit\\20\\timelimit\\15"
                "\\g_maxGameClients\\0\\capturelimit\\8\\version\\ioq3 1.36 linux-x86_64 Apr 12 2009"
                "\\protocol\\68\\mapname\\%s\\gamename\\baseq3\\g_needpass\\0\n",
                map);
    }
    // The chance is drawn before begin(), so the sequence of draws is the same whether or not the
    // line fits the budget.
    if (rng_.chance(0.3) && begin()) out_.put("Warmup:\n");
    std::vector<Client> clients;
    // From 4 to 15 clients, no more than there are players. With --players 2 both play.
    const std::size_t want = std::min<std::size_t>(sizes_.players, 4 + rng_.below(12));
    std::set<std::size_t> chosen;
    while (chosen.size() < want) chosen.insert(picker_.pick(rng_));
    // Client ids start at 0 in each game. A seat keeps its id when another player takes it over.
    int id = 0;
    for (std::size_t p : chosen) clients.push_back(Client{p, id++, 0});
    for (Client& c : clients) join(c);

    // Leave room for the closing lines.
    const std::uint64_t closing = 3 + clients.size();
    // Leaves room for the exit line, one score line per client, the shutdown line and the
    // separator, which is 3 plus the client count. Each body line adds step × 2 × unit() seconds,
    // step on average, so the clock comes to about 900 s by the end.
    while (written_ + closing < end) {
      clock_ += step * 2 * rng_.unit();
      body(clients);
    }
    // The exit line never shows a time before 15:00, even when the random steps fell short.
    clock_ = std::max(clock_, 900.0);
    if (begin()) out_.put("Exit: Timelimit hit.\n");
    for (const Client& c : clients) {
      if (begin()) {
        out_.putf("score: %d  ping: %u  client: %d %s\n", c.score, rng_.below(120), c.id,
                  names_[c.player].c_str());
      }
    }
    if (begin()) out_.put("ShutdownGame:\n");
    if (begin()) out_.put("------------------------------------------------------------\n");
  }

  // One draw in 0..999 picks the event: frags take 0-299, world deaths 300-329, self kills
  // 330-349, team changes 350-352, items 353-799, chat 800-849, userinfo 850-879, reconnects
  // 880-899, bare timestamps 900-949 and tells the rest.
  void body(std::vector<Client>& clients) {
    const std::uint32_t r = rng_.below(1000);
    Client& a = clients[rng_.below(static_cast<std::uint32_t>(clients.size()))];
    Client* b = &clients[rng_.below(static_cast<std::uint32_t>(clients.size()))];
    // Only a clash with a is redrawn, up to eight times, so b can still be a by chance.
    for (int tries = 0; tries < 8 && b == &a; ++tries) {
      b = &clients[rng_.below(static_cast<std::uint32_t>(clients.size()))];
    }
    if (r < 300) {
      // When b is still a, no frag line is written for this pass, although its draws have been
      // spent.
      if (b == &a) return;
      const Mod& mod = PickMod(rng_, kQ3FragMods);
      // A frag adds one to the scorer, and world deaths and self kills take one away. The scores
      // are printed in the score lines when the game ends.
      ++a.score;
      if (begin()) {
        out_.putf("Kill: %d %d %d: %s killed %s by %s\n", a.id, b->id, mod.number,
                  names_[a.player].c_str(), names_[b->player].c_str(), mod.name);
      }
    } else if (r < 330) {
      const Mod& mod = PickMod(rng_, kQ3WorldMods);
      --a.score;
      if (begin()) {
        out_.putf("Kill: 1022 %d %d: <world> killed %s by %s\n", a.id, mod.number,
                  names_[a.player].c_str(), mod.name);
      }
    } else if (r < 350) {
      const Mod& mod = PickMod(rng_, kQ3SelfMods);
      --a.score;
      if (begin()) {
        out_.putf("Kill: %d %d %d: %s killed %s by %s\n", a.id, a.id, mod.number,
                  names_[a.player].c_str(), names_[a.player].c_str(), mod.name);
      }
    } else if (r < 353) {
      if (begin()) {
        out_.putf("Kill: %d %d 25: %s killed %s by MOD_CHANGE_TEAM\n", a.id, a.id,
                  names_[a.player].c_str(), names_[a.player].c_str());
      }
    } else if (r < 800) {
      if (begin()) out_.putf("Item: %d %s\n", a.id, kQ3Items[rng_.below(std::size(kQ3Items))]);
    } else if (r < 850) {
      if (begin()) {
        out_.putf("say: %s: %s\n", names_[a.player].c_str(), kQ3Chat[rng_.below(std::size(kQ3Chat))]);
      }
    } else if (r < 880) {
      userinfo(a);
    } else if (r < 900) {
      // A client leaves and another takes the slot.
      if (begin()) out_.putf("ClientDisconnect: %d\n", a.id);
      // The seat keeps its client id, takes a player who is absent and starts again from a score
      // of 0.
      a.player = absent(clients);
      a.score = 0;
      join(a);
    } else if (r < 950) {
      if (begin()) out_.put("\n");  // the clock with nothing after it
    } else {
      if (begin()) out_.putf("tell: %s to %s: hi\n", names_[a.player].c_str(), names_[b->player].c_str());
    }
  }

  const Sizes& sizes_;
  Output& out_;
  Rng rng_;
  std::vector<std::string> names_;
  ZipfPicker picker_;
  double clock_ = 0;
  std::uint64_t written_ = 0;
};

// ---------------------------------------------------------------------------
// ngStats log of Unreal Tournament: tab-separated records in UTF-16LE with a
// byte order mark and CR LF line ends.

constexpr const char* kUtMaps[] = {"DM-Deck16][", "DM-Morpheus", "DM-Phobos", "DM-Stalwart",
                                   "CTF-Face", "DM-Codex", "DM-Fractal", "DM-Curse]["};
constexpr const char* kUtWeapons[] = {
    "Impact Hammer", "Minigun", "Enforcer", "Double Enforcer", "Pulse Gun", "Shock Rifle",
    "Rocket Launcher", "Flak Cannon", "GES Bio Rifle", "Ripper", "Sniper Rifle", "Redeemer",
    "Translocator", "Chainsaw", "Enhanced Shock Rifle",
};
constexpr const char* kUtDamage[] = {"shredded", "RocketDeath", "shot", "Pulsed", "Decapitated",
                                     "Eradicated", "Corroded", "Burned"};
constexpr const char* kUtEnvironment[] = {"Fell", "Drowned", "Crushed", "Burned", "Corroded"};
constexpr const char* kUtItems[] = {"Health Vial", "Shield Belt", "Body Armor", "Thigh Pads",
                                    "Flak Shells", "Rockets", "Damage Amplifier", "Health Pack"};

class NgStatsWriter {
 public:
  // MakeName adds the two-byte e acute at most once, so replacing the first occurrence with its
  // one-byte Latin-1 form converts every name fully.
  NgStatsWriter(const Sizes& sizes, Output& out)
      : sizes_(sizes), out_(out), rng_(sizes.seed), names_(MakeNames(rng_, sizes.players, false, false)),
        picker_(sizes.players, 0.8) {
    // Names of ngStats logs are ASCII or Latin-1: narrow the UTF-8 e acute.
    for (std::string& name : names_) {
      const std::size_t at = name.find("\xC3\xA9");
      if (at != std::string::npos) name.replace(at, 2, "\xE9");
    }
  }

  void run() {
    // Written once at the start of the file and not counted against the line budget.
    out_.put(std::string_view("\xFF\xFE", 2));
    for (std::size_t m = 0; m < sizes_.maps && written_ < sizes_.lines; ++m) runGame(m);
  }

 private:
  // One seat in the game: player indexes names_, and id is the number the records use, taken from
  // nextId_.
  struct Slot {
    std::size_t player;
    int id;
  };

  std::size_t absent(const std::vector<Slot>& slots) {
    for (;;) {
      const std::size_t p = picker_.pick(rng_);
      if (std::none_of(slots.begin(), slots.end(), [p](const Slot& s) { return s.player == p; })) {
        return p;
      }
    }
  }

  // Writes one record, given as Latin-1 text with tabs, as UTF-16LE.
  void record(const std::string& text) {
    // Each record costs one line of the budget, and records past the budget are dropped as a
    // whole. The record is the clock with two decimals, a tab, the text and CR LF. Every byte
    // becomes that byte followed by a zero byte, which encodes Latin-1 as UTF-16LE: "kill" becomes
    // k,0,i,0,l,0,l,0.
    if (written_ >= sizes_.lines) return;
    ++written_;
    // wide_ is reused from record to record to avoid a new allocation for each one, so it has to
    // be emptied first.
    wide_.clear();
    char stamp[32];
    const int n = std::snprintf(stamp, sizeof stamp, "%.2f\t", clock_);
    for (int i = 0; i < n; ++i) widen(static_cast<unsigned char>(stamp[i]));
    for (char c : text) widen(static_cast<unsigned char>(c));
    widen('\r');
    widen('\n');
    out_.put(wide_);
  }
  void widen(unsigned char c) {
    wide_.push_back(static_cast<char>(c));
    wide_.push_back('\0');
  }

  // Seven records for every player who joins, whether at the start of a game or as a replacement
  // in body.
  void connect(const Slot& s) {
    const std::string id = std::to_string(s.id);
    const std::string& name = names_[s.player];
    record("player\tRename\t" + name + "\t" + id);
    record("player\tTeamchange\t" + id + "\t255");
    record("player\tConnect\t" + name + "\t" + id + "\tFalse");
    record("player\tTeam\t" + id + "\t255");
    record("player\tPing\t" + id + "\t" + std::to_string(20 + rng_.below(150)));
    record("player\tIsABot\t" + id + "\tFalse");
    record("player\tIP\t" + id + "\t10.0." + std::to_string(rng_.below(256)) + "." +
           std::to_string(rng_.below(256)));
  }

  void runGame(std::size_t m) {
    const std::uint64_t end = std::min(MapEnd(sizes_, m), sizes_.lines);
    clock_ = 0;
    // A temporary Clock provides the header's absolute time, 1800 s later for each game. The
    // record stamps come from clock_, which starts at zero in each game.
    const std::tm t = Clock{static_cast<std::int64_t>(m) * 1800}.at();
    char when[64];
    std::snprintf(when, sizeof when, "%04d.%02d.%02d.%02d.%02d.%02d.%u.-5.0", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, rng_.below(100));
    const char* map = kUtMaps[rng_.below(std::size(kUtMaps))];
    record("info\tLog_Standard\tngLog");
    record("info\tLog_Version\t1.2");
    record("info\tGame_Name\tUnreal Tournament");
    record("info\tGame_Version\t436");
    record(std::string("info\tAbsolute_Time\t") + when);
    record("info\tServer_ServerName\tBench Server");
    record("info\tServer_Port\t7777");
    record(std::string("map\tName\t") + map + ".unr");
    // Drops the first three characters of the map name, so DM-Phobos gives the title Phobos.
    record(std::string("map\tTitle\t") + (map + 3));
    record("map\tAuthor\tEpic Games");
    record("game\tGameName\tTournament DeathMatch");
    record("game\tGameClass\tBotpack.DeathMatchPlus");
    record("game\tFragLimit\t30");
    record("game\tTimeLimit\t15");
    record("game_start");

    std::vector<Slot> slots;
    const std::size_t want = std::min<std::size_t>(sizes_.players, 4 + rng_.below(12));
    std::set<std::size_t> chosen;
    while (chosen.size() < want) chosen.insert(picker_.pick(rng_));
    for (std::size_t p : chosen) {
      // Ids continue from game to game and wrap to 0 after 2047.
      slots.push_back(Slot{p, nextId_});
      nextId_ = (nextId_ + 1) % 2048;
    }
    for (const Slot& s : slots) connect(s);

    // The lines left after the header and the connect records, at least 1. step then averages out
    // to about 900 s of clock over the game.
    const std::uint64_t lines = std::max<std::uint64_t>(1, end > written_ ? end - written_ : 1);
    const double step = 900.0 / static_cast<double>(lines);
    // Keeps room for game_end, three stat records per seat and at least one more record, so the
    // game can end inside its share of the budget.
    const std::uint64_t closing = 2 + 3 * slots.size();
    while (written_ + closing < end) {
      clock_ += step * 2 * rng_.unit();
      body(slots);
    }
    record("game_end\ttimelimit");
    for (const Slot& s : slots) {
      const std::string id = std::to_string(s.id);
      record("stat_player\tfrags\t" + id + "\t" + std::to_string(rng_.below(40)));
      record("stat_player\tdeaths\t" + id + "\t" + std::to_string(rng_.below(40)));
      record("stat_player\ttime_on_server\t" + id + "\t" + std::to_string(rng_.below(900)));
    }
    while (written_ < end) record("player\tDisconnect\t" + std::to_string(slots[0].id));
  }

  // One draw in 0..999 picks the event. The kill, plain-kill and headshot ranges, 0-399, need b to
  // differ from a. When it does not, the pass falls through to the suicide records for any r below
  // 430.
  void body(std::vector<Slot>& slots) {
    const std::uint32_t r = rng_.below(1000);
    Slot& a = slots[rng_.below(static_cast<std::uint32_t>(slots.size()))];
    Slot* b = &slots[rng_.below(static_cast<std::uint32_t>(slots.size()))];
    for (int tries = 0; tries < 8 && b == &a; ++tries) {
      b = &slots[rng_.below(static_cast<std::uint32_t>(slots.size()))];
    }
    const std::string ida = std::to_string(a.id);
    const std::string idb = std::to_string(b->id);
    if (r < 350 && b != &a) {
      // About 3% of kills are written as team kills.
      record(std::string(rng_.chance(0.03) ? "teamkill" : "kill") + "\t" + ida + "\t" +
             kUtWeapons[rng_.below(std::size(kUtWeapons))] + "\t" + idb + "\t" +
             kUtWeapons[rng_.below(std::size(kUtWeapons))] + "\t" +
             kUtDamage[rng_.below(std::size(kUtDamage))]);
    } else if (r < 360 && b != &a) {
      record("kill\t" + ida + "\tNone\t" + idb + "\tEnforcer\tshot");
    } else if (r < 400 && b != &a) {
      record("headshot\t" + ida + "\t" + idb);
    } else if (r < 430) {
      if (rng_.chance(0.5)) {
        record("suicide\t" + ida + "\tRocket Launcher\tRocketDeath\tSelf");
      } else {
        record("suicide\t" + ida + "\tNone\t" + kUtEnvironment[rng_.below(std::size(kUtEnvironment))] +
               "\tNone");
      }
    } else if (r < 700) {
      record("item_get\t" + std::string(kUtItems[rng_.below(std::size(kUtItems))]) + "\t" + ida);
    } else if (r < 760) {
      record("weap_change\t" + ida + "\t" + kUtWeapons[rng_.below(std::size(kUtWeapons))]);
    } else if (r < 800) {
      record("spree\tspree_kill\t" + ida);
    } else if (r < 860) {
      record("player\tPing\t" + ida + "\t" + std::to_string(20 + rng_.below(150)));
    } else if (r < 900) {
      record("typing\tTrue\t" + ida);
    } else if (r < 920) {
      // A player leaves and a new one takes a fresh number.
      record("player\tDisconnect\t" + ida);
      a.player = absent(slots);
      // Unlike the Quake III seats, a replacement takes a new number here. It wraps as it does in
      // runGame.
      a.id = nextId_;
      nextId_ = (nextId_ + 1) % 2048;
      connect(a);
    } else {
      record("say\t" + ida + "\tgg");
    }
  }

  const Sizes& sizes_;
  Output& out_;
  Rng rng_;
  std::vector<std::string> names_;
  ZipfPicker picker_;
  std::string wide_;
  double clock_ = 0;
  int nextId_ = 0;
  std::uint64_t written_ = 0;
};

// ---------------------------------------------------------------------------
// Vortally meta log of Counter-Strike: the header, then frags and suicides
// of N players over M map runs.

class MetaWriter {
 public:
  // With --every-player, names that differ only in letter case count as duplicates. The picker's
  // exponent of 0.7 spreads play more evenly than the other writers' 0.8 does.
  MetaWriter(const Sizes& sizes, Output& out)
      : sizes_(sizes), out_(out), rng_(sizes.seed), names_(MakeNames(rng_, sizes.players, true, false, sizes.everyPlayer)),
        picker_(sizes.players, 0.7) {}

  // The two header lines are not counted. Every meta line below them has a timestamp, the run
  // number and map as "m+1@map", and then either a suicide or a frag. Each run fills exactly up to
  // its MapEnd, so the total is exactly --lines.
  void run() {
    out_.put("Half-Life Counter-Strike\n");
    out_.put("1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t\n");
    std::uint64_t written = 0;
    Clock clock;
    for (std::size_t m = 0; m < sizes_.maps; ++m) {
      const std::uint64_t end = MapEnd(sizes_, m);
      const char* map = kCsMaps[rng_.below(std::size(kCsMaps))];
      // A map run's players: 8..40 of them.
      std::vector<std::size_t> players;
      // From 8 to 40 players, no more than there are players. main's minimum of 41 lines per run
      // relies on this limit of 40.
      const std::size_t want = std::min<std::size_t>(sizes_.players, 8 + rng_.below(33));
      std::set<std::size_t> chosen;
      while (chosen.size() < want) chosen.insert(picker_.pick(rng_));
      // The set gives the chosen players in ascending order.
      players.assign(chosen.begin(), chosen.end());
      // Some players of every run are newcomers, so that all N players turn up.
      if (sizes_.everyPlayer) {
        // This run's share of the players not seen yet, so that the last run
        // brings in the last of them.
        const std::size_t runsLeft = sizes_.maps - m;
        // Rounds up the players still unseen divided by the runs left. With 5000 players and 2000
        // runs the first run takes (5000 + 1999) / 2000 = 3. When one run is left it takes
        // everyone still unseen.
        const std::size_t share = (sizes_.players - nextNewcomer_ + runsLeft - 1) / runsLeft;
        while (players.size() < share) players.push_back(picker_.pick(rng_));
        // Newcomers take consecutive indexes in the first slots, so nextNewcomer_ reaches
        // sizes_.players by the end of the last run.
        for (std::size_t i = 0; i < share; ++i) players[i] = nextNewcomer_++;
      } else {
        for (std::size_t& p : players) {
          // While unseen players remain, each chosen entry is replaced by the next one with chance
          // 0.3.
          if (nextNewcomer_ < sizes_.players && rng_.chance(0.3)) p = nextNewcomer_++;
        }
      }
      // A gap of 60 to 659 seconds between map runs, on one clock for the whole log.
      clock.seconds += 60 + rng_.below(600);
      const std::uint64_t first = written;
      for (; written < end; ++written) {
        clock.seconds += rng_.below(4);
        const std::tm t = clock.at();
        std::size_t a = players[rng_.below(static_cast<std::uint32_t>(players.size()))];
        // Every player of the run frags once in its first lines.
        if (sizes_.everyPlayer && written - first < players.size()) a = players[written - first];
        std::size_t b = players[rng_.below(static_cast<std::uint32_t>(players.size()))];
        // One redraw only. If b is still a, the line becomes a suicide below.
        if (b == a) b = players[(rng_.below(static_cast<std::uint32_t>(players.size())))];
        out_.putf("%04d%02d%02d%02d%02d%02d\t%zu@%s\t", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec, m + 1, map);
        // A suicide line prints a's name twice and an index from 0 to 6. A frag line prints b's
        // name and then a's, with a weapon index in a later field.
        if (b == a || rng_.chance(0.06)) {
          // Suicide: the same name twice and a suicide index.
          out_.putf("%s\t%s\t%u\t\t\t\t\t\t\t\t\t\n", names_[a].c_str(), names_[a].c_str(),
                    rng_.below(7));
        } else {
          out_.putf("%s\t%s\t\t\t%d\t\t\t\t\t\t\t\n", names_[b].c_str(), names_[a].c_str(),
                    weaponIndex());
        }
      }
    }
  }

 private:
  // Returns an index into kCsWeaponWeights by the same walk as CsWriter::weapon. The total of 119
  // is added up again on every call, and 5 is never reached in practice because x is always below
  // the total.
  int weaponIndex() {
    int total = 0;
    for (int w : kCsWeaponWeights) total += w;
    int x = static_cast<int>(rng_.below(static_cast<std::uint32_t>(total)));
    for (std::size_t i = 0; i < std::size(kCsWeaponWeights); ++i) {
      x -= kCsWeaponWeights[i];
      if (x < 0) return static_cast<int>(i);
    }
    return 5;
  }

  const Sizes& sizes_;
  Output& out_;
  Rng rng_;
  std::vector<std::string> names_;
  ZipfPicker picker_;
  // Players 0 to nextNewcomer_ − 1 have been brought in as newcomers. It only ever grows.
  std::size_t nextNewcomer_ = 0;
};

// ---------------------------------------------------------------------------

void Usage() {
  std::fprintf(stderr,
               "usage: loggen cs|q3a|ngstats|meta [--lines N] [--players N] [--maps N] "
               "[--seed N] [--every-player] [-o FILE]\n");
  std::exit(2);
}

// Accepts only a base-10 number that takes up the whole argument. An empty value or trailing text
// leads to the usage message and exit code 2.
std::uint64_t Number(const char* text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') Usage();
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Usage();
  // The kind is always the first argument. Options are read only after it.
  const std::string kind = argv[1];
  Sizes sizes;
  bool playersGiven = false;
  bool mapsGiven = false;
  const char* outName = nullptr;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The only option without a value. Every other option uses the next argument as its value.
    if (arg == "--every-player") {
      sizes.everyPlayer = true;
      continue;
    }
    // An option in last place with no value after it leads to the usage message.
    if (i + 1 >= argc) Usage();
    const char* value = argv[++i];
    if (arg == "--lines") {
      sizes.lines = Number(value);
    } else if (arg == "--players") {
      sizes.players = Number(value);
      playersGiven = true;
    } else if (arg == "--maps") {
      sizes.maps = Number(value);
      mapsGiven = true;
    } else if (arg == "--seed") {
      sizes.seed = Number(value);
    } else if (arg == "-o") {
      outName = value;
    } else {
      Usage();
    }
  }
  // The meta sizes apply only when --players or --maps was not given.
  if (kind == "meta") {
    if (!playersGiven) sizes.players = 5000;
    if (!mapsGiven) sizes.maps = 2000;
  }
  // At least two players and one map run keep the divisions and picks valid; MapEnd divides by
  // maps.
  if (sizes.players < 2 || sizes.maps < 1 || sizes.lines < 1) Usage();
  // Every player comes in only if each run has a line for each of its players.
  if (sizes.everyPlayer &&
      (kind != "meta" || sizes.lines / sizes.maps < 41 ||
       sizes.lines / sizes.maps < (sizes.players + sizes.maps - 1) / sizes.maps)) {
    // --every-player needs kind meta, at least 41 lines per run (one more than the most players a
    // run can have) and at least the largest share of newcomers per run. With 5000 players and
    // 2000 runs the share is 3, so the 41 rules, and --lines must be at least 82000.
    Usage();
  }

  // Binary mode keeps the UTF-16LE bytes and line ends exactly as written.
  std::FILE* file = outName != nullptr ? std::fopen(outName, "wb") : stdout;
  if (file == nullptr) {
    std::fprintf(stderr, "loggen: cannot create %s\n", outName);
    return 1;
  }
  {
    // Inside its own block, so the destructor's final flush runs before fclose below.
    Output out(file);
    if (kind == "cs") {
      CsWriter(sizes, out).run();
    } else if (kind == "q3a") {
      Q3Writer(sizes, out).run();
    } else if (kind == "ngstats") {
      NgStatsWriter(sizes, out).run();
    } else if (kind == "meta") {
      MetaWriter(sizes, out).run();
    } else {
      Usage();
    }
  }
  // Only a named file is closed. A failure to close is reported as a write error, since buffered
  // bytes may not have reached the file.
  if (outName != nullptr && std::fclose(file) != 0) {
    std::fprintf(stderr, "loggen: cannot write %s\n", outName);
    return 1;
  }
  return 0;
}
