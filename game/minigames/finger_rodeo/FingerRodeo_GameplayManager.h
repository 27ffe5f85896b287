#pragma once

#include "game/kit/LiveSeconds.h"
#include "game/minigames/finger_rodeo/FingerRodeo_Circle.h"
#include "game/minigames/finger_rodeo/FingerRodeo_UiManager.h"

namespace zv::finger_rodeo {

/// The rules: the score is the time the circle is held, and the run ends when the hold is lost. Help in play grows the
/// circle and narrows its wander area; a continue puts it back, slower, with the time kept.
class FingerRodeo_GameplayManager : public Component {
 public:
  struct Parts {
    FingerRodeo_Circle& circle;
    FingerRodeo_UiManager& uiManager;
    kit::LiveSeconds& timeHeld;
    GameObject& circleJoker;  ///< What the help enlarges: the circle's look and its collider.
  };

  explicit FingerRodeo_GameplayManager(Parts parts) : _parts(parts) {}

  void InitGameplay();
  void JokerClicked(bool isEndOfGame);

 private:
  void StartGameplay();
  void FinishGameplay();
  void ResetGame();

  Parts _parts;
};

}  // namespace zv::finger_rodeo
