#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/input/AnimEventTriggerDetector.h"

namespace zv::progression {

/// The badge that a completed cycle earns, shown large before it settles.
class ProgressionSystemAchievement : public Component {
 public:
  Event<> AnimClosingFinished;

  /// `animator` has the trigger "Open", whose clip ends with the event "Closed".
  ProgressionSystemAchievement(Animator& animator, AnimEventTriggerDetector& animEventTriggerDetector, Image& image)
      : _animator(animator), _animEventTriggerDetector(animEventTriggerDetector), _image(image) {}

  void Initialize(const std::string& sprite) { _image.SetSprite(sprite); }
  void PlayAnimation();
  void SpeedUpForForceClose() { _animator.SetSpeed(3); }

 private:
  static constexpr const char* kOpen = "Open";

  void OnAnimEvent(const std::string& name);

  Animator& _animator;
  AnimEventTriggerDetector& _animEventTriggerDetector;
  Image& _image;
};

}  // namespace zv::progression
