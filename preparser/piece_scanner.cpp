// One-pass search of a line for all obituary pattern pieces of a game mode
// (an Aho-Corasick automaton over the distinct non-empty pieces).
#include "preparser/piece_scanner.h"

#include <algorithm>

#include "preparser/text_search.h"

namespace vorprep {

namespace {
constexpr std::size_t kBytes = 256;
constexpr std::size_t kGateLength = 8;
}  // namespace

std::int32_t PieceScanner::pieceId(const std::string& text) {
  if (text.empty()) return -1;
  const auto at = std::find(pieces_.begin(), pieces_.end(), text);
  if (at != pieces_.end()) return static_cast<std::int32_t>(at - pieces_.begin());
  pieces_.push_back(text);
  return static_cast<std::int32_t>(pieces_.size() - 1);
}

void PieceScanner::build(const ParseRun& path, std::int32_t count, bool quoted) {
  count = std::clamp<std::int32_t>(count, 0, kMaxPatterns);
  pieces_.clear();
  prefixPiece_.assign(count, -1);
  suffixPiece_.assign(count, -1);
  quotedPiece_.assign(count, -1);
  for (std::int32_t i = 0; i < count; ++i) {
    prefixPiece_[i] = pieceId(path.obitPrefix[i]);
    suffixPiece_[i] = pieceId(path.obitSuffix[i]);
    if (quoted) quotedPiece_[i] = pieceId(path.obitSuffixQuoted[i]);
  }

  // The trie of all pieces; state 0 is the root.
  auto built = std::make_shared<Automaton>();
  Automaton& a = *built;
  std::vector<std::int32_t> next(kBytes, -1);
  std::vector<std::vector<std::int32_t>> ends(1);
  for (std::size_t id = 0; id < pieces_.size(); ++id) {
    std::int32_t state = 0;
    for (const char c : pieces_[id]) {
      const std::size_t slot = state * kBytes + static_cast<unsigned char>(c);
      if (next[slot] < 0) {
        next[slot] = static_cast<std::int32_t>(ends.size());
        ends.emplace_back();
        next.resize(next.size() + kBytes, -1);
      }
      state = next[slot];
    }
    ends[state].push_back(static_cast<std::int32_t>(id));
  }

  // Breadth first: each state's failure state is shallower, so its missing
  // transitions and its outputs are complete when the state is reached.
  const std::size_t states = ends.size();
  std::vector<std::int32_t> failure(states, 0);
  std::vector<std::int32_t> order;
  order.reserve(states);
  for (std::size_t b = 0; b < kBytes; ++b) {
    std::int32_t& to = next[b];
    if (to < 0) {
      to = 0;
    } else {
      order.push_back(to);
    }
  }
  for (std::size_t head = 0; head < order.size(); ++head) {
    const std::int32_t state = order[head];
    const std::vector<std::int32_t>& inherited = ends[failure[state]];
    ends[state].insert(ends[state].end(), inherited.begin(), inherited.end());
    for (std::size_t b = 0; b < kBytes; ++b) {
      std::int32_t& to = next[state * kBytes + b];
      const std::int32_t viaFailure = next[failure[state] * kBytes + b];
      if (to < 0) {
        to = viaFailure;
      } else {
        failure[to] = viaFailure;
        order.push_back(to);
      }
    }
  }

  a.outputStart.assign(states + 1, 0);
  a.outputs.clear();
  for (std::size_t s = 0; s < states; ++s) {
    a.outputStart[s] = static_cast<std::int32_t>(a.outputs.size());
    a.outputs.insert(a.outputs.end(), ends[s].begin(), ends[s].end());
  }
  a.outputStart[states] = static_cast<std::int32_t>(a.outputs.size());

  // The compact table: one column per byte class instead of per byte.
  std::fill(std::begin(a.classOf), std::end(a.classOf), 0);
  std::vector<unsigned char> representative(1, 0);
  for (const std::string& piece : pieces_) {
    for (const char c : piece) {
      const auto b = static_cast<unsigned char>(c);
      if (a.classOf[b] != 0) continue;
      a.classOf[b] = static_cast<std::uint16_t>(representative.size());
      representative.push_back(b);
    }
  }
  // A byte outside every piece: its column (all roots) stands for class 0.
  for (std::size_t b = 0; b < kBytes; ++b) {
    if (a.classOf[b] == 0) {
      representative[0] = static_cast<unsigned char>(b);
      break;
    }
  }
  a.classes = static_cast<std::int32_t>(representative.size());
  std::vector<std::int32_t> compact(states * a.classes);
  for (std::size_t s = 0; s < states; ++s) {
    for (std::int32_t c = 0; c < a.classes; ++c) {
      const std::int32_t to = next[s * kBytes + representative[c]];
      const std::int32_t row = to * a.classes;
      compact[s * a.classes + c] = a.outputStart[to] < a.outputStart[to + 1] ? ~row : row;
    }
  }
  a.next = std::move(compact);
  automaton_ = std::move(built);

  // Gates: the first bytes of every prefix; a gate that holds another is
  // implied by it and dropped.
  gates_.clear();
  gated_ = count > 0;
  for (std::int32_t i = 0; i < count && gated_; ++i) {
    if (prefixPiece_[i] < 0) gated_ = false;
  }
  if (gated_) {
    std::vector<std::string> leads;
    for (std::int32_t i = 0; i < count; ++i)
      leads.push_back(pieces_[prefixPiece_[i]].substr(0, kGateLength));
    std::sort(leads.begin(), leads.end(), [](const std::string& a, const std::string& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    leads.erase(std::unique(leads.begin(), leads.end()), leads.end());
    for (const std::string& lead : leads) {
      const bool implied = std::any_of(gates_.begin(), gates_.end(), [&](const std::string& g) {
        return lead.find(g) != std::string::npos;
      });
      if (!implied) gates_.push_back(lead);
    }
  }

  seen_.assign(pieces_.size(), 0);
  stamp_ = 0;
  gameMode_ = path.gameMode;
  count_ = count;
  quoted_ = quoted;
  built_ = true;
}

bool PieceScanner::mayMatch(std::string_view line) const {
  if (!gated_) return true;
  return std::any_of(gates_.begin(), gates_.end(),
                     [&](const std::string& gate) { return containsText(line, gate); });
}

void PieceScanner::scan(std::string_view line) {
  if (++stamp_ == 0) {  // the stamp wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
  const Automaton& a = *automaton_;
  const std::int32_t* const next = a.next.data();
  std::int32_t row = 0;
  for (const char c : line) {
    row = next[row + a.classOf[static_cast<unsigned char>(c)]];
    if (row < 0) {  // pieces end here
      row = ~row;
      const std::int32_t state = row / a.classes;
      for (std::int32_t o = a.outputStart[state]; o < a.outputStart[state + 1]; ++o)
        seen_[a.outputs[o]] = stamp_;
    }
  }
}

}  // namespace vorprep
