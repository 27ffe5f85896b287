/*
 * Plays the badge's clip, and raises AnimClosingFinished once the clip reports its end.
 */
#include "game/microgames/progression/ProgressionSystemAchievement.h"

namespace zv::progression {

using Achievement = ProgressionSystemAchievement;

void ProgressionSystemAchievement::PlayAnimation() {
  _animEventTriggerDetector.AnimEventOccured.Add(this, &Achievement::OnAnimEvent);
  _animator.SetTrigger(kOpen);
}

void ProgressionSystemAchievement::OnAnimEvent(const std::string& name) {
  if (name != "Closed") return;
  // Removed before raising, so a listener that calls PlayAnimation again keeps its new
  // subscription.
  _animEventTriggerDetector.AnimEventOccured.Remove(this, &Achievement::OnAnimEvent);
  AnimClosingFinished.Raise();
}

}  // namespace zv::progression
