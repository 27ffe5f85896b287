#pragma once

#include "engine/physics/Body.h"

namespace zv::spike_bounce {

/// Of the walls and the spikes: what is solid on this layer scores, and what is a trigger kills.
inline constexpr int kWallLayer = 20;

/// Flies the character: level speed, a push upwards at each tap, and a turn at each wall.
class SpikeBounce_CharacterController : public Component {
 public:
  struct Settings {
    float upForceAmount;  ///< It acts for one physics step.
    float horizontalSpeed;
  };

  Event<bool /*isGoingLeft*/> CharacterScored;
  Event<> CharacterDied;
  Event<> Flapped;
  /// It is back where it started.
  Event<> WasReset;

  /// The body is kinematic, and waits at the starting position.
  SpikeBounce_CharacterController(Body2D& rb, Settings settings);

  /// Lets it fly, in the direction that it last had.
  void Initialize();
  void OnTap();
  void Reset();

 private:
  void MoveHorizontally();
  void OnCollision(const Collision& collision);
  void OnTrigger(Collider& other);

  Body2D& _rb;
  Settings _settings;
  Vec3 _startingPosition;
  bool _initialized = false;  ///< In flight.
  bool _isGoingLeft = false;
};

}  // namespace zv::spike_bounce
