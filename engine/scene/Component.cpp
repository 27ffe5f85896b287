/*
 * Turns the object's activity and the component's own switch into OnCreate, OnEnable and OnDisable
 * calls, all through Refresh, which does nothing until GameObject::Attach has marked the component
 * as attached.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace zv {

Component::Component() : _object(*GameObject::ConstructionScope::current) {}

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  Refresh();
}

void Component::CountTreeChange() { _object.TreeChanged(); }

void Component::Refresh() {
  if (!_isAttached) return;
  if (!_isCreated && _object.IsActiveInScene()) {
    _isCreated = true;
    Scene::Enlist(*this);
    _isAttached = false;  // Whatever OnCreate switches, OnEnable comes after it.
    Guarded([this] { OnCreate(); });
    _isAttached = true;
  }
  // Worked out after OnCreate, which may have switched the component or its object off.
  const bool shouldRun = _isCreated && _isEnabled && _object.IsActiveInScene();
  if (shouldRun == _isRunning) return;
  _isRunning = shouldRun;
  _object.TreeChanged();
  Guarded([this] { _isRunning ? OnEnable() : OnDisable(); });
}

}  // namespace zv
