#pragma once

#include "engine/ui/style/Key.h"
#include "game/framework/catalogue/GameEntry.h"

namespace zv::menu {

/// A game's row in the list: its icon, its name, the best score, and a bar between the trophy won and the next one.
class MainMenu_Button final : public Key {
 public:
  /// Adds the row to `list`, named as the game's type.
  static MainMenu_Button& AddTo(GameObject& list, const GameEntry& game);

  explicit MainMenu_Button(const GameEntry& game);
};

}  // namespace zv::menu
