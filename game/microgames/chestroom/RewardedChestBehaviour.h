#pragma once

#include "game/framework/RewardedOffer.h"
#include "game/microgames/chestroom/BaseChestBehaviour.h"

namespace zv::chestroom {

/// The mega chest, which opens for a rewarded ad of its own, once a visit, and pays more.
class RewardedChestBehaviour : public BaseChestBehaviour {
 public:
  static constexpr const char* kPlacement = "RewardedChest";

  RewardedChestBehaviour(WorldText& moneyAmountText, Animator& animator, bool isPrimaryScore)
      : BaseChestBehaviour(moneyAmountText, animator), _isPrimaryScore(isPrimaryScore) {}

  bool IsRewarded() const override { return true; }
  bool IsPrimaryScore() const override { return _isPrimaryScore; }
  void OnClicked() override;
  void ResetChest() override;

 private:
  void OnWatched(bool rewarded);

  bool _isPrimaryScore;
  bool _clickBlock = false;
  RewardedOffer _video;
};

}  // namespace zv::chestroom
