#pragma once

#include "engine/core/Math.h"

namespace zv {

class GameObject;

/// What the frame does with all canvases together.
class Interface {
 public:
  struct Hit {
    GameObject* object = nullptr;
    bool isInteractable = true;  ///< False inside a TouchGroup that is switched off.
  };

  /// Runs the immediate-mode pass, then brings the rectangles of all active objects up to date.
  static void LayOut();
  /// The top-most interface object that takes a touch at this point of the screen.
  static Hit HitTest(Vec2 point);
};

}  // namespace zv
