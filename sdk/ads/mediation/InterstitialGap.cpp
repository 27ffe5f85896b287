/*
 * Measures the gap with a single timer, restarted when an interstitial closes and, if the
 * configuration allows it, when a rewarded ad closes. The durations have to be read before Start,
 * since the first gap takes the interstitial value as it stands then.
 */
#include "sdk/ads/mediation/InterstitialGap.h"

#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"

namespace zv::sdk {

void InterstitialGap::ReadConfiguration() {
  // Read first, because it is the fallback for the gap after a rewarded ad.
  _intShowGap = SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP);
  _intShowGapAfterRewarded =
      SDKConfig::GetConfigSafe(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, _intShowGap);
}

void InterstitialGap::Start() {
  _timer.SetDuration(static_cast<float>(_intShowGap))
      .SetOnComplete([] { TembrixSDK::SendSDKEvent(events::kAdIntMOpp); })
      .Start();
  TembrixSDK::AddListener(events::kInterstitialHidden, this,
                          [this](const Payload&) { ResetGapTimerOnCallback(_intShowGap); });
  if (SDKConfig::GetConfigSafe(SDKConfigKeys::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true)) {
    TembrixSDK::AddListener(events::kRewardedHidden, this,
                            [this](const Payload&) { ResetGapTimerOnCallback(_intShowGapAfterRewarded); });
  }
}

void InterstitialGap::OnRCFetchCompleted() {
  ReadConfiguration();
  // Remote values override the configured ones. With 30 configured, no separate rewarded value and
  // a remote InterstitialShowGap of 60, the gaps become 60 and, after a rewarded ad, 30.
  _intShowGap = TembrixSDK::RC_GetInt("InterstitialShowGap", _intShowGap);
  _intShowGapAfterRewarded = TembrixSDK::RC_GetInt("AftRewIntShowGap", _intShowGapAfterRewarded);
  _timer.SetDuration(static_cast<float>(_intShowGap));
  if (_timer.IsDone()) _timer.Restart();
}

void InterstitialGap::SetInterstitialGapDuration(int seconds) {
  _intShowGap = seconds;
  // The start-up gap counts as an interstitial's, because the flag starts out false.
  if (!_isLastAdRewarded) _timer.AlterDuration(static_cast<float>(seconds));
}

void InterstitialGap::SetInterstitialGapDurationAfterRewarded(int seconds) {
  _intShowGapAfterRewarded = seconds;
  if (_isLastAdRewarded) _timer.AlterDuration(static_cast<float>(seconds));
}

void InterstitialGap::ResetGapTimerOnCallback(int gap) { _timer.SetDuration(static_cast<float>(gap)).Restart(); }

}  // namespace zv::sdk
