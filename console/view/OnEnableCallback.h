#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace zv::console {

/// Runs an action each time its object becomes enabled; the panels rebuild their layouts with it when shown.
class OnEnableCallback final : public Component {
 public:
  void SetCallback(std::function<void()> action) { _action = std::move(action); }

 private:
  void OnEnable() override {
    if (_action) _action();
  }

  std::function<void()> _action;
};

}  // namespace zv::console
