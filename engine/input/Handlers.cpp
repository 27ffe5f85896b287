#include "engine/input/Handlers.h"

#include "engine/core/Log.h"
#include "engine/input/DragTaker.h"

namespace zv {
namespace {

template <class Handler>
Handler* IfRunning(Component& component) {
  return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

}  // namespace

bool HasPointerHandler(const GameObject& object) {
  // Hit tests ask this of every object under the canvases each frame, and most have no handler at all: the lookup
  // that Get keeps answers that without casting each component.
  if (!object.Get<PointerHandler>()) return false;
  return std::any_of(object.Components().begin(), object.Components().end(),
                     [](const auto& component) { return IfRunning<PointerHandler>(*component); });
}

GameObject* NearestHandler(GameObject* object) {
  while (object && !HasPointerHandler(*object)) object = object->Parent();
  return object;
}

void SendToHandlers(Ref<GameObject> object, void (PointerHandler::*step)(const PointerEvent&),
                    const PointerEvent& event) {
  // By index, because a handler may add components or destroy the object.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    if (auto* handler = IfRunning<PointerHandler>(*object->Components()[i])) Guarded([&] { (handler->*step)(event); });
  }
}

GameObject* NearestDragTaker(GameObject* object, const PointerEvent& event) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      const auto* taker = IfRunning<DragTaker>(*component);
      if (taker && taker->TakesDrag(event)) return object;
    }
  }
  return nullptr;
}

}  // namespace zv
