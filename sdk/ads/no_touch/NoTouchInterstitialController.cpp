/*
 * Shows an interstitial to a player who has stopped touching the screen. An idle wait leads to the
 * countdown and then to a gapless show; if no ad is ready, the flow pauses until one is loaded. A
 * touch stops the flow and its release starts the wait again, as does the display of an ad
 * requested here.
 */
#include "sdk/ads/no_touch/NoTouchInterstitialController.h"

#include "engine/core/Log.h"
#include "engine/input/Touches.h"
#include "sdk/ads/no_touch/AdCountdown.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {

NoTouchInterstitialController::NoTouchInterstitialController()
    : _countdown(AdCountdown::Build(Object(), kCountdownSeconds)) {}

void NoTouchInterstitialController::OnCreate() {
  Log::Error("NoTouchInterstitialController active!");
  TembrixSDK::AddListener(events::kInterstitialLoaded, this, [this](const Payload&) { PlayAd(); });
  TembrixSDK::AddListener(events::kInterstitialDisplayed, this, [this](const Payload&) { OnIntDisplayed(); });
}

void NoTouchInterstitialController::Enable() {
  _canShow = true;
  StartFlow();
}

void NoTouchInterstitialController::Disable() {
  StopFlow();
  _canShow = false;
}

void NoTouchInterstitialController::OnUpdate() {
  const bool isTouched = Touches::Count() > 0;
  // Acts only when touching begins or ends; a finger held down changes nothing in later frames.
  if (std::exchange(_interacting, isTouched) == isTouched) return;
  if (isTouched) {
    StopFlow();
  } else {
    StartFlow();
  }
}

void NoTouchInterstitialController::StartFlow() {
  // Stops the old routine first, so that two waits never run side by side. While an ad is awaited
  // no new wait begins, because PlayAd carries on from there.
  StopFlow();
  if (_canShow && !_waitingForAd) _routine = Routine::Start(*this, WaitForIdle());
}

void NoTouchInterstitialController::StopFlow() {
  const AnimationClip* clip = _countdown.CurrentClip();
  // The exit clip is played only over a running countdown; at other times there is no note to fade
  // out.
  if (clip && clip->Name() == AdCountdown::kEnterClip) _countdown.Play(AdCountdown::kTouchExitClip);
  _routine.Stop();
}

Routine NoTouchInterstitialController::WaitForIdle() {
  co_await Wait::Seconds(kIdleSeconds);
  // With no ad ready the routine ends here, and the flag lets PlayAd go straight to the countdown.
  _waitingForAd = !TembrixSDK::IsInterstitialAdReady();
  if (!_waitingForAd) co_await CountDown();
}

Routine NoTouchInterstitialController::CountDown() {
  _countdown.Play(AdCountdown::kEnterClip);
  co_await Wait::Seconds(kCountdownSeconds);
  // Set before the call, so that the flag is in place however soon the display is reported.
  _waitingForDisplay = true;
  TembrixSDK::ShowInterstitialAdGapless("NoTouch");
}

void NoTouchInterstitialController::PlayAd() {
  // The flag is cleared even when showing is disabled, so that it cannot block StartFlow after a
  // later Enable.
  if (std::exchange(_waitingForAd, false) && _canShow) _routine = Routine::Start(*this, CountDown());
}

void NoTouchInterstitialController::OnIntDisplayed() {
  // Interstitials requested elsewhere raise the same event and are left out of the count.
  if (!std::exchange(_waitingForDisplay, false)) return;
  TembrixSDK::SendAnalyticEvent("AD_INT_SHOWN_NT");
  StartFlow();
}

}  // namespace zv::sdk
