/*
 * Keeps the tree of objects and passes changes in it on to the components. Building, moving,
 * switching and destroying all end in RefreshActivity, which settles the activity flags of a
 * subtree and then lets each affected component run its callbacks. Changes to the tree also raise
 * a counter on the object and its ancestors, which TreeStamp shows.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace zv {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
  for (GameObject* child : _children) delete child;
  while (!_components.empty()) _components.pop_back();
}

// The topmost object is left out: Title in Panel under the top gives "Panel/Title".
std::string GameObject::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
  GameObject& child = *_children.emplace_back(new GameObject(std::move(name)));
  child._parent = this;
  child._layer = _layer;
  child._isActiveInScene = _isActiveInScene;
  child.SetLocalPosition(localPosition);
  TreeChanged();
  // A callback that has destroyed its own object may still go on building on it.
  child._isDestroyed = _isDestroyed;
  if (_isDestroyed) child.Expire();
  return child;
}

GameObject& GameObject::Build(std::string name, const std::function<void(GameObject&)>& build) {
  GameObject& root = AddChild(std::move(name));
  root._isBeingBuilt = true;
  // AddChild copied the parent's activity. Cleared, it holds back OnCreate in components that
  // `build` adds, until RefreshActivity below finds the object active.
  root._isActiveInScene = false;
  try {
    build(root);
  } catch (...) {
    root.Destroy();
    throw;
  }
  root._isBeingBuilt = false;
  root.RefreshActivity();
  return root;
}

GameObject* GameObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (GameObject* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // Siblings may share a name, so the search goes on to the next one if the rest of the path is
    // not found below this one.
    if (GameObject* match = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return match;
  }
  return nullptr;
}

void GameObject::SetParent(GameObject& parent, bool keepWorldPlacement) {
  if (_isDestroyed) return;
  if (parent._isDestroyed) return Destroy();
  if (parent.IsInside(*this)) throw std::logic_error("'" + _name + "' cannot be moved into itself");

  // Read before the move, as the world placement depends on the parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  Vec3 scale = WorldScale();
  Detach();
  _parent = &parent;
  parent._children.push_back(this);
  parent.TreeChanged();
  Invalidate();
  if (keepWorldPlacement) {
    const Vec3 inherited = parent.WorldScale();
    // A world scale of 2 under a parent of scale 4 becomes 0.5. An axis that the parent flattens
    // to 0 is divided by 1 instead.
    for (int axis = 0; axis < 3; ++axis) scale[axis] /= inherited[axis] == 0 ? 1 : inherited[axis];
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(scale);
  }
  RefreshActivity();
}

void GameObject::SetSiblingIndex(size_t index) {
  if (_isDestroyed) return;
  // Taken out first, so the index counts the other siblings: moving A of A, B, C to 1 gives B, A,
  // C.
  Detach();
  auto& siblings = _parent->_children;
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
  _parent->TreeChanged();
}

bool GameObject::IsInside(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void GameObject::SetActive(bool active) {
  _isActive = active;
  RefreshActivity();
}

float GameObject::WorldOpacity() const { return _parent ? _parent->WorldOpacity() * _opacity : _opacity; }

void GameObject::Destroy() {
  if (_isDestroyed) return;
  // Marked before any callback runs, so that a callback destroying something in this tree again
  // returns at once. OnDisable comes next, from RefreshActivity, then OnDestroy, and Refs expire
  // last, so both callbacks can still use them.
  ForEachInTree([](GameObject& object) { object._isDestroyed = true; });
  Detach();
  Scene::Bury(*this);
  RefreshActivity();
  for (Component* component : ComponentsInTree()) {
    if (component->_isCreated) Guarded([component] { component->OnDestroy(); });
  }
  ForEachInTree([](GameObject& object) {
    object.Expire();
    for (const auto& component : object._components) component->Expire();
  });
}

void GameObject::DestroyChildren() {
  // Goes through a copy, as each Destroy takes the child out of the list.
  for (GameObject* child : std::vector(_children)) child->Destroy();
}

void GameObject::Attach(Component* component) {
  _components.emplace_back(component);
  component->_isAttached = true;
  TreeChanged();
  if (_isDestroyed) component->Expire();
  component->Refresh();
}

void GameObject::Detach() {
  _parent->TreeChanged();
  std::erase(_parent->_children, this);
}

void GameObject::TreeChanged() {
  for (GameObject* object = this; object; object = object->Parent()) ++object->_treeChanges;
}

void GameObject::ForEachInTree(void (*visit)(GameObject&)) {
  visit(*this);
  for (GameObject* child : _children) child->ForEachInTree(visit);
}

void GameObject::Remember(const std::type_info* type, void* match) const {
  for (Found& found : _found) {
    // Replaces an outdated answer, so each type has one entry. A null match is remembered too.
    if (found.type == type) return void(found = {type, match, _components.size()});
  }
  _found.push_back({type, match, _components.size()});
}

std::vector<Component*> GameObject::ComponentsInTree() const { return GetAllInChildren<Component>(); }

// All flags settle before any callback runs, so a callback sees a consistent tree and may change it again.
void GameObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = _isActive && !_isBeingBuilt && !_isDestroyed && (!_parent || _parent->_isActiveInScene);
  // An unchanged object ends the walk, since those below depend on it only through this flag.
  if (active == _isActiveInScene) return;
  _isActiveInScene = active;
  for (const auto& component : _components) affected.push_back(component.get());
  for (GameObject* child : _children) child->SpreadActivity(affected);
}

}  // namespace zv
