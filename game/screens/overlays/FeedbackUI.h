#pragma once

#include "engine/animation/Animator.h"
#include "game/kit/Notice.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/OverlayUI.h"

namespace zv {

/// The toast: a message that comes and goes by itself. Callers use ShowToast.
class FeedbackUI : public OverlayUI, public IPlixScripts {
 public:
  static void AddTo(GameObject& overlays);

  FeedbackUI(kit::Notice& feedback, Animator& animator);

  /// A new message replaces the last.
  void ShowFeedBackText(std::string message);

 private:
  void OnInitialize() override { Disable(); }

  kit::Notice& _feedback;
  Animator& _feedbackAnimator;
};

}  // namespace zv
