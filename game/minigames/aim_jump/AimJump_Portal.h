#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/minigames/aim_jump/AimJump_Character.h"

namespace zv::aim_jump {

/// The in-play help: a portal under the view that catches one fall and sends the character back up.
class AimJump_Portal : public Component {
 public:
  static constexpr const char* kTrigger = "Portal";
  /// From the catch to when the portal begins to close.
  static constexpr float kStayTime = 2;
  static constexpr float kCloseTime = 0.5f;

  /// `trigger` is the portal's own collider; `animator` has a clip that the trigger "Portal" starts.
  AimJump_Portal(GameObject& character, AimJump_Character& characterScript, Animator& animator, Collider& trigger);

 private:
  void OnTriggerEnter(Collider& other);

  GameObject& _character;
  AimJump_Character& _characterScript;
  Animator& _animator;
  GameObject& _portal;
  bool _isUsed = false;
};

/// The way out of the portal. The portal's clip calls Anim to open it where the character comes back.
class AimJump_PortalAnim : public Component {
 public:
  explicit AimJump_PortalAnim(const AimJump_Character& character) : _character(character) {}

  void Anim() { Object().SetPosition(_character.GetLastPos()); }

 private:
  const AimJump_Character& _character;
};

}  // namespace zv::aim_jump
