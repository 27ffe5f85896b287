#include "engine/ui/Interface.h"

#include "engine/ui/Areas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/TouchTree.h"

namespace zv {
namespace {

/// `rect` is the object's own, if it has one.
void LayOutTree(GameObject& object, Rect* rect, Bounds2D bounds) {
  if (rect) {
    rect->Follow(bounds);
    for (Widget* widget : rect->Widgets()) {
      if (widget->IsEnabled()) widget->OnLayout();
    }
    bounds = rect->Bounds();
  }
  for (GameObject* child : object.Children()) {
    if (!child->IsActive()) continue;
    Rect* childRect = child->Get<Rect>();
    if (!childRect || !childRect->TopsCanvas()) LayOutTree(*child, childRect, bounds);
  }
}

/// Scaled to nothing, or turned edge-on to the screen, as a card in mid-flip: its face covers no area.
bool ShowsNoFace(const GameObject& object) {
  if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return true;
  const Mat4& toWorld = object.LocalToWorld();
  const Vec2 right(toWorld[0]);
  const Vec2 up(toWorld[1]);
  const float area = std::abs(right.x * up.y - right.y * up.x);
  return area <= 1e-3f * glm::length(Vec3(toWorld[0])) * glm::length(Vec3(toWorld[1]));
}

/// Whether an enabled widget cuts the children's touches to the rectangle.
bool ClipsChildren(const Rect& rect) {
  return std::any_of(rect.Widgets().begin(), rect.Widgets().end(),
                     [](const Widget* widget) { return widget->IsEnabled() && widget->ClipsChildren(); });
}

/// Walks the canvases from the top down until something takes the touch.
class HitSearch {
 public:
  explicit HitSearch(Vec2 point) : _point(point) {}

  GameObject* Run() {
    const std::vector<Canvas*>& canvases = Canvas::All();
    for (size_t i = canvases.size(); i-- > 0 && !_exact;) {
      const std::vector<TouchTree::Node>& nodes = TouchTree::Of(*canvases[i]);
      if (!nodes.empty() && !IsSwitchedOff(canvases[i]->Object(), &TouchGroup::BlocksTouches)) Visit(nodes, 0, false);
    }
    // The margin that makes a small button easy to hit must not steal from a button beside it. One that lies wholly
    // behind it, such as a card or a backdrop, yields.
    const Button* other = _nearMiss && _exact ? _exact->GetInParents<Button>() : nullptr;
    const bool isBeside = other && !other->GetRect().ScreenBounds().Contains(_nearMiss->Position());
    return _nearMiss && !isBeside ? _nearMiss : _exact;
  }

  static bool IsSwitchedOff(const GameObject& object, bool (TouchGroup::*isOn)() const) {
    for (const GameObject* above = &object; above; above = above->Parent()) {
      const TouchGroup* group = above->Get<TouchGroup>();
      if (group && group->IsEnabled() && !(group->*isOn)()) return true;
    }
    return false;
  }

 private:
  void Visit(const std::vector<TouchTree::Node>& nodes, size_t at, bool isUnderHandler) {
    const TouchTree::Node& node = nodes[at];
    if (ShowsNoFace(*node.object)) return;
    bool reachesChildren = true;
    if (node.rect) {
      if (node.group && node.group->IsEnabled() && !node.group->BlocksTouches()) return;
      reachesChildren = !ClipsChildren(*node.rect) || node.rect->ScreenBounds().Contains(_point);
    }
    for (size_t child = at + 1; reachesChildren && child < node.end && !_exact; child = nodes[child].end) {
      if (nodes[child].object->IsActive()) Visit(nodes, child, isUnderHandler || node.isHandler);
    }
    if (node.rect && !_exact && (node.isHandler || TouchTree::WidgetsTakeTouches(*node.rect, isUnderHandler))) {
      Test(node);
    }
  }

  void Test(const TouchTree::Node& node) {
    GameObject& object = *node.object;
    const Vec2 local = object.InverseTransformPoint({_point, object.Position().z});
    if (node.rect->Bounds().Contains(local)) {
      _exact = &object;
    } else if (!_nearMiss && node.button && node.button->IsRunning() && node.button->TouchBounds().Contains(local)) {
      _nearMiss = &object;
    }
  }

  Vec2 _point;
  GameObject* _exact = nullptr;
  GameObject* _nearMiss = nullptr;
};

}  // namespace

void Interface::LayOut() {
  Immediate::Run();
  for (Canvas* canvas : Canvas::All()) {
    GameObject& top = canvas->Object();
    LayOutTree(top, top.Get<Rect>(), Rect::BoundsAbove(top));
  }
}

Interface::Hit Interface::HitTest(Vec2 point) {
  GameObject* object = HitSearch(point).Run();
  return {object, object && !HitSearch::IsSwitchedOff(*object, &TouchGroup::IsInteractable)};
}

}  // namespace zv
