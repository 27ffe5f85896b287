#pragma once

#include "engine/scene/GameObject.h"
#include "game/screens/OverlayUI.h"

namespace zv {

/// A solid thing that is anchored to the screen like a rectangle of the interface. Lengths are world units.
class Rect3DOverlayUIElement : public Component {
 public:
  /// Moves it to its place in the rectangle with these corners, keeping its depth.
  void UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner);

  Vec2 Offset{0};
  Vec2 Size{1};
  Vec2 Anchor{0.5f};  ///< A fraction of the screen, from its bottom left.
  Vec2 Pivot{0.5f};   ///< The fraction of the element that sits on the anchor.
};

/// An overlay in the floating plane, which places the elements below it as it opens and whenever the screen changes.
class Rect3DOverlayUI : public OverlayUI {
 public:
  explicit Rect3DOverlayUI(OverlayTypes type) : OverlayUI(type) {}

  virtual void UpdateRectTransforms();

 protected:
  void OnInitialize() override { Updated->Add(this, &Rect3DOverlayUI::UpdateRectTransforms); }
  void OnBeforeOpen(const ScreenParameters&) override { UpdateRectTransforms(); }
};

}  // namespace zv
