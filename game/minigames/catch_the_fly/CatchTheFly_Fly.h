#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/kit/LiveSeconds.h"
#include "game/minigames/catch_the_fly/CatchTheFly_InputHandler.h"

namespace zv::catch_the_fly {

/// The fly. It hovers until the first tap, then buzzes from side to side of its rectangle at a steady speed, never
/// along the side it is on, until a tap lands on it.
class CatchTheFly_Fly : public Component {
 public:
  enum class POS { Right = 0, Left = 1, Up = 2, Down = 3 };

  static constexpr float kSpeed = 5;
  static constexpr float kXClamp = 3.5f;
  static constexpr float kYClamp = 6;
  /// Taps this soon after the first do nothing.
  static constexpr float kCatchDelay = 0.5f;

  struct Parts {
    CatchTheFly_InputHandler& inputHandler;
    const Camera& camera;
    GameObject& trigger;  ///< Its collider counts as the fly.
    GameObject& dieParticle;
    Animator& idle;      ///< The hover before the start.
    Animator& animator;  ///< The flight, and "Die".
  };

  CatchTheFly_Fly(kit::LiveSeconds& time, Parts parts) : _time(time), _parts(parts) {}

  Event<> Caught;

  void Init();
  void EndLevel();
  POS Side() const { return _pos; }
  /// Where it flies to now, local to its parent.
  Vec3 Target() const { return _target; }
  /// A point on another side of the rectangle than the one it is on; the side is then the point's.
  Vec3 GetRandomPos();

 private:
  /// The buzz stops with the game, however it is left.
  void OnDisable() override;
  void StartGame();
  void Move();
  void Catch(Vec2 screenPosition);

  kit::LiveSeconds& _time;
  Parts _parts;
  POS _pos = POS::Right;
  Vec3 _target{0};
};

}  // namespace zv::catch_the_fly
