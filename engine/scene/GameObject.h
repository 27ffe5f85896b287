#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zv {

/// A node of the scene: a name, a transform, children and components.
class GameObject final : public Trackable, public Transform {
 public:
  ~GameObject();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the scene's top down, joined by "/".
  std::string Path() const;

  /// Creates an active, empty child after the others.
  GameObject& AddChild(std::string name, Vec3 localPosition = Vec3(0));
  /// Creates a child and fills it. Its components' creation steps wait until `build` has wired them all.
  GameObject& Build(std::string name, const std::function<void(GameObject&)>& build);
  /// The descendant at a path of names such as "Panel/Title", or null.
  GameObject* Find(std::string_view path) const;
  /// Moves the object to the end of another parent's children.
  void SetParent(GameObject& parent, bool keepWorldPlacement = true);
  /// Moves the object among its siblings; an index past the end means last.
  void SetSiblingIndex(size_t index);
  bool IsInside(const GameObject& ancestor) const;
  /// Changes whenever what lies on and below the object may have: a child added, moved in, out or among its siblings,
  /// or destroyed; a component added, beginning or ending to run, or counting a change of its own. What keeps a result
  /// gathered from the subtree compares this in place of walking it again.
  uint64_t TreeStamp() const { return _treeChanges; }

  /// Its own switch.
  bool IsActive() const { return _isActive; }
  /// Its own switch and those of all its ancestors.
  bool IsActiveInScene() const { return _isActiveInScene; }
  void SetActive(bool active);

  /// Multiplies the opacity of everything drawn on and below the object.
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  float WorldOpacity() const;

  /// 0 to 31, for cameras and physics. A new child starts on its parent's layer.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  /// Ends the object and all below it now: Refs go null, and updates, touches, contacts, tweens, routines and
  /// subscriptions stop. The memory stays until the frame ends, so a callback may destroy its own object and go on.
  void Destroy();
  void DestroyChildren();

  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    const ConstructionScope scope(*this);
    T* component = new T(std::forward<Args>(arguments)...);
    Attach(component);
    return *component;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// The first component that is a T, or null. T may be an interface.
  template <class T>
  T* Get() const {
    const std::type_info* type = &typeid(T);
    if (const Found* found = Recalled(type)) return static_cast<T*>(found->match);
    T* match = nullptr;
    for (const auto& component : _components) {
      if ((match = dynamic_cast<T*>(component.get()))) break;
    }
    Remember(type, match);
    return match;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  /// Looks here, then in each ancestor.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : static_cast<const GameObject*>(_parent)->GetInParents<T>();
  }
  /// Looks here, then depth first below, inactive objects included.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->template GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    CollectInChildren(matches);
    return matches;
  }

 private:
  friend class Component;
  friend class Scene;

  /// Tells the component under construction which object it belongs to.
  struct ConstructionScope {
    explicit ConstructionScope(GameObject& object) : outer(std::exchange(current, &object)) {}
    ~ConstructionScope() { current = outer; }
    static inline GameObject* current = nullptr;
    GameObject* outer;
  };

  explicit GameObject(std::string name);
  void Attach(Component* component);
  void Detach();
  std::vector<Component*> ComponentsInTree() const;
  template <class T>
  void CollectInChildren(std::vector<T*>& matches) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const GameObject* child : _children) child->CollectInChildren(matches);
  }
  /// What Get found for a type, which holds while the object has as many components: they are added at the end and
  /// only taken, from the end, as it goes. Drawing, layout and physics ask for the same few many times a frame.
  struct Found {
    const std::type_info* type;
    void* match;
    size_t components;  ///< How many there were when it was looked for.
  };
  const Found* Recalled(const std::type_info* type) const {
    for (const Found& found : _found) {
      if (found.type == type) return found.components == _components.size() ? &found : nullptr;
    }
    return nullptr;
  }
  void Remember(const std::type_info* type, void* match) const;

  /// Counts a change to the subtree of this and each ancestor.
  void TreeChanged();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void ForEachInTree(void (*visit)(GameObject&));

  std::string _name;
  std::vector<std::unique_ptr<Component>> _components;
  mutable std::vector<Found> _found;
  uint64_t _treeChanges = 0;
  float _opacity = 1;
  int _layer = 0;
  bool _isActive = true;
  bool _isActiveInScene = false;
  bool _isBeingBuilt = false;
  bool _isDestroyed = false;
};

}  // namespace zv
