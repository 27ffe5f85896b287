/*
 * Turns drags into an aim point held inside the board, moves the ball towards it at each physics
 * step, and ends the run at the first unguarded contact. The pointer handlers touch just the aim
 * point and the trail, while the body moves in OnPhysicsStep, so input and physics meet in
 * _noLerp. Initialize has to come before Restart, which puts back the place and trail values saved
 * there. A crash takes the input off, and Restart adds it again.
 */
#include "game/minigames/dodge/Dodge_CharacterController.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/input/InputEventHandler.h"
#include "game/minigames/dodge/Dodge_ObstacleController.h"

namespace zv::dodge {
namespace {

constexpr float kDragTrailRate = 35;
constexpr float kCrashRate = 120;
constexpr float kCrashSpeed = 5;
constexpr float kCrashLifetime = 5;
constexpr float kCrashBurstSeconds = 1;

}  // namespace

// The aim point begins where the ball stands, so physics steps that run before Initialize pull it
// nowhere.
Dodge_CharacterController::Dodge_CharacterController(InputEventHandler& input, Body2D& rb, ParticleSystem& particles,
                                                     Settings settings)
    : _genericInputHandler(input),
      _rb(rb),
      _particleSystem(particles),
      _settings(settings),
      _noLerp(Object().LocalPosition()) {
  _rb.TriggerEntered.Add(this, &Dodge_CharacterController::OnTrigger);
  _rb.CollisionEntered.Add(this, &Dodge_CharacterController::OnCollision);
}

void Dodge_CharacterController::Initialize() {
  _startingPosition = Object().LocalPosition();
  _noLerp = _startingPosition;
  const ParticleSettings& trail = _particleSystem.settings;
  _initialRateOverTime = trail.rate;
  _initialStartSpeed = trail.speed.max;
  _initialStartLifetime = trail.lifetime.max;
  AddInput();
}

void Dodge_CharacterController::Restart() {
  ParticleSettings& trail = _particleSystem.settings;
  trail.rate = _initialRateOverTime;
  trail.speed = _initialStartSpeed;
  trail.lifetime = _initialStartLifetime;
  // Drops the wait that ends the crash burst, which would otherwise cut the trail's rate to zero
  // after a quick continue.
  Tween::Cancel(Object());
  _rb.Halt();
  Object().SetLocalPosition(_startingPosition);
  _noLerp = _startingPosition;
  _crashed = false;
  AddInput();
  WasRestarted.Raise();
}

void Dodge_CharacterController::AddInput() {
  // Taking the handlers off first leaves one of each however often this is called, so a drag is
  // not counted twice.
  RemoveInput();
  _genericInputHandler.PointerDragged.Add(this, &Dodge_CharacterController::OnDrag);
  _genericInputHandler.PointerUpped.Add(this, &Dodge_CharacterController::OnRelease);
  _genericInputHandler.PointerDowned.Add(this, &Dodge_CharacterController::OnDragStart);
}

void Dodge_CharacterController::RemoveInput() {
  _genericInputHandler.PointerDragged.Remove(this, &Dodge_CharacterController::OnDrag);
  _genericInputHandler.PointerUpped.Remove(this, &Dodge_CharacterController::OnRelease);
  _genericInputHandler.PointerDowned.Remove(this, &Dodge_CharacterController::OnDragStart);
}

void Dodge_CharacterController::OnDragStart(const PointerEvent&) {
  _particleSystem.settings.rate = kDragTrailRate;
  _particleSystem.Play();
}

void Dodge_CharacterController::OnRelease(const PointerEvent&) { _particleSystem.settings.rate = 0; }

void Dodge_CharacterController::OnDrag(const PointerEvent& event) {
  const Vec2 moved = event.delta * _settings.speed;
  const Bounds2D& board = _settings.bounds;
  // The clamp works on the stored aim point, so a finger that runs past the edge builds up no
  // debt: from 4, with a limit of 4.6, a move of 1 gives 4.6, and a move back of 0.5 gives 4.1 at
  // once.
  _noLerp.x = std::clamp(_noLerp.x + moved.x, board.min.x, board.max.x);
  _noLerp.y = std::clamp(_noLerp.y + moved.y, board.min.y, board.max.y);
}

void Dodge_CharacterController::OnPhysicsStep() {
  if (_crashed) return;
  const Vec3 position = Object().LocalPosition();
  // With a share of 0.25 and 4 units to go, the ball moves 1, then 0.75, slowing as it nears. The
  // clamp keeps a larger share from carrying it past the aim point.
  const Vec3 next = position + (_noLerp - position) * std::clamp(_settings.lerp, 0.0f, 1.0f);
  const GameObject* parent = Object().Parent();
  _rb.MovePosition(Vec2(parent ? parent->TransformPoint(next) : next));
}

void Dodge_CharacterController::OnTrigger(Collider& other) { Meet(other); }

void Dodge_CharacterController::OnCollision(const Collision& collision) { Meet(collision.other); }

void Dodge_CharacterController::Meet(Collider& other) {
  // Contacts in the same step, or after the loss, end nothing more.
  if (_jokerActive || _crashed) return;
  CrashSequence();
  if (auto* obstacle = other.Object().GetInParents<Dodge_ObstacleController>()) obstacle->Crashed();
}

void Dodge_CharacterController::CrashSequence() {
  SoundManager::PlayOneShot(SoundTypes::SpikeBounce_Fail);
  // Set before the event is raised, so that contacts and physics steps from here on find the ball
  // already lost.
  _crashed = true;
  RemoveInput();
  Crashed.Raise();
  ParticleSettings& burst = _particleSystem.settings;
  burst.rate = kCrashRate;
  burst.speed = kCrashSpeed;
  burst.lifetime = kCrashLifetime;
  _particleSystem.Play();
  Tween::DelayedCall(Object(), kCrashBurstSeconds, [&burst] { burst.rate = 0; });
}

}  // namespace zv::dodge
