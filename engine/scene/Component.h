#pragma once

#include "engine/core/Ref.h"

namespace zv {

class GameObject;

/// One behaviour of an object. Override the steps that you need. References to things of the same template go to the
/// constructor or are set by the template; anything that may die first is kept as a Ref.
class Component : public Trackable {
 public:
  virtual ~Component() = default;

  /// The object that owns this component; available in the constructor too.
  GameObject& Object() const { return _object; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// Alive, enabled and on an object that is active in the scene: it gets updates, touches and contacts.
  bool IsRunning() const { return _isRunning; }

 protected:
  /// Only GameObject::Add constructs components.
  Component();

  /// Counts a change to the component that alters what is gathered from the tree, such as a widget's touch role, on
  /// the tree stamps of its object and those above.
  void CountTreeChange();

  /// Once, when the object is first active in the scene and its template has finished; also when disabled.
  virtual void OnCreate() {}
  /// Whenever it begins to run.
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  /// Before each physics step.
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  /// After the frame's updates, routines, tweens and animators.
  virtual void OnLateUpdate() {}
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}
  /// Whenever it stops running, destruction included.
  virtual void OnDisable() {}
  /// Once, if OnCreate ran, while Refs to it still hold.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  /// Runs whichever of OnCreate, OnEnable and OnDisable the object's state calls for.
  void Refresh();

  GameObject& _object;
  bool _isEnabled = true;
  bool _isAttached = false;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isRunning = false;
};

}  // namespace zv
