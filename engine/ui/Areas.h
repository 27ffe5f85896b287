#pragma once

#include "engine/ui/Widget.h"

// Widgets that show nothing themselves.
namespace zv {

/// Takes the touches on its rectangle, so that nothing behind it gets them.
class TouchArea final : public Widget {
 public:
  TouchRole GetTouchRole() const override { return TouchRole::Blocks; }
};

/// Cuts the children's drawing and touches to the upright box around its rectangle.
class Mask final : public Widget {
 public:
  bool ClipsChildren() const override { return true; }
};

/// Switches touches off for an object and everything below it. To fade a group, use GameObject::SetOpacity.
class TouchGroup final : public Widget {
 public:
  bool IsInteractable() const { return _isInteractable; }
  /// Off: the group still hides what is behind it from touches, but nothing in it answers.
  TouchGroup& SetInteractable(bool interactable) {
    _isInteractable = interactable;
    return *this;
  }

  bool BlocksTouches() const { return _blocksTouches; }
  /// Off: touches pass through the group as if it were not there.
  TouchGroup& SetBlocksTouches(bool blocks) {
    _blocksTouches = blocks;
    return *this;
  }

 private:
  bool _isInteractable = true;
  bool _blocksTouches = true;
};

/// Keeps its rectangle on the screen's safe area, less some margins. Its parent must cover the screen.
class SafeArea final : public Widget {
 public:
  explicit SafeArea(Margins margins = {}) { SetMargins(margins); }

  SafeArea& SetMargins(Margins margins);
  void OnLayout() override;

 private:
  Margins _margins;
  Bounds2D _fitted;
};

}  // namespace zv
