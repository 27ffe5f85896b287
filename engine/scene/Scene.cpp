/*
 * Runs the components' steps and owns the object tree through its root. Each step walks one flat
 * list in the order of enlistment and passes over components that are not running. Destroying has
 * two stages: Bury takes an object over, and FreeDestroyed later frees it, so it must not run
 * inside a step, where erasing would shift the indices.
 */
#include "engine/scene/Scene.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"

namespace zv {
namespace {

struct SceneState {
  std::unique_ptr<GameObject> root;
  std::vector<Component*> components;
  std::vector<std::unique_ptr<GameObject>> destroyed;
};

AppLocal<SceneState> scene;

/// By index, because a step may create components; those join the same pass.
template <class Step>
void ForEachRunning(Step step) {
  const std::vector<Component*>& components = scene->components;
  for (size_t i = 0; i < components.size(); ++i) {
    // Refers to the component and not to its slot in the list, so it stays valid when the step
    // enlists another and the vector reallocates.
    Component& component = *components[i];
    if (component.IsRunning()) Guarded([&] { step(component); });
  }
}

// Leaves out the object itself: two children, one with a child of its own, give 3.
int CountBelow(const GameObject& object) {
  int count = 0;
  for (const GameObject* child : object.Children()) count += 1 + CountBelow(*child);
  return count;
}

}  // namespace

GameObject& Scene::Root() {
  if (!scene->root) {
    scene->root.reset(new GameObject(""));
    scene->root->RefreshActivity();
  }
  return *scene->root;
}

int Scene::ObjectCount() { return CountBelow(Root()); }

void Scene::Enlist(Component& component) { scene->components.push_back(&component); }

// Takes ownership, so an object may be buried only once.
void Scene::Bury(GameObject& object) { scene->destroyed.emplace_back(&object); }

void Scene::Start() {
  ForEachRunning([](Component& component) {
    // Marked before the call, so an OnStart that throws is not run again.
    if (!std::exchange(component._isStarted, true)) component.OnStart();
  });
}

void Scene::PhysicsStep() {
  ForEachRunning([](Component& component) {
    if (component._isStarted) component.OnPhysicsStep();
  });
}

void Scene::Update() {
  ForEachRunning([](Component& component) {
    if (component._isStarted) component.OnUpdate();
  });
}

void Scene::LateUpdate() {
  ForEachRunning([](Component& component) {
    if (component._isStarted) component.OnLateUpdate();
  });
}

void Scene::Focus(bool hasFocus) {
  // Unlike the updates, this also reaches components that have not started.
  ForEachRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::Pause(bool isPaused) {
  ForEachRunning([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Scene::Quit() {
  ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Scene::FreeDestroyed() {
  if (scene->destroyed.empty()) return;
  // Must come before the objects are freed, as IsAlive reads the component.
  std::erase_if(scene->components, [](const Component* component) { return !component->IsAlive(); });
  // The list is swapped out first, so anything buried by a destructor lands in a fresh one.
  std::exchange(scene->destroyed, {}).clear();
}

void Scene::Clear() {
  while (!Root().Children().empty()) Root().Children().back()->Destroy();
  FreeDestroyed();
}

}  // namespace zv
