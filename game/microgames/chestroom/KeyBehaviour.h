#pragma once

#include "engine/scene/GameObject.h"

namespace zv {
class Animator;
}

namespace zv::chestroom {

/// One of the room's keys. Its animator has the clips "Use" and "Reset".
class KeyBehaviour : public Component {
 public:
  explicit KeyBehaviour(Animator& animator) : _animator(animator) {}

  bool IsUsed() const { return _isUsed; }
  void UseKey();
  void ResetKey();

 private:
  Animator& _animator;
  bool _isUsed = false;
};

}  // namespace zv::chestroom
