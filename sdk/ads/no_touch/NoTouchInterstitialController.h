#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"

namespace zv::sdk {

/// Shows an interstitial, whatever the gap, to a player who has stopped touching the screen: an idle wait, a countdown
/// and then the ad. A touch calls it off. Both waits are in scaled time.
///
///     root.AddChild("NoTouchInterstitial").Add<NoTouchInterstitialController>();
class NoTouchInterstitialController final : public Component {
 public:
  static constexpr float kIdleSeconds = 5;
  static constexpr float kCountdownSeconds = 3.35f;

  NoTouchInterstitialController();

  /// For the length of a level session.
  void Enable();
  void Disable();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void StartFlow();
  void StopFlow();
  Routine WaitForIdle();
  Routine CountDown();
  void PlayAd();
  void OnIntDisplayed();

  Animator& _countdown;
  RoutineHandle _routine;
  bool _canShow = false;
  bool _interacting = false;
  bool _waitingForAd = false;
  bool _waitingForDisplay = false;
};

}  // namespace zv::sdk
