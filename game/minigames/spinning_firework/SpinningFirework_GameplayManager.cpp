/*
 * Runs the chain of pinwheels: it keeps a current target and a next one above it, and each arrival
 * makes the next current and creates another. The rocket's events drive it, an arrival through
 * IncreaseScore and a loss through FinishGameplay. Turning speed and flight speed come from one
 * stored value that grows with every target made. After a loss the two targets are hidden rather
 * than destroyed, so that a continue can show them again.
 */
#include "game/minigames/spinning_firework/SpinningFirework_GameplayManager.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::spinning_firework {

SpinningFirework_GameplayManager::SpinningFirework_GameplayManager(const Parts& parts,
                                                                   TargetTemplate rotateObjectPrefab, Settings settings)
    : _firework(parts.firework),
      _score(parts.score),
      _cameraParent(parts.cameraParent),
      _rotateObjectPrefab(rotateObjectPrefab),
      _settings(settings),
      _currentRotater(&parts.currentRotater) {}

void SpinningFirework_GameplayManager::InitGameplay() {
  _currentRotater->Object().SetActive(true);
  // The rocket starts inside its own target: that one can never be arrived at.
  _currentRotater->Collider().SetEnabled(false);
  CreateNewRotater(*_currentRotater);
  // Follows CreateNewRotater, which has already raised the speed: from 0.42 with a step of 0.05,
  // both first wheels turn at 0.47.
  _currentRotater->Initialize(_settings.startRotateSpeed);
  _firework.FireworkCrashed.Add(this, &SpinningFirework_GameplayManager::FinishGameplay);
  _firework.FireworkScore.Add(this, &SpinningFirework_GameplayManager::IncreaseScore);
  _firework.Initialize();
}

void SpinningFirework_GameplayManager::CreateNewRotater(const SpinningFirework_RotatingTargets& collidedRotater) {
  _settings.startRotateSpeed += _settings.rotateSpeedIncreaseStepSize;
  // Height counts from the reached target but x from the middle, so the chain climbs without
  // drifting aside. From y -2, with distances of 1.6 to 2.3, the next lies between -0.4 and 0.3.
  const Vec3 from = collidedRotater.Object().Position();
  const Vec3 at{
      Random::Real(-_settings.xPositionMax, _settings.xPositionMax),
      from.y + Random::Real(_settings.minDistanceBetweenRotatingObjects, _settings.maxDistanceBetweenRotatingObjects),
      from.z};
  SpinningFirework_RotatingTargets& target = _rotateObjectPrefab(Object(), at);
  target.Object().SetLocalScale(_scaleTarget);
  target.Initialize(_settings.startRotateSpeed);
  // The flight speeds up along with the wheels: 0.47 gives 0.047 units per physics step.
  _firework.SetSpeed(_settings.startRotateSpeed / 10);
  _nextRotater = &target;
}

void SpinningFirework_GameplayManager::IncreaseScore(SpinningFirework_RotatingTargets& collidedRotater) {
  // The rocket now rests on this target, so its trigger must not count as an arrival at the next
  // launch.
  collidedRotater.Collider().SetEnabled(false);
  CreateNewRotater(collidedRotater);
  // The reached target is the current one at once, so that a second arrival within the camera's climb finds it so;
  // those left behind go when the camera has climbed away, however many climbs there were.
  _passed.emplace_back(&_currentRotater->Object());
  _currentRotater = &collidedRotater;
  _cameraParent.GlideToY(collidedRotater.Object().Position().y + _settings.cameraYOfsetFromBottomObject, kCameraTime)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] {
        // The exchange empties the list before the loop, so a later climb does not go over the
        // same targets, and the check passes over those already gone.
        for (const Ref<GameObject>& target : std::exchange(_passed, {})) {
          if (target) target->Destroy();
        }
      });
  _score.Add();
  VibrationManager::Vibrate(HapticKind::Success);
}

void SpinningFirework_GameplayManager::FinishGameplay() {
  // These are the two targets still in play; those in _passed are left to the camera's climb.
  for (SpinningFirework_RotatingTargets* target : {_currentRotater.Get(), _nextRotater.Get()}) {
    target->Object().SetActive(false);
    target->Initialize(_settings.startRotateSpeed);
  }
  VibrationManager::Vibrate(HapticKind::Failure);
  _score.Finish();
}

void SpinningFirework_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return ResetGame();
  // Both new values stay for the targets made later, which come closer to the middle line and at
  // the joker's scale; the one already waiting keeps its place and is scaled below.
  _settings.xPositionMax = kJokerXPositionMax;
  _scaleTarget = kJokerScaleTarget;
  Tween::Scale(_nextRotater->Object(), _scaleTarget, kJokerGrowTime).SetEase(Ease::OutBack);
}

void SpinningFirework_GameplayManager::ResetGame() {
  // The lowered value is the base to which the next CreateNewRotater adds its step.
  _settings.startRotateSpeed *= kContinueSlowdown;
  _currentRotater->Object().SetActive(true);
  _nextRotater->Object().SetActive(true);
  // The rocket goes back to the last target it reached, not to the one it missed, which still
  // waits above.
  _firework.Reset(*_currentRotater);
}

}  // namespace zv::spinning_firework
