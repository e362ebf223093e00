// One-pass search of a line for all obituary pattern pieces of a game mode
// (an Aho-Corasick automaton over the distinct non-empty pieces).
#include "preparser/piece_scanner.h"

#include <algorithm>

#include "preparser/text_search.h"

namespace vorprep {

namespace {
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

  // Byte classes: every byte that some piece holds has a class of its own;
  // all other bytes lead back to the root and share class 0.
  auto built = std::make_shared<Automaton>();
  Automaton& a = *built;
  std::fill(std::begin(a.classOf), std::end(a.classOf), 0);
  std::size_t totalBytes = 0;
  std::int32_t classes = 1;
  for (const std::string& piece : pieces_) {
    totalBytes += piece.size();
    for (const char c : piece) {
      std::uint16_t& cls = a.classOf[static_cast<unsigned char>(c)];
      if (cls == 0) cls = static_cast<std::uint16_t>(classes++);
    }
  }
  a.classes = classes;
  const auto width = static_cast<std::size_t>(classes);

  // The trie of all pieces over the classes; state 0 is the root. No piece
  // byte has class 0, so that column only ever leads to the root.
  std::vector<std::int32_t> next;
  next.reserve((totalBytes + 1) * width);
  next.assign(width, -1);
  std::vector<std::vector<std::int32_t>> ends(1);
  for (std::size_t id = 0; id < pieces_.size(); ++id) {
    std::size_t state = 0;
    for (const char c : pieces_[id]) {
      const std::size_t slot = state * width + a.classOf[static_cast<unsigned char>(c)];
      if (next[slot] < 0) {
        next[slot] = static_cast<std::int32_t>(ends.size());
        ends.emplace_back();
        next.resize(next.size() + width, -1);
      }
      state = static_cast<std::size_t>(next[slot]);
    }
    ends[state].push_back(static_cast<std::int32_t>(id));
  }

  // Breadth first: each state's failure state is shallower, so its missing
  // transitions and its outputs are complete when the state is reached.
  const std::size_t states = ends.size();
  std::vector<std::int32_t> failure(states, 0);
  std::vector<std::int32_t> order;
  order.reserve(states);
  for (std::size_t c = 0; c < width; ++c) {
    std::int32_t& to = next[c];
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
    for (std::size_t c = 0; c < width; ++c) {
      std::int32_t& to = next[state * width + c];
      const std::int32_t viaFailure = next[failure[state] * width + c];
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

  // Each transition as the target's row, or ~row when pieces end there.
  for (std::int32_t& to : next) {
    const std::int32_t row = to * classes;
    to = a.outputStart[to] < a.outputStart[to + 1] ? ~row : row;
  }
  a.next = std::move(next);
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
