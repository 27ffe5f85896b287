#include "engine/ui/Canvas.h"

#include "engine/core/AppLocal.h"
#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace zv {
namespace {

struct Canvases {
  std::vector<Canvas*> running;
  int created = 0;
};
AppLocal<Canvases> canvases;

Bounds2D Intersection(const Bounds2D& a, const Bounds2D& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

bool IsEmpty(const Bounds2D& bounds) { return bounds.Size().x <= 0 || bounds.Size().y <= 0; }

/// Draws what the object's components draw, in the order in which they were added, and narrows `clip` to any widget
/// that clips the children. `rect` is the object's own, if it has one.
void DrawComponents(Batch& batch, GameObject& object, const Rect* rect, float opacity, std::optional<Bounds2D>& clip) {
  const std::optional<Bounds2D> ownClip = clip;
  const auto prepare = [&] {
    batch.SetTransform(object.LocalToWorld());
    batch.SetOpacity(opacity);
    batch.SetClip(ownClip);
  };
  const auto drawWidget = [&](Widget& widget) {
    prepare();
    widget.Draw(batch);
    if (widget.ClipsChildren()) {
      const Bounds2D window = widget.GetRect().ScreenBounds();
      clip = clip ? Intersection(*clip, window) : window;
    }
  };

  // The Rect lists its widgets in order; only an object that has a renderer as well needs its components told apart.
  // One whose components are its Rect and the widgets alone has none.
  const size_t widgets = rect ? rect->Widgets().size() : 0;
  const bool hasOthers = object.Components().size() != (rect ? 1 + widgets : 0);
  if (!hasOthers || !object.Get<Renderer>()) {
    if (!rect) return;
    for (Widget* widget : rect->Widgets()) {
      if (widget->IsRunning()) drawWidget(*widget);
    }
    return;
  }
  for (const auto& component : object.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* widget = dynamic_cast<Widget*>(component.get())) {
      drawWidget(*widget);
    } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      prepare();
      renderer->Draw(batch);
    }
  }
}

void DrawTree(Batch& batch, GameObject& object, const Rect* rect, float opacity, std::optional<Bounds2D> clip) {
  if (opacity <= 0 || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
  DrawComponents(batch, object, rect, opacity, clip);
  if (clip && IsEmpty(*clip)) return;
  for (GameObject* child : object.Children()) {
    if (!child->IsActive()) continue;
    const Rect* childRect = child->Get<Rect>();
    if (!childRect || !childRect->TopsCanvas()) DrawTree(batch, *child, childRect, opacity * child->Opacity(), clip);
  }
}

}  // namespace

Canvas::Canvas(int sortOrder) : _sortOrder(sortOrder), _serial(canvases->created++) {
  ui::RectOf(Object())._topsCanvas = true;
}

Canvas& Canvas::SetSortOrder(int sortOrder) {
  _sortOrder = sortOrder;
  std::sort(canvases->running.begin(), canvases->running.end(), [](const Canvas* a, const Canvas* b) {
    return std::pair(a->_sortOrder, a->_serial) < std::pair(b->_sortOrder, b->_serial);
  });
  return *this;
}

void Canvas::Draw(Batch& batch) {
  DrawTree(batch, Object(), Object().Get<Rect>(), Object().WorldOpacity(), std::nullopt);
  batch.SetOpacity(1);
  batch.SetClip(std::nullopt);
}

const std::vector<Canvas*>& Canvas::All() { return canvases->running; }

void Canvas::OnEnable() {
  canvases->running.push_back(this);
  SetSortOrder(_sortOrder);
}

void Canvas::OnDisable() { std::erase(canvases->running, this); }

GameObject& ui::CanvasNode(GameObject& parent, std::string name, int sortOrder) {
  return Node(parent, std::move(name)).Add<Canvas>(sortOrder).Object();
}

}  // namespace zv
