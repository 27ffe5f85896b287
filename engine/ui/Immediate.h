#pragma once

#include <functional>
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
  /// While a repeating button is held, it acts again this often, after a first pause.
  static constexpr double kRepeatDelay = 0.4;
  static constexpr double kRepeatInterval = 0.08;

  /// Raised once a frame, before layout.
  static Event<Immediate&>& Pass();

  void Box(const Bounds2D& box, Color color, float radius = 0);
  /// Keeps touches from what lies beneath.
  void Block(const Bounds2D& box);
  void Label(const Bounds2D& box, std::string text, const TextStyle& style = {}, Color color = kWhite);
  /// True in the frame in which it was clicked.
  bool Button(const Bounds2D& box, std::string text, float textSize = 42, Color color = Color::Hex(0x2C3563));
  /// True in the frame in which it went down, and again at each repeat for as long as it is held.
  bool RepeatButton(const Bounds2D& box, std::string text, float textSize = 42, Color color = Color::Hex(0x2C3563));
  /// A line of text that a tap opens for typing. Returns true in the frames in which the typing changed `text`.
  bool TextField(const Bounds2D& box, std::string& text, const TextStyle& style = {.align = Align::Left});
  /// A clipped window onto content `contentHeight` high that a finger drags. `content` states what lies in it, with
  /// boxes measured from the content's bottom-left corner, and gets the part of the content that is in view. With a
  /// `scrollbarWidth`, a bar of that width at the right shows which part that is, while the content is the longer.
  void ScrollArea(const Bounds2D& box, float contentHeight,
                  const std::function<void(Immediate& content, const Bounds2D& visible)>& content,
                  float scrollbarWidth = 0);

 private:
  friend class Interface;
  class Slot;

  static void Run();
  /// Sends the slots that this pass did not use away, and readies the rest for the next.
  void Settle();
  Slot& NextSlot(const Bounds2D& box);

  Event<Immediate&> _pass;
  Ref<GameObject> _canvas;
  std::vector<Slot*> _slots;
  size_t _used = 0;
};

}  // namespace zv
