#pragma once

#include <functional>
#include <string>

#include "game/framework/MiniGameTypes.h"

namespace zv {

class MiniGameManager;

/// How one game, or the menu, gives way to another.
struct GameSwap {
  std::string address;  ///< Of the new game's template.
  bool isDailyChallenge = false;
  int challengeIndex = 0;
  bool isRestarted = false;
  bool completesChallenge = false;  ///< Counts the old game as a level done.
  bool requestsInterstitial = false;
  std::function<void()> onLoaded;  ///< Just before the swap.
  std::function<void()> onFailed;  ///< After the error has been logged; the old game is still there.
};

/// Loads the template, starts the new game and destroys `current`. If `current` is gone by the time the template has
/// loaded, nothing happens: of several swaps asked for at once, the first wins.
void SwapGame(MiniGameManager& current, GameSwap swap);
/// As SwapGame, to the address that the list of games has for `type`.
void SwapToListedGame(MiniGameManager& current, MiniGameTypes type, GameSwap swap);

}  // namespace zv
