#include "sdk/ads/AdOpTracker_Data.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {
namespace {

struct Milestone {
  int requestCount;
  const char* tokenSetting;
  const char* defaultToken;
};

constexpr Milestone kMilestones[] = {
    {40, "adRequest40Token", "jx0dpr"},
    {50, "adRequest50Token", "ug1kcz"},
    {60, "adRequest60Token", "fe6wlt"},
};

}  // namespace

void AdOpTracker_Data::InitData() {
  Preferences::SetInt(AD_OP_COUNT, 0);
  // Read now, so that a token of the wrong type is reported at the start with the other settings, not in play.
  for (size_t i = 0; i < std::size(kMilestones); ++i) {
    _tokens[i] = Settings::GetString(kMilestones[i].tokenSetting, kMilestones[i].defaultToken);
  }
}

void AdOpTracker_Data::InterstitialRequested() {
  const int count = Preferences::GetInt(AD_OP_COUNT) + 1;
  Preferences::SetInt(AD_OP_COUNT, count);
  for (size_t i = 0; i < std::size(kMilestones); ++i) {
    if (kMilestones[i].requestCount == count) TembrixSDK::SendAppTrackingEvent(_tokens[i]);
  }
  TembrixSDK::ShowInterstitialAd();
}

}  // namespace zv::sdk
