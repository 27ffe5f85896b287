/*
 * Joins the throw to the score. InitGameplay subscribes to the stone before it starts listening
 * for input, then draws the target's place. From the start of the slide until the rest, each
 * physics step sends the current distance to the game; the rest fixes the final one.
 */
#include "game/minigames/impossible_curling/ImpossibleCurling_GameplayManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::impossible_curling {
namespace {

constexpr float kEndDelay = 0.25f;
constexpr float kJokerStretch = 4;
constexpr float kJokerTime = 0.5f;

}  // namespace

ImpossibleCurling_GameplayManager::ImpossibleCurling_GameplayManager(GameAdapter& game, Parts parts)
    : _game(game), _parts(parts) {}

void ImpossibleCurling_GameplayManager::InitGameplay() {
  ImpossibleCurling_CurlingStoneController& stone = _parts.curlingStoneController;
  stone.StartedRolling.Add(this, &ImpossibleCurling_GameplayManager::RollingStarted);
  stone.FinishedRolling.Add(this, &ImpossibleCurling_GameplayManager::FinishGameplay);
  stone.Initialize();
  GameObject& target = _parts.bumperTransform;
  const Vec3 at = target.Position();
  target.SetPosition({Random::Real(_parts.minLocationX, _parts.maxLocationX), at.y, at.z});
}

float ImpossibleCurling_GameplayManager::Distance() const {
  // Short and long count alike: with the target at 15, a stone at 13 or at 17 scores 2.
  return std::abs(_parts.curlingStoneController.Object().Position().x - _parts.bumperTransform.Position().x);
}

void ImpossibleCurling_GameplayManager::RollingStarted() {
  _parts.camera.SetFollowing(true);
  _checkScore = true;
}

void ImpossibleCurling_GameplayManager::OnPhysicsStep() {
  if (_checkScore) _game.UpdateScore(Distance());
}

void ImpossibleCurling_GameplayManager::FinishGameplay() {
  _checkScore = false;
  // Measured before the scene is hidden and carried by value into the delayed call, so the result
  // reported is the one at rest.
  const float distance = Distance();
  _parts.worldObjectsParent.SetActive(false);
  Tween::DelayedCall(Object(), kEndDelay, [this, distance] {
    VibrationManager::Vibrate(HapticKind::Success);
    _game.Finish(distance);
  });
}

void ImpossibleCurling_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return;
  GameObject& zone = _parts.jokerArea;
  GameObject& flag = _parts.flag;
  // Out of the zone while it stretches, the flag is not widened with the rings. The score is
  // unaffected, since Distance() measures to the target and not to the zone.
  flag.SetParent(Object());
  Tween::ScaleX(zone, kJokerStretch, kJokerTime).OnComplete([&flag, &zone] { flag.SetParent(zone); });
}

}  // namespace zv::impossible_curling
