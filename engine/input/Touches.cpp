/*
 * Gives the game a view of the state that PointerRouter holds, and decides which object a point of
 * the screen belongs to. HandlerAt weighs the interface against the registered pickers by what is
 * drawn on top; the router uses it for presses and for hovering.
 */
#include "engine/input/Touches.h"

#include "engine/input/Handlers.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"

namespace zv {
namespace {

/// The layers that overlay cameras draw over the canvas of `flat`.
uint32_t LayersDrawnOver(const GameObject& flat) {
  const int sortOrder = flat.GetInParents<Canvas>()->SortOrder();
  uint32_t layers = 0;
  for (const Camera* camera : Camera::Active()) {
    // A camera with the same order as the canvas counts as drawn over it.
    if (camera->OverlayOrder() >= sortOrder) layers |= camera->LayerMask();
  }
  return layers;
}

}  // namespace

// The span views the router's own list, which a press or the next BeginFrame changes, so do not
// keep it.
std::span<const Touch> Touches::All() { return PointerRouter::Current()._touches; }

bool Touches::AnyBegan() {
  const auto all = All();
  return std::any_of(all.begin(), all.end(), [](const Touch& touch) { return touch.began; });
}

bool Touches::AnyEnded() {
  const auto all = All();
  return std::any_of(all.begin(), all.end(), [](const Touch& touch) { return touch.ended; });
}

Vec2 Touches::Position() { return PointerRouter::Current()._position; }

Event<>& Touches::Routed() { return PointerRouter::Current()._routed; }

void Touches::Cancel(int id) { PointerRouter::Current().Cancel(id); }

Event<const Touch&>& Touches::Began() { return PointerRouter::Current()._began; }

GameObject* Touches::Selected() { return PointerRouter::Current()._selected.Get(); }

GameObject* Touches::LastPressed() { return PointerRouter::Current()._lastPressed.Get(); }

GameObject* Touches::HandlerAt(Vec2 point) {
  const Interface::Hit hit = Interface::HitTest(point);
  // What a picker finds wins over the interface only where a camera draws it over the canvas.
  const uint32_t layers = hit.object ? LayersDrawnOver(*hit.object) : ~0u;
  for (const Picker& pick : PointerRouter::Current()._pickers) {
    GameObject* object = layers ? pick(point, layers) : nullptr;
    // With an interface hit, the object's layer must be in the mask: layer 3 passes a mask of 8,
    // since 8 >> 3 & 1 is 1. The first object accepted ends the search, even if neither it nor an
    // ancestor has a handler.
    if (object && (!hit.object || layers >> object->Layer() & 1)) return NearestHandler(object);
  }
  // An interface object that is not interactable still blocks what lies behind it: the answer is
  // null.
  return hit.isInteractable ? NearestHandler(hit.object) : nullptr;
}

void Touches::AddPicker(Picker picker) { PointerRouter::Current()._pickers.push_back(std::move(picker)); }

bool Touches::IsMultiTouch() { return PointerRouter::Current()._isMultiTouch; }

void Touches::SetMultiTouch(bool enabled) { PointerRouter::Current()._isMultiTouch = enabled; }

}  // namespace zv
