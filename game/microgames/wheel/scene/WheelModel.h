#pragma once

#include "engine/core/Color.h"
#include "game/microgames/wheel/Wheel.h"

namespace zv::wheel {

struct SliceLook {
  int money;
  Color color;
};

struct WheelLook {
  const char* name;
  const char* title;
  Color titleColor;
  Color rim;
  Color rays;
  std::array<SliceLook, kSliceCount> slices;  ///< Clockwise from the top.
};

// Each adds a hidden wheel with its title and stand to the world, and its confetti to the canvas.
Wheel& AddSoftWheel(GameObject& world, GameObject& canvas, const WheelLook& look);
RewardedWheel& AddMegaWheel(GameObject& world, GameObject& canvas, const WheelLook& look);

}  // namespace zv::wheel
