#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdRecords.h"
#include "services/ads/house/Promotions.h"

namespace zv::services {

/// A full-screen house ad. An interstitial is dismissed by a tap anywhere; a rewarded one only by its buttons, and it
/// counts down to its reward.
class AdCard final : public Component {
 public:
  static constexpr float kSecondsToReward = 3;

  static AdCard& Open(AdFormat format, const Promotion& promotion);

  AdCard(AdFormat format, const Promotion& promotion);

  /// The promoted game's picture was tapped.
  Event<> Clicked;
  Event<> RewardEarned;
  /// The player wants the ad gone. It stays until Close.
  Event<> Dismissed;

  void Close();

 private:
  void OnUpdate() override;
  void AddPoster(GameObject& parent, const Promotion& promotion);
  void AddTapHint();
  void AddCountdown();
  void ShowTimeLeft();
  void EarnReward();
  void Dismiss() { Dismissed.Raise(); }

  AdFormat _format;
  Color _accent;
  Ref<GameObject> _footer;
  Ref<Image> _progress;
  Ref<Text> _timeLabel;
  float _timeLeft = kSecondsToReward;
};

}  // namespace zv::services
