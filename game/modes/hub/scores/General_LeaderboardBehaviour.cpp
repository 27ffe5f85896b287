/*
 * Maps the scores of one game to places between the ends of its table, and owns the graph that
 * shows them. The order of the ends decides which scores are better, so the same formulas serve
 * points and times. The best end can move: ShowLeaderboard() stretches it, and it stays stretched
 * for later calls.
 */
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"

#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"
#include "game/kit/Motion.h"
#include "game/modes/hub/scores/ScoreTemplates.h"

namespace zv {

General_LeaderboardBehaviour::General_LeaderboardBehaviour(MiniGameTypes gameType)
    : _miniGameType(gameType),
      _table(Catalogue::ScoreTableOf(gameType)),
      _minPercentageOnTable(std::trunc(_table.minScoreOnTable)),
      _maxPercentageOnTable(std::trunc(_table.maxScoreOnTable)) {}

float General_LeaderboardBehaviour::PlaceOf(float score) const {
  const float width = _maxPercentageOnTable - _minPercentageOnTable;
  // With ends of 60 and 10, where less is better, a score of 35 lies at (35 - 60) / (10 - 60) =
  // 0.5. The result is not clamped: a score of 5 gives 1.1.
  return width == 0 ? 0 : (score - _minPercentageOnTable) / width;
}

std::string General_LeaderboardBehaviour::Format(float score) const {
  return FormatText(GameDataManager::GameData().GetScoreFormat(_miniGameType), score);
}

void General_LeaderboardBehaviour::ShowLeaderboard(float score) {
  if (IsBetter(score, _maxPercentageOnTable)) _maxPercentageOnTable = std::trunc(score);
  // The graph hangs under this object, so an earlier one goes before the next is built.
  HideLeaderboard();
  LeaderboardGraph& graph = BuildLeaderboardGraph(Object(), *this);
  graph.Object().Add<Button>().Clicked.Add(this, [this, &graph] { OnPressedToClose(graph.Object()); });
  graph.Show(score);
}

void General_LeaderboardBehaviour::OnPressedToClose(GameObject& graph) {
  if (!CanClosePanel) return;
  kit::PopOut(graph, theme::kEaseTime).SetEase(Ease::OutQuad).OnComplete([this] { LeaderboardClosed.Raise(); });
}

}  // namespace zv
