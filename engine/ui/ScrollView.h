#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/input/DragTaker.h"
#include "engine/ui/Widget.h"

namespace zv {

enum class ScrollDirection { Vertical, Horizontal };

/// A clipped window onto longer content that a finger drags and flings. It springs back at the ends, and runs on
/// unscaled time.
///
///     GameObject& list = ui::Node(screen, "List", Place::Fill(60)).Add<ScrollView>().Content();
///     list.Add<Column>(30).SetFitContent();
class ScrollView final : public Widget, public DragTaker {
 public:
  explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

  Event<> Scrolled;

  /// The child "Content", which spans the view and starts at its top or left. Give it a length, or a layout that fits.
  GameObject& Content() const { return _content.Object(); }

  /// How far the content has moved from its start.
  float Offset() const;
  float MaxOffset() const;
  /// Jumps there, within the ends, and stops.
  void SetOffset(float offset);
  void ScrollToEnd() { SetOffset(MaxOffset()); }

  bool TakesDrag(const PointerEvent& event) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  TouchRole GetTouchRole() const override { return TouchRole::Blocks; }
  bool ClipsChildren() const override { return true; }

 private:
  void OnLateUpdate() override;
  void OnDisable() override;
  void MeasureVelocity();
  void Coast(float seconds);
  void MoveTo(float offset);
  /// A point of the screen as a distance in the direction in which the offset grows.
  float Along(Vec2 screenPoint) const;

  int _axis;
  Rect& _content;
  std::optional<int> _finger;
  float _grip = 0;  ///< The offset that the finger asks for, less its own distance along the view.
  float _previousOffset = 0;
  float _velocity = 0;
};

}  // namespace zv
