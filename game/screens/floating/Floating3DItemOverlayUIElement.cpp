/*
 * Moves the element in endless legs across the visible part of the floating plane. StartFloating
 * begins a leg to a random point, and the end of each leg starts the next. The single tween in
 * `_leg` is the shared state: StopFloating cancels it, and UpdateFloating reads from it whether
 * the element is under way.
 */
#include "game/screens/floating/Floating3DItemOverlayUIElement.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "game/kit/Theme.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"

namespace zv {
namespace {

using Plane = Floating3DItemOverlayUIsHandler;

/// The visible part of the plane, less a margin all round. It ends above the banner, where a tap would hit the ad.
Bounds2D Room(float margin) {
  const Vec3 topLeft = Plane::ViewportTopLeft();
  const Vec3 bottomRight = Plane::ViewportBottomRight();
  // The share of the screen's height below the room. With a share of 0.1 and a plane from -8 to 8,
  // the room's bottom is at -8 + 0.1 * 16 = -6.4.
  const float bannerShare = (Screen::SafeArea().min.y + theme::kBannerHeight) / Screen::Height();
  return {Vec2(topLeft.x, Lerp(bottomRight.y, topLeft.y, bannerShare)) + margin,
          Vec2(bottomRight.x, topLeft.y) - margin};
}

Vec3 PickPointIn(const Bounds2D& room) {
  RandomStream& random = Random::Effects();
  return {random.Real(room.min.x, room.max.x), random.Real(room.min.y, room.max.y), Plane::ViewportTopLeft().z};
}

}  // namespace

void Floating3DItemOverlayUIElement::Disable() {
  StopFloating();
  Object().SetActive(false);
}

void Floating3DItemOverlayUIElement::StartFloating() {
  Object().SetActive(true);
  FloatToRandomPosition();
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
  // An element at rest or hidden has no active leg and stays as it is.
  if (_leg.IsActive()) StartFloating();
}

Tween Floating3DItemOverlayUIElement::FloatToPosition(Vec3 position, std::optional<float> customSpeed) {
  // Two tweens must not move the object at once, and `_leg` can hold only one to cancel.
  StopFloating();
  // Time follows distance, so the pace is the same on short and long legs: 6 units at speed 2 take
  // 3 s. The speed must not be zero.
  const float seconds = glm::distance(Object().Position(), position) / customSpeed.value_or(_settings.speed);
  return _leg = Tween::Move(Object(), position, seconds).Unscaled();
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition() {
  const Vec3 target = _settings.onlyBounceFromEdges ? PickPointOnEdge() : PickPointIn(Room(0));
  FloatToPosition(target).SetEase(_settings.movementCurve).OnComplete([this] {
    // The next leg is set up before the hook, so an OnHitToBorder that stops or redirects the
    // element has the last word.
    FloatToRandomPosition();
    if (_settings.onlyBounceFromEdges) OnHitToBorder();
  });
}

Floating3DItemOverlayUIElement::Edges Floating3DItemOverlayUIElement::PickEdge() const {
  // Never the same edge twice: Left and Top stand in for each other, as do Right and Bottom.
  const int edge = Random::Effects().Int(0, 4);
  // Flipping the lowest bit swaps 0 with 1 and 2 with 3, so the order of Edges matters: Left drawn
  // after Left becomes Top. Before the first leg the optional is empty and equals no edge.
  return static_cast<Edges>(static_cast<Edges>(edge) == _lastContactEdge ? edge ^ 1 : edge);
}

Vec3 Floating3DItemOverlayUIElement::PickPointOnEdge() {
  // Keeps the centre half a width inside, so a collider 2 units wide touches the edge when its
  // centre is 1 unit away. Without a collider the centre itself goes to the edge.
  const Bounds2D room = Room(_collider ? _collider->Bounds().Size().x / 2 : 0);
  const Edges edge = *(_lastContactEdge = PickEdge());
  // A point anywhere in the room, of which one coordinate is then moved onto the chosen edge.
  Vec3 point = PickPointIn(room);
  if (edge == Edges::Left) point.x = room.min.x;
  if (edge == Edges::Right) point.x = room.max.x;
  if (edge == Edges::Top) point.y = room.max.y;
  if (edge == Edges::Bottom) point.y = room.min.y;
  return point;
}

}  // namespace zv
