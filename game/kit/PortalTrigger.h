#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace zv::kit {

/// The look of a portal: a glowing violet ring lying flat, with a dark mouth and sparks that rise from `sparkArea`
/// around it. It takes the name `name` under `parent`, at `at`.
GameObject& PortalRing(GameObject& parent, std::string name, Vec3 at, float radius, Vec3 sparkArea);

/// A portal that catches one fall, as in-play help: the first time the character enters its trigger, the game's
/// Catch runs and the portal's animator gets the trigger "Portal"; a while later the portal shrinks away and is gone.
class PortalTrigger : public Component {
 public:
  static constexpr const char* kTrigger = "Portal";
  /// From the catch to when the portal begins to close.
  static constexpr float kStayTime = 2;
  static constexpr float kCloseTime = 0.5f;

 protected:
  /// `trigger` is the portal's own collider; `animator` has a clip that the trigger "Portal" starts.
  PortalTrigger(GameObject& character, Animator& animator, Collider& trigger);

  /// Sends the character on its way back.
  virtual void Catch() = 0;

 private:
  void OnTriggerEnter(Collider& other);

  GameObject& _character;
  Animator& _animator;
  GameObject& _portal;
  bool _isUsed = false;
};

}  // namespace zv::kit
