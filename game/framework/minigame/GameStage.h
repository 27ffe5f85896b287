#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "game/framework/catalogue/GameEntry.h"
#include "game/framework/minigame/GameAdapter.h"

namespace zv {

/// What every game's scene starts with. The hub, with the score and the keys, lies on top of it.
struct GameStage {
  /// The camera starts orthographic, 10 behind the origin, and shows 10 world units across on every screen, so a world
  /// unit is 108 screen units. The origin lies in the middle of the screen.
  static constexpr float kHalfWidth = 5;
  static constexpr float kScreenUnitsPerWorldUnit = 108;

  /// Adds an object that takes every touch which the hub leaves, for the game's input handler.
  GameObject& AddTouchArea() const;

  GameAdapter& game;
  Camera& camera;
  GameObject& world;
  GameObject& canvas;   ///< Covers the screen.
  GameObject& content;  ///< The part of the canvas that is clear of notches and the banner.
};

/// Lists a game in the catalogue, with templates that build its scene on a stage.
void RegisterGame(GameEntry entry);

}  // namespace zv
