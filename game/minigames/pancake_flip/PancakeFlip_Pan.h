#pragma once

#include "engine/physics/Body.h"
#include "game/minigames/pancake_flip/PancakeFlip_Input.h"

namespace zv::pancake_flip {

/// The frying pan, turned about the hand that holds it: up while a finger is down, and back down when it lifts. It
/// chases its target angle in every physics step, so a quick tap is a quick throw.
class PancakeFlip_Pan : public Component {
 public:
  struct Settings {
    float lowAngle;   ///< Degrees about z, at rest.
    float highAngle;  ///< Degrees about z, while held.
    float lerpValue;  ///< The share of the remaining turn that it makes in a second, for small steps.
  };

  /// The body is kinematic, on this object, and the pan stays still until Reset.
  PancakeFlip_Pan(PancakeFlip_Input& input, Body3D& body, Settings settings);

  /// Listens to the finger, and lowers the pan.
  void Init();
  /// Aims the pan at its low angle and lets it turn.
  void Reset();
  void Tap();
  void Release();

 private:
  void OnPhysicsStep() override;
  /// The frying goes quiet with the game, wherever the pancake lies.
  void OnDisable() override;
  void OnContactBegan(const Collision&);
  void OnContactEnded(const Collision&);

  PancakeFlip_Input& _input;
  Body3D& _body;
  Settings _settings;
  Vec3 _targetEuler{0};
  bool _updateON = false;
  int _contacts = 0;  ///< The pancake may touch the bottom and a rim at once, and sizzles until it leaves both.
};

}  // namespace zv::pancake_flip
