#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Place.h"

namespace zv {

class Widget;

/// An interface object's rectangle. It follows the nearest Rect above it, or the screen when there is none. The
/// object's LocalPosition is its anchored position, so ordinary tweens move it. Changes take effect at once.
class Rect final : public Component {
 public:
  explicit Rect(const Place& place = Place::Fill());

  Place GetPlace() const;
  Rect& SetPlace(const Place& place);

  /// The size that it has now, stretching included.
  Vec2 Size() const { return _bounds.Size(); }
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  Rect& SetSize(Vec2 size);
  Rect& SetWidth(float width) { return SetLength(0, width); }
  Rect& SetHeight(float height) { return SetLength(1, height); }
  /// The width for axis 0, the height for axis 1.
  Rect& SetLength(int axis, float length);

  /// In the object's own coordinates.
  const Bounds2D& Bounds() const { return _bounds; }
  /// The upright box around it on the screen.
  Bounds2D ScreenBounds() const;

  /// The object's widgets, in the order added.
  const std::vector<Widget*>& Widgets() const { return _widgets; }
  /// Takes up its place in a parent with these bounds.
  void Follow(const Bounds2D& parentBounds);
  /// The bounds that a Rect on `object` follows, in its parent's coordinates.
  static Bounds2D BoundsAbove(const GameObject& object);

  /// The size that its Place asks for, whatever a layout makes of it.
  Vec2 WantedSize() const;
  /// For layouts: a part of the parent, from its bottom-left corner, to take in place of the anchors and the size.
  void SetSlot(std::optional<Bounds2D> slot);
  /// Lets a layout on the parent know that it has to look at its children again.
  void TellParent() const;
  /// Whether a Canvas stands on the object, which then tops a tree of its own.
  bool TopsCanvas() const { return _topsCanvas; }

 private:
  friend class Canvas;
  friend class Widget;

  void OnEnable() override { NoticeSwitch(); }
  void OnDisable() override { NoticeSwitch(); }
  void NoticeSwitch();
  void Resolve();

  Place _place;
  Bounds2D _parentBounds;
  Bounds2D _bounds;
  std::optional<Bounds2D> _slot;
  Ref<GameObject> _slotGiver;
  bool _wasActive = true;
  bool _topsCanvas = false;
  std::vector<Widget*> _widgets;
};

namespace ui {

/// Creates a child with a Rect.
///
///     auto& card = ui::Node(parent, "Card", Place::Top({0, -200}, {960, 260}));
///     card.Add<Image>(kRaised).SetRadius(40);
///     ui::Node(card, "Title", Place::Fill(30)).Add<Text>("Circle", 60).SetAlign(Align::Left);
GameObject& Node(GameObject& parent, std::string name, const Place& place = Place::Fill());

/// The object's Rect; one that fills its parent is added if it has none.
inline Rect& RectOf(GameObject& object) { return object.GetOrAdd<Rect>(); }

}  // namespace ui
}  // namespace zv
