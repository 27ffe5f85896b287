#pragma once

#include <vector>

#include "game/kit/Widgets.h"

namespace zv::menu {

/// The slot machine round the reel: a window with shaded ends, two pointers, and rows of chasing bulbs.
class Cabinet final : public Component {
 public:
  static Cabinet& AddTo(GameObject& parent, Vec2 at, float windowHeight);

  Cabinet();

  /// Whatever goes in here is cut off at the window's edges.
  GameObject& Window() const { return *_window; }
  /// Ends the chase; from now on all bulbs blink green together.
  void Celebrate() { _isCelebrating = true; }

 private:
  void OnUpdate() override;
  void AddBulbs(float edge);

  GameObject* _window = nullptr;
  std::vector<Image*> _bulbs;
  bool _isCelebrating = false;
};

}  // namespace zv::menu
