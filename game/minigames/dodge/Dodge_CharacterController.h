#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Body.h"

namespace zv {
class InputEventHandler;
class ParticleSystem;
struct PointerEvent;
}  // namespace zv

namespace zv::dodge {

/// The ball: a drag moves an aim point, which the ball follows a share of the way at each physics step. Any contact
/// crashes it, unless a shield guards it.
class Dodge_CharacterController : public Component {
 public:
  struct Settings {
    float speed;      ///< World units of the aim point's move for each unit of the finger's.
    float lerp;       ///< The share of the way to the aim point that the ball goes in a physics step.
    Bounds2D bounds;  ///< Where the aim point may go, in the ball's parent: the board.
  };

  /// It met something, unguarded: the run is lost.
  Event<> Crashed;
  /// It is back at its starting place, steerable again.
  Event<> WasRestarted;

  Dodge_CharacterController(InputEventHandler& input, Body2D& rb, ParticleSystem& particles, Settings settings);

  /// Remembers where it starts and how its trail flows, and lets the drag steer it.
  void Initialize();
  /// Puts it back at its starting place, with its trail, and lets the drag steer it again.
  void Restart();
  void ActivateJoker(bool activate) { _jokerActive = activate; }

 private:
  void OnPhysicsStep() override;
  void OnDragStart(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnRelease(const PointerEvent& event);
  void OnTrigger(Collider& other);
  void OnCollision(const Collision& collision);
  void Meet(Collider& other);
  void CrashSequence();
  void AddInput();
  void RemoveInput();

  InputEventHandler& _genericInputHandler;
  Body2D& _rb;
  ParticleSystem& _particleSystem;
  Settings _settings;
  Vec3 _noLerp{0};  ///< The aim point, in the ball's parent.
  Vec3 _startingPosition{0};
  float _initialRateOverTime = 0;
  float _initialStartSpeed = 0;
  float _initialStartLifetime = 0;
  bool _crashed = false;
  bool _jokerActive = false;
};

}  // namespace zv::dodge
