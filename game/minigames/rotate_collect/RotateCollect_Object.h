#pragma once

#include "engine/animation/Animator.h"

namespace zv::rotate_collect {

/// An orb on its way down the lane, of one of the wheel's two colours.
class RotateCollect_Object : public Component {
 public:
  RotateCollect_Object(bool isFirstColor, Animator& animator) : isFirstColor(isFirstColor), _animator(animator) {}

  /// Bursts, and is gone 2 s later.
  void Close();
  /// It has reached the wheel and is bursting.
  bool IsClosing() const { return _isClosing; }

  const bool isFirstColor;

 private:
  Animator& _animator;
  bool _isClosing = false;
};

}  // namespace zv::rotate_collect
