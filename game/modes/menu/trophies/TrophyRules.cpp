/*
 * Turns saved results into trophies and ranks. The Of overloads measure a score against a game's
 * four thresholds; CategoryRank averages the points of a category, while the daily and versus
 * ranks come straight from a count. All three ranks go through RankOf, which yields 0 to 3.
 */
#include "game/modes/menu/trophies/TrophyRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"

namespace zv::menu {
namespace {

/// The values from which the ranks after the first begin.
using RankSteps = std::array<float, kTrophyCount - 1>;
constexpr RankSteps kMeanPointSteps = {1.5f, 2.5f, 3.5f};
constexpr RankSteps kDailyPrizeSteps = {2, 4, 6};
constexpr RankSteps kVersusWinSteps = {5, 10, 20};

// Counts the steps that are not above `value`, so meeting one is enough: 4 daily prizes meet the
// steps 2 and 4 and give rank 2. The binary search needs the steps in ascending order.
int RankOf(float value, const RankSteps& steps) {
  return static_cast<int>(std::upper_bound(steps.begin(), steps.end(), value) - steps.begin());
}

}  // namespace

TrophyProgress TrophyProgress::Of(float score, std::span<const float> thresholds) {
  if (thresholds.size() != kTrophyCount) {
    Log::Warning("Missing Score Range");
    return {};
  }
  const bool isHigherBetter = thresholds[1] > thresholds[0];
  // With falling thresholds 40, 30, 20, 10 a score of 25 beats two, and the fill is (25 - 30) /
  // (20 - 30) = 0.5.
  int points = 0;
  while (points < kTrophyCount && (score >= thresholds[points]) == isHigherBetter) ++points;
  if (points == 0) return {};
  if (points == kTrophyCount) return {points, 1};
  const float won = thresholds[points - 1];
  return {points, (score - won) / (thresholds[points] - won)};
}

TrophyProgress TrophyProgress::Of(MiniGameTypes game) {
  const GameDataClass& data = GameDataManager::GameData();
  const TrophyProgress progress = Of(data.GetHighScore(game), Catalogue::ScoreTableOf(game).trophyThresholds);
  return data.GetHighScoreSavedEver(game) ? progress : TrophyProgress{};
}

int CategoryRank(const MenuOrder& order, ChallengeGameCategory category) {
  const std::vector<const GameEntry*> games = order.GamesOf(category);
  if (games.empty()) return 0;
  float total = 0;
  for (const GameEntry* game : games) total += TrophyProgress::Of(game->type).points;
  // Games without a trophy pull the mean down: points of 4, 2 and 0 give 2, which is rank 1.
  return RankOf(total / games.size(), kMeanPointSteps);
}

int DailyRank(int prizesCollected) { return RankOf(prizesCollected, kDailyPrizeSteps); }

int VersusRank(int wins) { return RankOf(wins, kVersusWinSteps); }

}  // namespace zv::menu
