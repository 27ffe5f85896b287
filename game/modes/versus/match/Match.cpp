/*
 * Keeps both sides' scores and judges a round once its second score arrives.
 */
#include "game/modes/versus/match/Match.h"

#include <algorithm>
#include <cstdlib>

namespace zv::versus {

std::optional<TurnBasedCircleStates> Match::Record(Side side, float score) {
  _scores[static_cast<int>(side)].push_back(score);
  const auto& [user, opponent] = _scores;
  // Unequal counts mean that the other side has yet to play this round.
  if (user.size() != opponent.size()) return std::nullopt;
  if (user.back() == opponent.back()) return TurnBasedCircleStates::Draw;

  // Where lower is better, 5 against 7 gives false == false, a win. Draws have already returned.
  const bool isWon = (user.back() > opponent.back()) == _isHigherBetter;
  _userWinningMargin += isWon ? 1 : -1;
  return isWon ? TurnBasedCircleStates::Win : TurnBasedCircleStates::Lose;
}

// Two wins end the match after two rounds; a draw leaves the margin alone but still uses up a
// round.
bool Match::IsOver() const {
  return std::abs(_userWinningMargin) >= 2 ||
         std::min(PlayedTurnCount(Side::User), PlayedTurnCount(Side::Opponent)) == kTotalTurnCount;
}

}  // namespace zv::versus
