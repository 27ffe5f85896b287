/*
 * Turns a Place and the parent's bounds into the object's origin and into bounds in its own
 * coordinates. A change of place, length, slot or parent bounds runs through Resolve, which hands
 * new bounds down to the Rects below and then to the object's own widgets. News for a layout above
 * travels separately, through TellParent.
 */
#include "engine/ui/Rect.h"

#include "engine/core/Screen.h"
#include "engine/ui/Widget.h"

namespace zv {
namespace {

/// An object with no Rect hands its parent's bounds on to its children.
void LeadChildren(const GameObject& object, const Bounds2D& bounds) {
  for (GameObject* child : object.Children()) {
    if (Rect* rect = child->Get<Rect>()) {
      rect->Follow(bounds);
    } else {
      LeadChildren(*child, bounds);
    }
  }
}

}  // namespace

Rect::Rect(const Place& place) : _parentBounds(BoundsAbove(Object())) { SetPlace(place); }

Place Rect::GetPlace() const {
  Place place = _place;
  place.position = Object().LocalPosition();
  return place;
}

Rect& Rect::SetPlace(const Place& place) {
  _place = place;
  Object().SetLocalPosition({place.position, 0});
  Resolve();
  TellParent();
  return *this;
}

Rect& Rect::SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }

Rect& Rect::SetLength(int axis, float length) {
  // The Place stores what is added to the span between the anchors. In a parent 1000 wide with
  // anchors at 0 and 1, a length of 900 is stored as -100; where the anchors coincide the span is
  // 0 and the length is stored as it is.
  const float added = length - ((_place.anchorMax - _place.anchorMin) * _parentBounds.Size())[axis];
  if (_place.size[axis] == added) return *this;
  _place.size[axis] = added;
  Resolve();
  TellParent();
  return *this;
}

Bounds2D Rect::ScreenBounds() const {
  const Mat4& toScreen = Object().LocalToWorld();
  const Vec2 center = Object().TransformPoint({_bounds.Center(), 0});
  // Each side adds its absolute extent along both screen axes. A 100 x 40 rectangle turned by 90
  // degrees gives half extents of 20 and 50.
  const Vec2 half = (glm::abs(Vec2(toScreen[0])) * Width() + glm::abs(Vec2(toScreen[1])) * Height()) * 0.5f;
  return {center - half, center + half};
}

void Rect::Follow(const Bounds2D& parentBounds) {
  // A slot belongs to the parent that gave it. Under another parent it is dropped, even if the
  // bounds there are equal.
  const bool hasLeftLayout = _slot && _slotGiver.Get() != Object().Parent();
  if (parentBounds == _parentBounds && !hasLeftLayout) return;
  if (hasLeftLayout) _slot.reset();
  _parentBounds = parentBounds;
  Resolve();
}

Bounds2D Rect::BoundsAbove(const GameObject& object) {
  const GameObject* parent = object.Parent();
  if (!parent) return {{0, 0}, Screen::Size()};
  if (const Rect* above = parent->GetInParents<Rect>()) return above->Bounds();
  const Vec2 corner = -Vec2(parent->Position());
  return {corner, corner + Screen::Size()};
}

Vec2 Rect::WantedSize() const {
  return glm::max((_place.anchorMax - _place.anchorMin) * _parentBounds.Size() + _place.size, Vec2(0));
}

void Rect::SetSlot(std::optional<Bounds2D> slot) {
  // Noted before the early return, or an equal slot from a new parent would be dropped by the next
  // Follow.
  _slotGiver = Object().Parent();
  if (slot == _slot) return;
  _slot = slot;
  Resolve();
}

void Rect::TellParent() const {
  const Rect* parent = Object().Parent() ? Object().Parent()->Get<Rect>() : nullptr;
  if (!parent) return;
  for (Widget* widget : parent->_widgets) {
    if (widget->IsEnabled()) widget->OnChildChanged();
  }
}

// A whole screen that is shown or hidden changes no layout; only an object's own switch does.
void Rect::NoticeSwitch() {
  if (std::exchange(_wasActive, Object().IsActive()) != Object().IsActive()) TellParent();
}

void Rect::Resolve() {
  const Vec2 size = _slot ? _slot->Size() : WantedSize();
  const Vec2 anchor = _slot ? _slot->min + size * _place.pivot
                            : glm::mix(_place.anchorMin, _place.anchorMax, _place.pivot) * _parentBounds.Size();
  // Set before the early return below, because a moved anchor can leave the bounds unchanged. In a
  // parent from (-500, -400) to (500, 400), Place::Top puts the origin at (0, 400).
  Object().SetOrigin(_parentBounds.min + anchor);

  const Bounds2D bounds{-_place.pivot * size, (1.0f - _place.pivot) * size};
  if (bounds == _bounds) return;
  _bounds = bounds;
  LeadChildren(Object(), _bounds);
  for (Widget* widget : _widgets) {
    if (widget->IsEnabled()) widget->OnResized();
  }
}

GameObject& ui::Node(GameObject& parent, std::string name, const Place& place) {
  GameObject& node = parent.AddChild(std::move(name));
  // The constructor has already told the parent through SetPlace, but while the Rect was still
  // being built.
  node.Add<Rect>(place).TellParent();
  return node;
}

}  // namespace zv
