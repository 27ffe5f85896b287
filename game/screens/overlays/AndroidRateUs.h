#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/OverlayUI.h"

namespace zv {

/// Asks for a rating, takes one answer and closes itself. RateUsManager opens it.
class AndroidRateUs : public OverlayUI, public IPlixScripts {
 public:
  static void AddTo(GameObject& overlays);

  AndroidRateUs(Animator& animator, Button& rateButton, Button& noThanksButton);

 private:
  void OnInitialize() override { Disable(); }
  void OnAfterOpen(const ScreenParameters&) override;
  void OnRateUsClicked();
  /// Starts closing; false if an answer has been given already.
  bool TakeAnswer();

  Animator& _animator;
  bool _enabled = false;
};

}  // namespace zv
