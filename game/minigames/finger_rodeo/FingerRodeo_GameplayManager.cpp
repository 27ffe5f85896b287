/*
 * Turns the circle's Started and Failed into a running clock and a finished run, and answers the
 * joker by easing the run in play or reopening a lost one.
 */
#include "game/minigames/finger_rodeo/FingerRodeo_GameplayManager.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::finger_rodeo {
namespace {

constexpr float kJokerScale = 1.3f;
constexpr float kJokerTime = 0.5f;

}  // namespace

void FingerRodeo_GameplayManager::InitGameplay() {
  _parts.circle.Failed.Add(this, &FingerRodeo_GameplayManager::FinishGameplay);
  _parts.circle.Started.Add(this, &FingerRodeo_GameplayManager::StartGameplay);
  _parts.circle.SetupMaxMinX();
}

void FingerRodeo_GameplayManager::StartGameplay() {
  _parts.uiManager.CloseTapToStartPanel();
  // A clock that has begun means this press follows a continue, so it carries on from the time
  // already held.
  if (_parts.timeHeld.HasBegun()) {
    _parts.timeHeld.Resume();
  } else {
    _parts.timeHeld.Run();
  }
}

void FingerRodeo_GameplayManager::FinishGameplay() {
  _parts.timeHeld.Stop();
  VibrationManager::Vibrate(HapticKind::Failure);
  _parts.timeHeld.Finish();
}

void FingerRodeo_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return ResetGame();
  FingerRodeo_Circle& circle = _parts.circle;
  // The area narrows only when the growth is complete, so the old bounds hold for another half
  // second.
  Tween::Scale(_parts.circleJoker, kJokerScale, kJokerTime).OnComplete([&circle] { circle.ShrinkArea(); });
}

void FingerRodeo_GameplayManager::ResetGame() {
  _parts.circle.ResetGame();
  _parts.uiManager.OpenTapToStartPanel();
}

}  // namespace zv::finger_rodeo
