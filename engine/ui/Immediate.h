#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/text/TextStyle.h"

namespace zv {

class GameObject;

/// Interface that is stated afresh each frame and lies above every canvas, for overlays. Boxes are in screen units;
/// later calls lie on top.
///
///     Immediate::Pass().Add(this, [this](Immediate& gui) {
///       gui.Label({{20, 1800}, {500, 1900}}, _rate, {.size = 38, .align = Align::TopLeft});
///       if (gui.Button({{20, 1660}, {320, 1790}}, "Hide")) Hide();
///     });
class Immediate {
 public:
  /// Raised once a frame, before layout.
  static Event<Immediate&>& Pass();

  void Box(const Bounds2D& box, Color color, float radius = 0);
  /// Keeps touches from what lies beneath.
  void Block(const Bounds2D& box);
  void Label(const Bounds2D& box, std::string text, const TextStyle& style = {}, Color color = kWhite);
  /// True in the frame in which it was clicked.
  bool Button(const Bounds2D& box, std::string text, float textSize = 42, Color color = Color::Hex(0x2C3563));

 private:
  friend class Interface;
  class Slot;

  static void Run();
  Slot& NextSlot(const Bounds2D& box);

  Event<Immediate&> _pass;
  Ref<GameObject> _canvas;
  std::vector<Slot*> _slots;
  size_t _used = 0;
};

}  // namespace zv
