#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"

namespace zv {

class Button;
class Canvas;
class Rect;
class TouchGroup;

/// What a hit test has to look at under a canvas: the objects that may take a touch and those above them. Most of an
/// interface takes none, and which objects may follows from the tree alone: its objects, their order and switches,
/// their running components and the widgets' touch roles. So it is gathered again only when the canvas's tree stamp
/// has changed, while where the objects lie and whether they show a face are for each test to read.
class TouchTree {
 public:
  struct Node {
    GameObject* object;
    const Rect* rect;
    const TouchGroup* group;
    const Button* button;
    bool isHandler;
    uint32_t end;  ///< The index past its subtree. Its children follow it, the top-most first.
  };

  /// The canvas's nodes from its own object down, in the order in which a test visits them; empty when nothing under
  /// it may take a touch. They hold until the tree below the canvas changes.
  static const std::vector<Node>& Of(const Canvas& canvas);

  /// Whether the rectangle's enabled widgets take touches: on their own, or for a pointer handler above the object.
  static bool WidgetsTakeTouches(const Rect& rect, bool isUnderHandler);
};

}  // namespace zv
