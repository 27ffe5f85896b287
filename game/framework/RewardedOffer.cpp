/*
 * Ties one ad request to one answer: the stored callback doubles as the waiting flag, from Show
 * until the first result arrives.
 */
#include "game/framework/RewardedOffer.h"

#include <utility>

#include "game/screens/Toast.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

using sdk::TembrixSDK;

bool RewardedOffer::Show(std::string placement, std::function<void(bool)> done) {
  if (IsWaiting()) return false;
  if (!TembrixSDK::IsRewardedAdReady()) {
    ShowToast("No video available!");
    return false;
  }
  _placement = std::move(placement);
  _done = std::move(done);
  TembrixSDK::AddListener(sdk::events::kRewardedResulted, this, &RewardedOffer::OnResult);
  TembrixSDK::ShowRewardedAd(_placement);
  return true;
}

void RewardedOffer::OnResult(const sdk::RewardedResult& result) {
  TembrixSDK::RemoveListener(sdk::events::kRewardedResulted, this, &RewardedOffer::OnResult);
  // Emptied before the call, so that `done` may itself start the next Show instead of finding the
  // offer still waiting.
  std::exchange(_done, nullptr)(result.rewarded && result.placement == _placement);
}

}  // namespace zv
