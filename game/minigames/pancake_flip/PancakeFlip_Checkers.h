#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace zv::pancake_flip {

/// The pancake's collider is on this layer, and the pan's trigger listens for nothing else.
inline constexpr int kCakeLayer = 7;

/// The space just above the pan: the pancake coming into it is a landing, and leaving it a throw.
class PancakeFlip_FlipChecker : public Component {
 public:
  Event<> EnterPan;
  Event<> ExitPan;

  explicit PancakeFlip_FlipChecker(Collider& trigger) {
    trigger.TriggerEntered.Add(this, [this](Collider& other) {
      if (other.Object().Layer() == kCakeLayer) EnterPan.Raise();
    });
    trigger.TriggerExited.Add(this, [this](Collider& other) {
      if (other.Object().Layer() == kCakeLayer) ExitPan.Raise();
    });
  }
};

/// The counter top: whatever reaches it has dropped.
class PancakeFlip_DropChecker : public Component {
 public:
  Event<> CakeDropped;

  explicit PancakeFlip_DropChecker(Collider& trigger) {
    trigger.TriggerEntered.Add(this, [this](Collider&) { CakeDropped.Raise(); });
  }
};

}  // namespace zv::pancake_flip
