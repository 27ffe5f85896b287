#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

/// The application's one tree of objects. Components get each step in the order in which they were created.
class Scene {
 public:
  /// The nameless parent of all top-level objects.
  static GameObject& Root();
  static int ObjectCount();

 private:
  friend class Application;
  friend class Component;
  friend class GameObject;

  static void Enlist(Component& component);
  static void Bury(GameObject& object);

  static void Start();
  static void PhysicsStep();
  static void Update();
  static void LateUpdate();
  static void Focus(bool hasFocus);
  static void Pause(bool isPaused);
  static void Quit();
  /// Frees what was destroyed during the frame.
  static void FreeDestroyed();
  /// Destroys and frees everything.
  static void Clear();
};

}  // namespace zv
