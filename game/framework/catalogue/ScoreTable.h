#pragma once

#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "game/framework/MiniGameTypes.h"

namespace zv {

/// How a game's scores rank. Where the minimum is not below the maximum, lower scores are better.
struct ScoreTable {
  /// Reads assets/tables/scores/<type>.json. A missing or faulty file is logged and gives an empty table.
  static ScoreTable Load(MiniGameTypes type);

  float minScoreOnTable = 0;  ///< The worst end.
  float maxScoreOnTable = 0;  ///< The best end.
  /// The bronze, silver, gold and diamond trophies, from the easiest.
  std::vector<float> trophyThresholds;
  /// From a score's place between the two ends, 0 to 1, to the percentage of players who do as well.
  Curve topPercentCurve{{0, 100}, {0.5f, 60}, {0.8f, 15}, {1, 0.1f}};
  /// From the same place to how common such a score is, 0 to 1.
  Curve graphCurve{{0, 0.05f}, {0.55f, 1}, {1, 0.02f}};
};

}  // namespace zv
