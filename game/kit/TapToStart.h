#pragma once

#include "engine/core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

/// Asks for a tap before a game begins. While it is open, it takes every touch on its parent.
class TapToStart : public Component, public PointerHandler {
 public:
  /// A finger came down. Close the panel in answer, and no second finger gets through.
  Event<> Pressed;

  /// Adds an open panel, whose prompt lies `y` above the middle of `parent`.
  static TapToStart& AddTo(GameObject& parent, float y);

  explicit TapToStart(GameObject& prompt) : _prompt(prompt) {}

  /// Shows the prompt at once.
  void Open();
  /// Lets touches pass from now on, and shrinks the prompt away.
  void Close();

 private:
  void OnPointerDown(const PointerEvent&) override { Pressed.Raise(); }

  GameObject& _prompt;
};

}  // namespace zv::kit
