#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// Whether a running component of the object is a PointerHandler.
bool HasPointerHandler(const GameObject& object);

/// The object itself or its nearest ancestor that has a handler, or null.
GameObject* NearestHandler(GameObject* object);

/// Calls `step` on each of the object's running handlers, for as long as it lives.
void SendToHandlers(Ref<GameObject> object, void (PointerHandler::*step)(const PointerEvent&),
                    const PointerEvent& event);

/// The object itself or its nearest ancestor with a DragTaker that wants this finger now, or null.
GameObject* NearestDragTaker(GameObject* object, const PointerEvent& event);

}  // namespace zv
