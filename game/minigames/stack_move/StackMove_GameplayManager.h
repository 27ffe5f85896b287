#pragma once

#include "game/kit/CameraRig.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/stack_move/Stack_MoveCharacterController.h"

namespace zv::stack_move {

/// The rules' link to the hub: the blocks reached, the instruction until the first touch, the end of the run and the
/// two jokers.
class StackMove_GameplayManager : public Component {
 public:
  struct Parts {
    kit::LiveScore& score;
    Stack_MoveCharacterController& characterController;
    InputEventHandler& inputEventHandler;
    /// Shown until the first touch.
    GameObject& tapAndHoldText;
    kit::CameraRig& cameraController;
  };
  /// How closely the camera keeps up with the character at each physics step.
  static constexpr float kLerpAmount = 0.08f;

  explicit StackMove_GameplayManager(Parts parts) : _parts(parts) {}

  void InitGameplay();
  void FirstTouchCloseText(const PointerEvent&);
  void IncreaseScore() { _parts.score.Add(); }
  void FinishGameplay();
  void ResetGameAfterHint();
  /// In play, hint tiles up to each next block. After the end, a new block to go on from, with the score kept.
  void JokerClicked(bool isEndOfGame);

 private:
  void Follow();

  Parts _parts;
};

}  // namespace zv::stack_move
