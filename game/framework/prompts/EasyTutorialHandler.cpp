/*
 * Turns the listed phases into hand movements and hands them to TutorialManager after a delay. All
 * requests go through the one _pending tween, which is how a new one replaces the one still
 * waiting.
 */
#include "game/framework/prompts/EasyTutorialHandler.h"

#include "game/framework/prompts/TutorialManager.h"

namespace zv {

// Reads both objects' positions at this moment, so they must still exist when a phase is
// converted.
HandMovementData HandMovementDataWithTransforms::ToHandMovementData() const {
  return {RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(), LoopType, Time};
}

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
  // The phase is looked up inside the callback, so a wrong index throws when the delay ends, not
  // here.
  Schedule(delay, [this, index] { TutorialManager::ShowHand(Phase(index)); });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, Camera& camera, float delay) {
  HandMovementData data = Phase(index);
  data.RenderingCam = camera;
  Schedule(delay, [data] { TutorialManager::ShowHand(data); });
}

void EasyTutorialHandler::Finish() {
  // Without this, a request still waiting would bring the hand back after it was hidden.
  _pending.Cancel();
  TutorialManager::HideHand();
}

HandMovementData EasyTutorialHandler::Phase(int index) const {
  // A negative index becomes a huge size_t, so at() throws for it as it does for one past the end.
  return _tutorialPhases.at(static_cast<size_t>(index)).ToHandMovementData();
}

void EasyTutorialHandler::Schedule(float delay, std::function<void()> show) {
  _pending.Cancel();
  _pending = Tween::DelayedCall(Object(), delay, std::move(show));
}

}  // namespace zv
