#pragma once

#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "game/input/EasyInputManager.h"
#include "game/screens/popups/levelend/LevelEndPopupVariantUI.h"
#include "game/screens/popups/levelend/LevelEndWithAnimationBar.h"
#include "game/screens/popups/levelend/PassSign.h"

namespace zv {

/// The training-day board: the day's number, the player's three attributes filling by the level's gains, the thirty
/// days of the cycle marked passed or failed, and a key to go on that presses itself when its countdown runs out. A
/// tap anywhere before the key is out hurries the board along. Its template holds a sign for each of the thirty days.
///
/// The button's animator has the clips "Open", which ends in "OpenAnimFinished", the countdown after it, which ends
/// in "ButtonCountdownFinished", and "Close".
class LevelEndWithAnimation : public LevelEndPopupVariantUI {
 public:
  struct Parts {
    Text& levelText;
    std::array<LevelEndWithAnimationBar*, 3> bars;  ///< Brain, muscle and charisma.
    EasyInputManager& input;
    Animator& buttonAnimator;
    Button& button;
  };

  /// The board, ready to be made by the level-complete popup.
  static LevelEndContent Prefab();

  LevelEndWithAnimation(GameObject& mainObject, Animator& animator, Parts parts);

  void Initialize(const ScreenParameters& parameters) override;

 private:
  void OnAnimEventOccured(const std::string& key) override;
  void OnBarFillCompleted();
  void OnCrossFinished(PassSign& sign);
  void OnButtonEvent(const std::string& key);
  /// A tap on the screen or the key, or the key's countdown.
  void OnTapped(bool isRealTap);
  int DayIndex() const;

  Parts _parts;
  std::vector<PassSign*> _days;
  AttributeLevels _newLevels;
  bool _success = false;
  int _filledBarCount = 0;
  bool _speedUp = false;
  bool _buttonOpened = false;
  bool _isLeaving = false;
};

}  // namespace zv
