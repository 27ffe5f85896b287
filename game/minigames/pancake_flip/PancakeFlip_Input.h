#pragma once

#include "game/input/PlayerInputBase.h"

namespace zv::pancake_flip {

/// A finger that comes down holds the pan up, and lifting it lets the pan down.
class PancakeFlip_Input : public PlayerInputBase {
 public:
  Event<> Tap;
  Event<> Release;

 private:
  void OnObjectSelected(const PointerEvent&) override { Tap.Raise(); }
  void OnObjectReleased(const PointerEvent&) override { Release.Raise(); }
};

}  // namespace zv::pancake_flip
