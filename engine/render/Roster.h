#pragma once

#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Ref.h"

namespace zv {

/// All living components of one kind, in the order of creation. They enrol in their constructor and never have to
/// leave, which keeps OnEnable and OnDisable free for the classes that derive from them.
template <class T>
class Roster {
 public:
  static void Enrol(T& component) {
    std::vector<Ref<T>>& members = *_members;
    if (members.size() == members.capacity()) {
      DropDead();
      members.reserve(members.size() * 2);
    }
    members.push_back(component);
  }

  static std::vector<T*> Living() {
    DropDead();
    std::vector<T*> living;
    living.reserve(_members->size());
    for (const Ref<T>& member : *_members) living.push_back(member.Get());
    return living;
  }

  static std::vector<T*> Running() {
    std::vector<T*> running = Living();
    std::erase_if(running, [](const T* member) { return !member->IsRunning(); });
    return running;
  }

 private:
  static void DropDead() {
    std::erase_if(*_members, [](const Ref<T>& member) { return !member; });
  }

  static inline AppLocal<std::vector<Ref<T>>> _members;
};

}  // namespace zv
