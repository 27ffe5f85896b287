#pragma once

#include <functional>

#include "game/framework/LevelIDs.h"

namespace zv {

/// Tells the SDK where the player is, for the analytics events that are sent with the game's progress.
class InGameAnalyticsProvider {
 public:
  /// `sessionCount`, the game starts counted so far, is reported as the level index. `currentLevel` is the level of the
  /// running session, and nothing before the first; its name is reported as the level tag.
  static void Register(std::function<int()> sessionCount, std::function<std::optional<LevelIDs>()> currentLevel);
};

}  // namespace zv
