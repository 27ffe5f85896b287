#pragma once

#include <string_view>
#include <vector>

#include "game/framework/catalogue/GameEntry.h"

namespace zv::menu {

/// Which games the menu shows, and in which order.
class MenuOrder {
 public:
  /// `positions` are joined by "-". They count the MiniGameTypes values that are games of their own, from 0, whether
  /// or not the catalogue has them, and wrap round after the last. Anything but a number counts as 0.
  explicit MenuOrder(std::string_view positions);

  /// The catalogue's games of that category, each as often as the order names it.
  std::vector<const GameEntry*> GamesOf(ChallengeGameCategory category) const;
  /// Where the order first names the game, or -1.
  int IndexOf(MiniGameTypes game) const;

 private:
  std::vector<MiniGameTypes> _gamesInOrder;
};

}  // namespace zv::menu
