#pragma once

#include "engine/animation/Animator.h"

namespace zv {

/// One day of the thirty on the training-day board, marked as passed or failed. Its animator has the clips
/// "AlreadyChecked" and "AlreadyCrossed", which show the mark at once, and "Check" and "Cross", which draw it at the
/// speed of the float "Speed" and end in the event "CrossFinished".
class PassSign : public Component {
 public:
  Event<PassSign&> CrossFinished;

  explicit PassSign(Animator& animator) : _animator(animator) {}

  void StartOpened(bool success) { _animator.SetTrigger(success ? "AlreadyChecked" : "AlreadyCrossed"); }
  void Open(bool success, bool speedUp);

 private:
  void OnAnimEvent(const std::string& key);

  Animator& _animator;
};

}  // namespace zv
