#pragma once

#include "sdk/ads/TembrixAdInfo.h"
#include "sdk/core/runtime/Timer.h"

namespace zv::sdk {

/// The quiet time, in seconds, that follows start-up and every full-screen ad before an interstitial may show.
class InterstitialGap : public Trackable {
 public:
  void ReadConfiguration();
  /// Begins the first gap.
  void Start();
  /// Takes over the remote durations. A gap that is running keeps its start; one that was over begins again.
  void OnRCFetchCompleted();
  void NoteClosedAd(TembrixAdType type) { _isLastAdRewarded = type == TembrixAdType::REWARDED; }

  bool IsInterstitialInGap() const { return !_timer.IsDone(); }
  int Duration() const { return _intShowGap; }
  int DurationAfterRewarded() const { return _intShowGapAfterRewarded; }
  // Each also changes the present gap, if that followed its kind of ad.
  void SetInterstitialGapDuration(int seconds);
  void SetInterstitialGapDurationAfterRewarded(int seconds);

 private:
  void ResetGapTimerOnCallback(int gap);

  Timer _timer;
  int _intShowGap = 0;
  int _intShowGapAfterRewarded = 0;
  bool _isLastAdRewarded = false;
};

}  // namespace zv::sdk
