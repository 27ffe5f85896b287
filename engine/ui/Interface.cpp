#include "engine/ui/Interface.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Immediate.h"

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

/// Walks the canvases from the top down until something takes the touch.
class HitSearch {
 public:
  explicit HitSearch(Vec2 point) : _point(point) {}

  GameObject* Run() {
    const std::vector<Canvas*>& canvases = Canvas::All();
    for (size_t i = canvases.size(); i-- > 0 && !_exact;) {
      if (!IsSwitchedOff(canvases[i]->Object(), &TouchGroup::BlocksTouches)) Visit(canvases[i]->Object(), false);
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
  void Visit(GameObject& object, bool isUnderHandler) {
    if (ShowsNoFace(object)) return;
    const bool isHandler = HasPointerHandler(object);
    const Rect* rect = object.Get<Rect>();
    bool takesTouches = isHandler;
    bool reachesChildren = true;
    if (rect) {
      const TouchGroup* group = object.Get<TouchGroup>();
      if (group && group->IsEnabled() && !group->BlocksTouches()) return;
      for (const Widget* widget : rect->Widgets()) {
        if (!widget->IsEnabled()) continue;
        const TouchRole role = widget->GetTouchRole();
        takesTouches |= role == TouchRole::Blocks || (role == TouchRole::Shape && isUnderHandler);
        if (widget->ClipsChildren()) reachesChildren = rect->ScreenBounds().Contains(_point);
      }
    }

    const std::vector<GameObject*>& children = object.Children();
    for (size_t i = children.size(); reachesChildren && i-- > 0 && !_exact;) {
      if (children[i]->IsActive() && !children[i]->Get<Canvas>()) Visit(*children[i], isUnderHandler || isHandler);
    }
    if (rect && takesTouches && !_exact) Test(object, *rect);
  }

  void Test(GameObject& object, const Rect& rect) {
    const Vec2 local = object.InverseTransformPoint({_point, object.Position().z});
    const Button* button = object.Get<Button>();
    if (rect.Bounds().Contains(local)) {
      _exact = &object;
    } else if (!_nearMiss && button && button->IsRunning() && button->TouchBounds().Contains(local)) {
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
