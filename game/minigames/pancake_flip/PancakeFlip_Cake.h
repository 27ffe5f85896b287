#pragma once

#include "engine/physics/Body.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/minigames/pancake_flip/PancakeFlip_Checkers.h"

namespace zv::pancake_flip {

/// Whether the pancake turned over between two landings, from its angle about the flip axis at each: by more than
/// 120 degrees, where a difference above 300 is taken the short way round.
bool IsFlip(float lastEulerZ, float currentEulerZ);

/// The pancake, a rigid body that the pan throws. It counts a flip at each landing after which it lies turned over.
class PancakeFlip_Cake : public Component {
 public:
  Event<> Flipped;

  /// The body is on this object, which stands where the pancake starts.
  PancakeFlip_Cake(Body3D& body, PancakeFlip_FlipChecker& flipChecker, ParticleSystem& splash);

  /// Takes the angle that it has now as the one to turn from, and waits for it to land.
  void Init();
  /// Puts it back where it started, lying flat and still, falling towards the pan.
  void PutBack();
  /// Stops it where it lies, a little later, so that it waits there for the next round.
  void FreezeLater();

 private:
  void EnterPan();
  void ExitPan() { _isOnAir = true; }

  Body3D& _body;
  ParticleSystem& _splash;
  Vec3 _startingPosition;
  Quat _startingRotation;
  bool _isOnAir = false;
  float _lastEulerZ = 0;
  float _currentEulerZ = 0;
};

}  // namespace zv::pancake_flip
