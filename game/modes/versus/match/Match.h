#pragma once

#include <optional>
#include <vector>

namespace zv::versus {

enum class Side { User, Opponent };
/// How a round went for the player.
enum class TurnBasedCircleStates { Win, Lose, Draw };

/// The score of a match: three rounds a side, or fewer once one side leads by two.
class Match {
 public:
  static constexpr int kTotalTurnCount = 3;

  explicit Match(bool isHigherBetter) : _isHigherBetter(isHigherBetter) {}

  /// Records a side's next round, and judges it if the other side has played it too.
  std::optional<TurnBasedCircleStates> Record(Side side, float score);
  int PlayedTurnCount(Side side) const { return static_cast<int>(_scores[static_cast<int>(side)].size()); }
  bool IsOver() const;
  /// A tie counts for the player.
  bool IsWon() const { return _userWinningMargin >= 0; }

 private:
  bool _isHigherBetter;
  std::vector<float> _scores[2];
  int _userWinningMargin = 0;
};

}  // namespace zv::versus
