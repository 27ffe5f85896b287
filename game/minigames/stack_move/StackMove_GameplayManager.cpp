/*
 * Connects the character's events to the score and the camera, and the hub's joker to the
 * character. InitGameplay starts the character and subscribes to it; a fall stops the camera's
 * chase and finishes the score after a delay, and a continue resets the character before the chase
 * starts again.
 */
#include "game/minigames/stack_move/StackMove_GameplayManager.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"

namespace zv::stack_move {
namespace {

constexpr float kSecondsBeforeTheEnd = 1;

}  // namespace

void StackMove_GameplayManager::InitGameplay() {
  Stack_MoveCharacterController& character = _parts.characterController;
  character.Initialize();
  character.Failed.Add(this, &StackMove_GameplayManager::FinishGameplay);
  character.Scored.Add(this, &StackMove_GameplayManager::IncreaseScore);
  _parts.inputEventHandler.PointerDowned.Add(this, &StackMove_GameplayManager::FirstTouchCloseText);
  _parts.score.Set(0);
  Follow();
}

void StackMove_GameplayManager::FirstTouchCloseText(const PointerEvent&) {
  // The pill stays active until the pop completes, and the handler then takes itself off, so later
  // touches do not replay it.
  kit::PopOut(_parts.tapAndHoldText).OnComplete([this] { _parts.tapAndHoldText.SetActive(false); });
  _parts.inputEventHandler.PointerDowned.Remove(this, &StackMove_GameplayManager::FirstTouchCloseText);
}

void StackMove_GameplayManager::FinishGameplay() {
  _parts.cameraController.StopChasing();
  VibrationManager::Vibrate(HapticKind::Failure);
  // The wait is as long as the character's sinking, so the fall plays out before the score is
  // finished.
  Tween::DelayedCall(Object(), kSecondsBeforeTheEnd, [this] { _parts.score.Finish(); });
}

void StackMove_GameplayManager::ResetGameAfterHint() {
  _parts.characterController.ResetAfterHint();
  Follow();
}

void StackMove_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) return _parts.characterController.EnableHint();
  ResetGameAfterHint();
}

void StackMove_GameplayManager::Follow() {
  _parts.cameraController.Chase(_parts.characterController.Object(), kLerpAmount);
}

}  // namespace zv::stack_move
