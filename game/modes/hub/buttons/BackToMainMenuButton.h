#pragma once

#include "engine/ui/Button.h"

namespace zv {

class MiniGameManager;

/// The key that leaves the game for the main menu.
class BackToMainMenuButton : public Component {
 public:
  /// The menu could not be loaded, and the game is still there.
  Event<> LoadFailed;

  BackToMainMenuButton(MiniGameManager& game, Button& button) : _currentMinigame(game), _button(button) {}

  Button& GetButton() const { return _button; }
  /// Shows the key, if the player has done enough levels for it.
  void Initialize();
  /// With `isGoingDailyChallenge`, the menu opens on its daily challenges.
  void BackToMenu(bool isGoingDailyChallenge);

 private:
  MiniGameManager& _currentMinigame;
  Button& _button;
};

}  // namespace zv
