#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"
#include "game/framework/prompts/HandMovementData.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/OverlayUI.h"

namespace zv {

/// A hand that shows where to tap or to drag. TutorialManager drives it.
class TutorialHandOverlayUI : public OverlayUI, public IPlixScripts {
 public:
  static void AddTo(GameObject& overlays);

  /// The animator lies on the hand, whose origin is its fingertip.
  explicit TutorialHandOverlayUI(Animator& handAnimator);

  /// Replaces the movement that is under way.
  void DoHandMovement(const HandMovementData& data);
  void HideHand();

 private:
  void OnInitialize() override;
  // A hand left standing would show again with the overlay, though its game may be gone by then.
  void OnBeforeClose() override { HideHand(); }
  Routine Repeat(HandMovementData data, Vec2 from, Vec2 to);
  Routine Glide(Vec2 from, Vec2 to, float seconds);

  Animator& _handAnimator;
  GameObject& _hand;
  RoutineHandle _movement;
};

}  // namespace zv
