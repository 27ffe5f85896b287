#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"

namespace zv {

/// The top of a piece of interface: what is below it is drawn and touched in tree order, in screen units, over
/// whatever the cameras show. It fills the screen. Canvases with a higher order lie on top, and among equals the
/// later one; a canvas inside another keeps its Rect but leaves that one's order and clipping. Renderers
/// below a canvas (sprites, lines, particles) are drawn at their place in the tree.
///
///     auto& canvas = root.AddChild("Canvas");
///     canvas.Add<Canvas>(10);
class Canvas final : public Overlay {
 public:
  explicit Canvas(int sortOrder = 0);

  int SortOrder() const override { return _sortOrder; }
  Canvas& SetSortOrder(int sortOrder);

  void Draw(Batch& batch) override;

  /// The running canvases, from the bottom up.
  static const std::vector<Canvas*>& All();

 private:
  void OnEnable() override;
  void OnDisable() override;

  int _sortOrder;
  int _serial;
};

namespace ui {

/// Creates a child with a Canvas.
GameObject& CanvasNode(GameObject& parent, std::string name = "Canvas", int sortOrder = 0);

}  // namespace ui
}  // namespace zv
