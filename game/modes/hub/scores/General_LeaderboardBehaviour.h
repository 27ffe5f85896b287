#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/framework/catalogue/ScoreTable.h"

namespace zv {

/// Ranks the scores of one game by its score table, whose ends count as whole numbers.
class General_LeaderboardBehaviour : public Component {
 public:
  Event<> LeaderboardClosed;
  /// Whether a press closes the bar graph.
  bool CanClosePanel = false;

  explicit General_LeaderboardBehaviour(MiniGameTypes gameType);

  /// Whether a higher score is the better one.
  bool IsIncrementalScore() const { return _minPercentageOnTable < _maxPercentageOnTable; }
  /// A tie is not better.
  bool IsBetter(float score, float other) const { return IsIncrementalScore() ? score > other : score < other; }
  /// Whether the score is better than the table's worst end.
  bool IsOnTable(float score) const { return IsBetter(score, _minPercentageOnTable); }
  /// The percentage of players who do as well.
  float GetTopPercentAmount(float score) const { return _table.topPercentCurve.Evaluate(PlaceOf(score)); }

  /// Where a score lies between the worst end, 0, and the best, 1. In a table with no width, all lie at 0.
  float PlaceOf(float score) const;
  float ScoreAt(float place) const { return Lerp(_minPercentageOnTable, _maxPercentageOnTable, place); }
  /// How many players score there, from 0 to 1.
  float CrowdAt(float place) const { return _table.graphCurve.Evaluate(place); }
  std::string Format(float score) const;

  /// Shows the score on a bar graph of all players', stretching the table to it if need be. The graph is built now.
  void ShowLeaderboard(float score);
  void HideLeaderboard() { Object().DestroyChildren(); }

 private:
  void OnPressedToClose(GameObject& graph);

  MiniGameTypes _miniGameType;
  const ScoreTable& _table;
  float _minPercentageOnTable;
  float _maxPercentageOnTable;
};

}  // namespace zv
