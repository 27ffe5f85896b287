/*
 * Turns each element's anchor, offset, size and pivot into a world position between the visible
 * corners of the floating plane.
 */
#include "game/screens/floating/Rect3DOverlayUI.h"

#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"

namespace zv {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner) {
  const Vec2 anchored{Lerp(topLeftCorner.x, bottomRightCorner.x, Anchor.x),
                      Lerp(bottomRightCorner.y, topLeftCorner.y, Anchor.y)};
  // The object's position is its centre, hence 0.5: with a size of 2, a pivot of 0 puts the centre
  // 1 unit beyond the anchor.
  Object().SetPosition({anchored + Offset + Size * (0.5f - Pivot), Object().Position().z});
}

void Rect3DOverlayUI::UpdateRectTransforms() {
  using Plane = Floating3DItemOverlayUIsHandler;
  for (auto* element : Object().GetAllInChildren<Rect3DOverlayUIElement>()) {
    element->UpdatePositionInWorldRect(Plane::ViewportTopLeft(), Plane::ViewportBottomRight());
  }
}

}  // namespace zv
