/*
 * Flies between random points on the edges of a rectangle and tests taps against the fly. The
 * first tap swaps the idle animation for flight and starts the clock, and Catch begins to listen
 * after a delay. Move starts itself again at the end of each leg, until EndLevel cancels the
 * tweens on this object.
 */
#include "game/minigames/catch_the_fly/CatchTheFly_Fly.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::catch_the_fly {
namespace {

constexpr float kOnSide = 0.02f;

}  // namespace

void CatchTheFly_Fly::Init() { _parts.inputHandler.OnSelect.Add(this, &CatchTheFly_Fly::StartGame); }

void CatchTheFly_Fly::StartGame() {
  SoundManager::PlayOneShot(SoundTypes::CathcTheFly_FlySound, {.loop = true});
  _parts.inputHandler.OnSelect.Remove(this, &CatchTheFly_Fly::StartGame);
  _time.Run();
  Move();
  _parts.idle.SetEnabled(false);
  _parts.animator.SetEnabled(true);
  // The first tap only starts: even on the fly, it catches nothing.
  Tween::DelayedCall(Object(), kCatchDelay,
                     [this] { _parts.inputHandler.OnSelect.Add(this, &CatchTheFly_Fly::Catch); });
}

void CatchTheFly_Fly::OnDisable() { SoundManager::StopSound(SoundTypes::CathcTheFly_FlySound); }

void CatchTheFly_Fly::Move() {
  GameObject& fly = Object();
  _target = GetRandomPos();
  const Vec3 way = _target - fly.LocalPosition();
  // Its head is drawn upwards.
  fly.SetLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
  // The time grows with the distance, so long and short legs are flown at the same average speed.
  Tween::MoveLocal(fly, _target, glm::length(way) / kSpeed).OnComplete([this] { Move(); });
}

Vec3 CatchTheFly_Fly::GetRandomPos() {
  const auto side = [](float x) { return Vec3(x, Random::Real(-kYClamp, kYClamp), 0); };
  const auto edge = [](float y) { return Vec3(Random::Real(-kXClamp, kXClamp), y, 0); };
  const Vec3 left = side(-kXClamp), right = side(kXClamp), up = edge(kYClamp), down = edge(-kYClamp);
  // _pos picks the row, so the values of POS must keep this order: right, left, top, bottom. Each
  // row leaves out the side the fly is on, so that it crosses the table and does not creep along
  // one edge.
  const Vec3 candidates[4][3] = {
      {left, up, down},     // from the right
      {right, up, down},    // from the left
      {left, right, down},  // from the top
      {left, up, right},    // from the bottom
  };
  const Vec3 point = candidates[static_cast<int>(_pos)][Random::Int(0, 3)];
  // From a corner, the later test decides.
  if (std::abs(point.x - kXClamp) < kOnSide) _pos = POS::Right;
  if (std::abs(point.x + kXClamp) < kOnSide) _pos = POS::Left;
  if (std::abs(point.y - kYClamp) < kOnSide) _pos = POS::Up;
  if (std::abs(point.y + kYClamp) < kOnSide) _pos = POS::Down;
  return point;
}

void CatchTheFly_Fly::Catch(Vec2 screenPosition) {
  const std::optional<RayHit> hit = Physics::RayCast(_parts.camera, screenPosition);
  if (!hit) return;
  // Compares the object and not the collider's kind, so whatever else the ray meets first counts
  // as a miss.
  if (&hit->collider->Object() != &_parts.trigger) {
    VibrationManager::Vibrate(HapticKind::HeavyImpact);
    return;
  }
  _parts.dieParticle.SetActive(true);
  _parts.animator.SetTrigger("Die");
  VibrationManager::Vibrate(HapticKind::Success);
  // Raised last, with the splat and the death animation already set off. The controller's handler
  // calls EndLevel, which stops the flight and removes Catch, so a second tap cannot catch the fly
  // again.
  Caught.Raise();
}

void CatchTheFly_Fly::EndLevel() {
  Tween::Cancel(Object());
  _time.Stop();
  _parts.inputHandler.OnSelect.Remove(this, &CatchTheFly_Fly::Catch);
}

}  // namespace zv::catch_the_fly
