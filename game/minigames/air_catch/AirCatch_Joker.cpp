/*
 * Fires through a chain of delayed calls, each aiming at the front of the spawner's list. A bullet
 * that arrives calls the bomb's own click handler, so a shot scores and closes the bomb just as a
 * tap does.
 */
#include "game/minigames/air_catch/AirCatch_Joker.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Rect.h"
#include "game/kit/Widgets.h"

namespace zv::air_catch {
namespace {

constexpr float kAimOffset = 5;
constexpr float kTurnTime = 0.1f;

}  // namespace

void AirCatch_Joker::Init() {
  if (std::exchange(_started, true)) return;
  Tween::DelayedCall(Object(), kFireInterval, [this] { Fire(); });
}

float AirCatch_Joker::GetAngle(Vec2 pos1, Vec2 pos2) {
  return glm::degrees(std::atan2(pos2.y - pos1.y, pos2.x - pos1.x));
}

void AirCatch_Joker::Fire() {
  if (GameEnd || _targetController.Targets.empty()) return;
  AirCatch_Target* bomb = _targetController.Targets.front();
  float angle = GetAngle(InParent(_bulletInstantiatePos), InParent(bomb->Object())) - kAimOffset;
  // A bomb at 45 degrees gives 40; one at 3 gives -2, which is raised to 0.
  if (angle <= 0) angle = 0;
  _rotatable.SetLocalEuler({0, 0, angle});
  const Ref<AirCatch_Target> aimedAt = bomb;
  Tween::RotateLocal(_rotatable, {0, 0, angle}, kTurnTime).OnComplete([this, aimedAt] {
    // The bomb may be tapped or land during the turn; it has then left the list, and no bullet is
    // spent on it.
    if (aimedAt && !_targetController.Targets.empty() && _targetController.Targets.front() == aimedAt.Get()) {
      Shoot(*aimedAt);
    }
  });
  Tween::DelayedCall(Object(), kFireInterval, [this] { Fire(); });
}

void AirCatch_Joker::Shoot(AirCatch_Target& bomb) {
  _animator.SetTrigger("Fire");
  GameObject& parent = _targetController.TargetParent();
  GameObject& bullet =
      kit::Picture(parent, "Bullet", Place::Center(InParent(_bulletInstantiatePos), {56, 56}), "air_catch/bullet")
          .Object();
  // The bullet flies to where the bomb was when fired, and the bomb may be gone before it arrives.
  const Ref<AirCatch_Target> target = bomb;
  Tween::MoveLocal(bullet, bomb.Object().LocalPosition(), kBulletTime).OnComplete([&bullet, target] {
    bullet.Destroy();
    if (target) target->OnClick();
  });
}

// Goes through the world position, since the muzzle hangs under the turning part and not under the
// bombs' parent.
Vec2 AirCatch_Joker::InParent(const GameObject& object) const {
  const GameObject& parent = _targetController.TargetParent();
  return parent.InverseTransformPoint(object.Position());
}

}  // namespace zv::air_catch
