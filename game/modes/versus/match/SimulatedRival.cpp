/*
 * Invents the rival's score for a round. RangeOfRival sets the limits from the score table, the
 * game's own range and the player's best, and DrawRivalScore picks a value between them and rounds
 * it as the game displays it.
 */
#include "game/modes/versus/match/SimulatedRival.h"

#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"

namespace zv::versus {
namespace {

// The share of the way from the player's best to the table's: with 40 and 100, the rival can reach
// for 55.
constexpr float kHeadStart = 0.25f;
/// Without a range of its own, the rival keeps this share away from both ends.
constexpr float kMargin = 0.1f;

// Takes the ends in either order, since the worst score is the larger one where lower is better.
bool IsBetween(float value, float a, float b) { return value >= std::min(a, b) && value <= std::max(a, b); }

}  // namespace

RivalScoreRange RangeOfRival(const ScoreTable& table, const std::optional<VersusRules::RivalRange>& custom,
                             float playersBest) {
  const float worst = table.minScoreOnTable;
  const float best = table.maxScoreOnTable;
  const float stretch = Lerp(playersBest, best, kHeadStart);
  if (custom) {
    // A best of 0 counts as a score only if 0 lies within the range. Otherwise it is taken as no
    // score yet, and the fixed limit applies.
    const bool follows = custom->followsPlayersBest && (playersBest != 0 || IsBetween(0, custom->min, custom->max));
    return {custom->min, follows ? stretch : custom->max};
  }
  // The sign keeps both ends inside the table in either direction. From 0 to 100 with a best of
  // 40, the range is 0 to 49.5; from 600 down to 200 without a best, it is 540 to 220.
  const float margin = best > worst ? kMargin : -kMargin;
  return {worst * (1 + margin), (playersBest != 0 || IsBetween(0, worst, best) ? stretch : best) * (1 - margin)};
}

float DrawRivalScore(const GameEntry& game) {
  const GameDataClass& data = GameDataManager::GameData();
  const auto [from, to] =
      RangeOfRival(Catalogue::ScoreTableOf(game.type), game.versus->rivalRange, data.GetHighScore(game.type));
  const float score = Random::Real(from, to);
  // Otherwise a rival's 5.3 flips, shown as 5, would beat the player's 5.
  const std::string_view format = data.GetScoreFormat(game.type);
  // Cuts the format after its first placeholder, so that a unit behind it does not get into the
  // number. A text that cannot be parsed leaves the score unrounded.
  return ParseFloat(FormatText(format.substr(0, format.find('}') + 1), score)).value_or(score);
}

}  // namespace zv::versus
