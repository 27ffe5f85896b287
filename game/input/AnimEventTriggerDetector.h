#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace zv {

/// Passes on the events of an animation. The named events of its own object's Animator arrive by themselves; a clip
/// reaches the other two operations with CallAt.
class AnimEventTriggerDetector : public Component {
 public:
  Event<const std::string&> AnimEventOccured;
  Event<float> AnimEventOccuredWithFloat;
  Event<> AnimEventOccuredNonParam;

  void OnAnimEvent(const std::string& eventKey) { AnimEventOccured.Raise(eventKey); }
  void OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat.Raise(value); }
  void OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }

 private:
  void OnCreate() override {
    if (auto* animator = Object().Get<Animator>())
      animator->EventReached.Add(this, &AnimEventTriggerDetector::OnAnimEvent);
  }
};

}  // namespace zv
