#pragma once

#include "engine/physics/Body.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "game/input/InputEventHandler.h"
#include "game/minigames/spinning_firework/SpinningFirework_RotatingTargets.h"

namespace zv::spinning_firework {

/// The rocket: it turns with the target it rests on, flies straight on at a tap, sticks in the next target it meets,
/// and is lost once no camera sees it.
class SpinningFirework_Firework : public Component {
 public:
  static constexpr float kLandTime = 0.2f;

  /// It arrived at this target.
  Event<SpinningFirework_RotatingTargets&> FireworkScore;
  /// It flew out of sight.
  Event<> FireworkCrashed;
  Event<> Launched;

  struct Parts {
    GameObject& rocketMovingTransform;  ///< What it flies under.
    InputEventHandler& genericInputHandler;
    Body2D& rb;
    MeshRenderer& renderer;
  };

  explicit SpinningFirework_Firework(const Parts& parts);

  void Initialize();
  /// Back on `rotater`, for a continue.
  void Reset(SpinningFirework_RotatingTargets& rotater);
  void SetSpeed(float speed) { _speed = speed; }
  float Speed() const { return _speed; }
  /// From the launch to the end of the landing: taps do nothing.
  bool IsMoving() const { return _isMoving; }
  /// From the launch to the arrival, or out of sight.
  bool IsFlying() const { return _isFlying; }
  /// The target it rests on, or last left.
  SpinningFirework_RotatingTargets* Base() const { return _base.Get(); }

 private:
  void MoveFirework(const PointerEvent& event);
  void OnPhysicsStep() override;
  void OnTrigger(Collider& other);
  void FailSequence();
  void StickToPlanet(SpinningFirework_RotatingTargets& rotater);

  GameObject& _rocketMovingTransform;
  InputEventHandler& _genericInputHandler;
  Body2D& _rb;
  MeshRenderer& _renderer;
  Vec3 _scale{1};
  float _speed = 0;
  bool _initialized = false;
  bool _isMoving = false;
  bool _isFlying = false;
  Ref<SpinningFirework_RotatingTargets> _base;
};

}  // namespace zv::spinning_firework
