#pragma once

#include "engine/scene/GameObject.h"
#include "game/input/PlayerInputBase.h"

namespace zv::tap_tap {

/// Reports where on the play area a finger comes down.
class TapTap_InputManager : public PlayerInputBase {
 public:
  Event<Vec3 /*point*/> Tap;

  explicit TapTap_InputManager(const GameObject& playArea) : _playArea(playArea) {}

 private:
  void OnObjectSelected(const PointerEvent& event) override {
    Tap.Raise(_playArea.InverseTransformPoint({event.position, 0}));
  }

  const GameObject& _playArea;
};

}  // namespace zv::tap_tap
