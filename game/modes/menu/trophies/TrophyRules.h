#pragma once

#include <array>
#include <span>

#include "engine/ui/style/Palette.h"
#include "game/modes/menu/MenuOrder.h"

namespace zv::menu {

inline constexpr int kTrophyCount = 4;
/// Bronze, silver, gold and diamond.
inline constexpr std::array<Color, kTrophyCount> kTrophyColors = {Color::Hex(0xE0955F), Color::Hex(0xD5DBEE), kAmber,
                                                                  kSky};

/// How far a best score has come among a game's four thresholds.
struct TrophyProgress {
  /// Thresholds that fall mean that lower scores are better; those have to be beaten, while rising ones count when met.
  static TrophyProgress Of(float score, std::span<const float> thresholds);
  /// That of the saved best; nothing for a game that was never played.
  static TrophyProgress Of(MiniGameTypes game);

  int points = 0;  ///< The trophies won.
  float fill = 0;  ///< The way from the last one to the next, 0 to 1.
};

// The ranks of the summary's trophies, as indices of kTrophyColors.
/// By the mean points of the category's games.
int CategoryRank(const MenuOrder& order, ChallengeGameCategory category);
int DailyRank(int prizesCollected);
int VersusRank(int wins);

}  // namespace zv::menu
