#pragma once

#include "engine/animation/Animator.h"
#include "game/screens/TransitionUI.h"

namespace zv {

/// A transition that is an animation: the trigger "Play" starts it, and its event "AnimFinish" closes it.
class TransitionAnimationUI : public TransitionUI {
 public:
  TransitionAnimationUI(TransitionParticleTypes type, Animator& animator) : TransitionUI(type), _animator(animator) {
    animator.EventReached.Add(this, &TransitionAnimationUI::OnAnimEventOccured);
  }

 private:
  void OnAfterOpen(const ScreenParameters&) override { _animator->SetTrigger("Play"); }
  void OnAnimEventOccured(const std::string& key) {
    if (key == "AnimFinish") Close();
  }

  Ref<Animator> _animator;
};

}  // namespace zv
