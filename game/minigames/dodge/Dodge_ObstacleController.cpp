/*
 * Plays one obstacle through its round: Initialize resets it and waits out its delay, then Begin
 * picks a straight move, a chase or a dotted frame that fills. The move is a tween, the chase a
 * force added at each physics step while _startMovementHoming is set, and the frame a routine held
 * in _frame. Stopping an obstacle therefore means dealing with all three, as Initialize and
 * DestoryThis do. Contacts arrive from its own body or from the ball, and both end in Crashed.
 */
#include "game/minigames/dodge/Dodge_ObstacleController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace zv::dodge {
namespace {

constexpr float kDotZ = 0.5f;
constexpr float kFillRaise = 0.15f;
/// A fill is never smaller than a dot, so that even the smallest area has a deadly middle.
constexpr float kSmallestFillScale = 1;

}  // namespace

// The starting place is read here, so the object must stand where the level wants it before this
// component is added.
Dodge_ObstacleController::Dodge_ObstacleController(Settings settings, Parts parts)
    : _settings(settings), _parts(std::move(parts)), _startingPosition(Object().LocalPosition()) {
  if (_parts.body) _parts.body->TriggerEntered.Add(this, &Dodge_ObstacleController::OnContact);
}

void Dodge_ObstacleController::Initialize() {
  // A level that comes round again starts as its author placed it.
  Tween::Cancel(Object());
  // The routine is stopped apart from the tweens, or a frame still growing from the last round
  // would add its dots to the new one.
  _frame.Stop();
  _startMovementHoming = false;
  Object().SetActive(true);
  Object().SetLocalPosition(_startingPosition);
  if (_parts.body) _parts.body->Halt();
  if (_parts.collider) _parts.collider->SetEnabled(true);
  if (_parts.look) _parts.look->SetActive(true);
  if (_parts.staticParent) {
    // Clears the dots and the fill of the last round, then shows the parent again, which the end
    // of that round had hidden.
    _parts.staticParent->DestroyChildren();
    _parts.staticParent->SetActive(true);
  }
  Tween::DelayedCall(Object(), _settings.startDelayInSeconds, [this] { Begin(); });
}

void Dodge_ObstacleController::Begin() {
  if (_settings.isMovingStraight) {
    StartMovingStraight();
  } else if (_settings.isHoming) {
    _startMovementHoming = true;
  } else if (_settings.isStatic) {
    if (Object().IsActiveInScene()) _frame = Routine::Start(*this, StartStatic());
  } else {
    Log::Error("Select Type For Obstacle");
  }
}

void Dodge_ObstacleController::StartMovingStraight() {
  const bool alongX = _settings.direction == Direction::Horizontal;
  const Vec3 local = Object().LocalPosition();
  const float distance = std::abs(_settings.moveStraightMoveLocation - (alongX ? local.x : local.y));
  // Time follows from distance, so the speed is the same for short and long ways: from -6.05 to
  // 6.05 at speed 3 takes 12.1 / 3, about 4 seconds. The speed must not be zero.
  const float seconds = distance / _settings.moveStraightMoveSpeed;
  if (alongX) {
    Tween::MoveX(Object(), _settings.moveStraightMoveLocation, seconds).SetEase(Ease::Linear);
  } else {
    Tween::MoveY(Object(), _settings.moveStraightMoveLocation, seconds).SetEase(Ease::Linear);
  }
}

void Dodge_ObstacleController::OnPhysicsStep() {
  if (!_startMovementHoming || !_parts.body || !_parts.targetTransform) return;
  const Vec2 toTarget = Vec2(_parts.targetTransform->Position() - Object().Position());
  // The direction is normalized, so the pull is equally strong near and far. It is a force and not
  // a velocity, so the chaser gathers speed and swings wide when its target turns.
  _parts.body->AddForce(Normalized(toTarget) * _settings.homingSpeed);
}

float Dodge_ObstacleController::StepTime() const {
  // The corners come at once; a frame of one or two dots a side has no steps left, and fills after one.
  const int steps = 2 * (_settings.size.x + _settings.size.y) - 4;
  // An area of 6 by 5 has 18 dots besides its corners, so a fill time of 2.2 gives steps of about
  // 0.122 seconds. StartStatic also waits one step after the corners, which brings the fill at
  // about 2.32.
  return _settings.fillTime / static_cast<float>(std::max(steps, 1));
}

void Dodge_ObstacleController::PlaceDot(Vec2 at, bool withShadow) {
  const DotMaker& make = withShadow ? _parts.dotPrefab : _parts.dotWithoutShadowPrefab;
  DotPlaced.Raise(make(*_parts.staticParent, {at, kDotZ}));
}

Routine Dodge_ObstacleController::StartStatic() {
  const float dx = kFixedDistanceBetweenDots.x;
  const float dy = kFixedDistanceBetweenDots.y;
  const int sx = _settings.size.x;
  const int sy = _settings.size.y;
  const Vec2 centre = _settings.startingLocation;
  // The size counts the gaps between dots, so 6 across means 7 dots in a row. About a centre of
  // (-1.5, 2), a size of 6 by 5 runs from -3 to 0 in x and from 0.5 to 3.5 in y.
  const float left = centre.x - dx * sx / 2;
  const float right = centre.x + dx * sx / 2;
  const float top = centre.y + dy * sy / 2;
  const float bottom = centre.y - dy * sy / 2;

  PlaceDot(Vec2(left, top), false);
  PlaceDot(Vec2(right, top), false);
  PlaceDot(Vec2(left, bottom), true);
  PlaceDot(Vec2(right, bottom), true);
  const float step = StepTime();
  co_await Wait::Seconds(step);

  // Odd places round the frame first, then the even ones, so that it closes from all sides at once.
  for (const int first : {1, 2}) {
    // Each side starts one place past a corner and stops short of the next, going clockwise, so no
    // corner gets a second dot. For 6 across, the first pass places 1, 3 and 5, and the second 2
    // and 4.
    for (int i = first; i < sx; i += 2) {
      PlaceDot(Vec2(left + dx * i, top), false);
      co_await Wait::Seconds(step);
    }
    for (int i = first; i < sy; i += 2) {
      PlaceDot(Vec2(right, top - dy * i), false);
      co_await Wait::Seconds(step);
    }
    for (int i = first; i < sx; i += 2) {
      PlaceDot(Vec2(right - dx * i, bottom), true);
      co_await Wait::Seconds(step);
    }
    for (int i = first; i < sy; i += 2) {
      PlaceDot(Vec2(left, bottom + dy * i), false);
      co_await Wait::Seconds(step);
    }
  }

  GameObject& fill = _parts.dotWithoutShadowPrefab(*_parts.staticParent, {centre.x, centre.y + kFillRaise, kDotZ});
  const Vec2 perStep = kFinalFillerSizePerDistance;
  // A size of 6 by 5 gives a scale of 2.26 by 1.735, inside a frame of 3 by 3.
  fill.SetLocalScale({std::max(perStep.x * (sx - 2), kSmallestFillScale),
                      std::max(2 * perStep.y * (sy - 2.5f), kSmallestFillScale), 1});
  // A dot is one unit across at scale 1, and so is the deadly part of the fill.
  fill.Add<Collider2D>(ColliderShape::Rectangle(Vec2(1))).SetTrigger();
  Filled.Raise(fill);
  GameObject& parent = *_parts.staticParent;
  // The wait belongs to the obstacle's object, so a new Initialize cancels it and the fresh frame
  // is not hidden by the old round.
  Tween::DelayedCall(Object(), _settings.stayOnDuration, [&parent] { parent.SetActive(false); });
}

void Dodge_ObstacleController::OnContact(Collider& other) {
  // The ball is no obstacle and is passed over here; its own controller calls Crashed, and does
  // not while the shield guards it.
  if (other.Object().GetInParents<Dodge_ObstacleController>()) Crashed();
}

void Dodge_ObstacleController::Crashed() {
  // A collider that is already off means that the burst has begun, so two contacts in one step
  // burst it once. A chaser needs its collider, look, body and particles set, as they are used
  // unchecked from here on.
  if (!_settings.isHoming || !_parts.collider->IsEnabled()) return;
  _startMovementHoming = false;
  _parts.collider->SetEnabled(false);
  _parts.look->SetActive(false);
  _parts.body->Halt();
  Burst.Raise();
  ParticleSystem& sparks = *_parts.particles;
  sparks.settings.rate = 40;
  sparks.settings.speed = 7;
  sparks.settings.lifetime = 1;
  sparks.Play();
  Tween::DelayedCall(Object(), 0.5f, [&sparks] { sparks.Stop(); });
  // The object stays active a while after its look is hidden, so that the sparks can be seen.
  // Initialize and DestoryThis cancel both waits.
  Tween::DelayedCall(Object(), 1, [this] { Object().SetActive(false); });
}

void Dodge_ObstacleController::DestoryThis() {
  // This also cancels a start delay still running, so an obstacle that has not begun yet will not
  // begin later.
  Tween::Cancel(Object());
  _frame.Stop();
  _startMovementHoming = false;
  Object().SetActive(false);
}

}  // namespace zv::dodge
