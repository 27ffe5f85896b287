#pragma once

#include <optional>

#include "game/framework/catalogue/GameEntry.h"
#include "game/framework/catalogue/ScoreTable.h"

namespace zv::versus {

/// The ends between which the rival's scores are drawn. Either may be the larger.
struct RivalScoreRange {
  float from;
  float to;
};

/// The rival is at best a little better than the player: a quarter of the way from the player's best (0 for none) to
/// the table's best end.
RivalScoreRange RangeOfRival(const ScoreTable& table, const std::optional<VersusRules::RivalRange>& custom,
                             float playersBest);
/// A score for the rival's next round of that game, as exact as the game shows its scores.
float DrawRivalScore(const GameEntry& game);

}  // namespace zv::versus
