#pragma once

#include "engine/ui/Button.h"
#include "game/microgames/wheel/Wheel3DButton.h"

namespace zv::wheel {

/// The width of the screen in the plane z = 0, where the buttons stand.
inline constexpr float kUnitsAcross = 10;

struct ButtonLook {
  const char* name;
  const char* label;
  const char* icon;  ///< Empty for none.
  Color color;
  float y;
  Vec2 size;
  float textSize;
};

struct SolidButton {
  Wheel3DButton& look;
  Button& button;
};

/// Adds a chunky pill to the world, and to the canvas the unseen button that lies over it.
SolidButton AddButton(GameObject& world, GameObject& canvas, const ButtonLook& look);

}  // namespace zv::wheel
