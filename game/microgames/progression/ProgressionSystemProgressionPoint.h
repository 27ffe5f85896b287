#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/input/AnimEventTriggerDetector.h"

namespace zv::progression {

/// One level's place on the progression bar, which fills as the level closes.
class ProgressionSystemProgressionPoint : public Component {
 public:
  /// Its fill has played out.
  Event<ProgressionSystemProgressionPoint&> PointClosed;

  /// `animator` has the triggers "StartOpened" and "Open", and the event "Closed" at the end of "Open".
  ProgressionSystemProgressionPoint(Animator& animator, AnimEventTriggerDetector& animEventTriggerDetector)
      : _animator(animator), _animEventTriggerDetector(animEventTriggerDetector) {}

  /// `endPointSprite` is the art of the badge that the cycle ends with.
  virtual void Initialize(const std::string& endPointSprite);
  /// Filled already, by a level before this one.
  void StartOpened() { _animator.SetTrigger("StartOpened"); }
  void Open() { _animator.SetTrigger("Open"); }
  void SpeedUpForForceClose() { _animator.SetSpeed(3); }

 private:
  void OnAnimEvent(const std::string& name);

  Animator& _animator;
  AnimEventTriggerDetector& _animEventTriggerDetector;
};

/// The last point of a cycle, which shows the badge that filling it earns.
class ProgressionSystemBarEndPoint final : public ProgressionSystemProgressionPoint {
 public:
  ProgressionSystemBarEndPoint(Animator& animator, AnimEventTriggerDetector& animEventTriggerDetector, Image& image)
      : ProgressionSystemProgressionPoint(animator, animEventTriggerDetector), _image(image) {}

  void Initialize(const std::string& endPointSprite) override;

 private:
  Image& _image;
};

}  // namespace zv::progression
