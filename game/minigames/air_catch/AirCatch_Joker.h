#pragma once

#include "engine/animation/Animator.h"
#include "game/minigames/air_catch/AirCatch_TargetController.h"

namespace zv::air_catch {

/// The turret of the in-play help: every 2 s it turns to the oldest bomb and shoots it, until a moment finds no bomb.
class AirCatch_Joker : public Component {
 public:
  static constexpr float kFireInterval = 2;
  static constexpr float kBulletTime = 0.2f;

  AirCatch_Joker(AirCatch_TargetController& targetController, GameObject& rotatable, GameObject& bulletInstantiatePos,
                 Animator& animator)
      : _targetController(targetController),
        _rotatable(rotatable),
        _bulletInstantiatePos(bulletInstantiatePos),
        _animator(animator) {}

  /// Starts firing 2 s later, once only.
  void Init();
  /// Stops firing, or lets it go on after a continue.
  bool GameEnd = false;

  static float GetAngle(Vec2 pos1, Vec2 pos2);

 private:
  void Fire();
  void Shoot(AirCatch_Target& bomb);
  Vec2 InParent(const GameObject& object) const;

  AirCatch_TargetController& _targetController;
  GameObject& _rotatable;
  GameObject& _bulletInstantiatePos;
  Animator& _animator;
  bool _started = false;
};

}  // namespace zv::air_catch
