/*
 * Looks for a winning line by repeated depth-first searches, each with its own random order and a
 * larger limit on positions. A Search tries the best-ranked moves first, remembers positions by
 * hash so that none is entered twice, and keeps the current path. Once it wins, the path is
 * spelled out from the start position as steps that a real hand can play.
 */
#include "deals/solver.h"

#include <algorithm>
#include <unordered_set>

#include "deals/position.h"
#include "engine/platform/random.h"

namespace deals {
namespace {

constexpr int kFirstAttempt = 500;  // positions
constexpr int kPurposeStep = 10;    // what one place in the order of purposes adds to a move's rank
constexpr int kRankNoise = 35;

// One depth-first attempt.
class Search {
 public:
  // The attempt number is also the seed, so results repeat. Attempt 0 has no noise and follows the
  // plain ranking.
  Search(int attempt, int max_positions)
      : random_(attempt), noise_(attempt == 0 ? 0 : kRankNoise), max_positions_(max_positions) {}

  // On success path_ keeps the winning moves for Spell; on failure each move is taken off again.
  bool Win(const Position& position) {
    if (position.IsWon()) return true;
    if (GaveUp() || !seen_.insert(position.Hash()).second) return false;
    for (const Move& move : BestMovesFirst(position)) {
      Position next = position;
      next.Make(move);
      path_.push_back(move);
      if (Win(next)) return true;
      path_.pop_back();
    }
    return false;
  }

  bool GaveUp() const { return std::ssize(seen_) >= max_positions_; }

  Line Spell(Position position) const {
    Line line;
    for (const Move& move : path_) position.Spell(move, line);
    return line;
  }

 private:
  std::vector<Move> BestMovesFirst(const Position& position) {
    std::vector<Move> moves;
    position.ListTableMoves(moves);
    position.ListTalonMoves(moves);
    const auto safe = std::ranges::find(moves, Purpose::kSafeCollect, &Move::purpose);
    // A safe collect costs nothing, so it is the sole branch and the alternatives are dropped.
    if (safe != moves.end()) return {*safe};
    position.ListFoundationMoves(moves);

    std::vector<std::pair<int, Move>> ranked;
    for (const Move& move : moves) ranked.emplace_back(Rank(position, move) + random_.Range(0, noise_), move);
    std::ranges::stable_sort(ranked, {}, &std::pair<int, Move>::first);
    std::ranges::transform(ranked, moves.begin(), &std::pair<int, Move>::second);
    return moves;
  }

  static int Rank(const Position& position, const Move& move) {
    // Without noise an uncovering move from a column with 4 hidden cards ranks 10 - 4 = 6, and a
    // talon card ranks 40, or 20 if it makes room. Foundation moves get 60 + 35 = 95, above the 50
    // + 35 that any other move can reach.
    const int rank = static_cast<int>(move.purpose) * kPurposeStep;
    switch (move.purpose) {
      case Purpose::kUncover: return rank - position.HiddenCards(move.from);
      case Purpose::kFromTalon: return position.MakesRoom(move) ? rank - 2 * kPurposeStep : rank;
      case Purpose::kFromFoundation: return rank + kRankNoise;  // always the last resort
      default: return rank;
    }
  }

  RandomGenerator random_;
  int noise_;
  int max_positions_;
  std::unordered_set<std::uint64_t> seen_;
  std::vector<Move> path_;
};

}  // namespace

// An early mistake traps a depth-first search, so many short attempts in varied order beat one long one.
std::optional<Line> FindWinningLine(const GameData& hand, int max_positions) {
  const Position start(hand);
  // The limits grow as 500, 625, 781, 976. An attempt starts while any budget is left, so the last
  // can overshoot max_positions.
  for (int attempt = 0, size = kFirstAttempt; max_positions > 0; ++attempt, size += size / 4) {
    Search search(attempt, size);
    if (search.Win(start)) return search.Spell(start);
    // Failing below the limit means that no listed move is left untried, and another order would
    // find nothing new.
    if (!search.GaveUp()) break;  // it has seen everything
    max_positions -= size;
  }
  return std::nullopt;
}

}  // namespace deals
