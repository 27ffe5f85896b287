#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zv {

class MiniGameManager;

/// The key that goes on to the next game of the level order. With the countdown on, it fills up and then goes by
/// itself.
class NextChallengeButton : public Component {
 public:
  /// The next game could not be loaded, and the current one is still there.
  Event<> LoadFailed;

  NextChallengeButton(MiniGameManager& game, Button& button, Image& fillImage)
      : _currentGame(game), _button(button), _fillImage(fillImage) {}

  Button& GetButton() const { return _button; }
  void Open();
  void Close();
  void StopCountdown() { _countdown.Cancel(); }
  /// Goes on. Further calls do nothing, unless the load fails.
  void NextChallengeClick();

 private:
  Tween FillUp(float seconds);
  void LoadNextGame();
  void OnLoadFailed();

  MiniGameManager& _currentGame;
  Button& _button;
  Image& _fillImage;
  Tween _countdown;
  bool _isClicked = false;
};

}  // namespace zv
