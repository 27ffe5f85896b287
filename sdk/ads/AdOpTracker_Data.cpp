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

void AdOpTracker_Data::InitData() { Preferences::SetInt(AD_OP_COUNT, 0); }

void AdOpTracker_Data::InterstitialRequested() {
  const int count = Preferences::GetInt(AD_OP_COUNT) + 1;
  Preferences::SetInt(AD_OP_COUNT, count);
  for (const Milestone& milestone : kMilestones) {
    if (milestone.requestCount != count) continue;
    TembrixSDK::SendAppTrackingEvent(Settings::GetString(milestone.tokenSetting, milestone.defaultToken));
  }
  TembrixSDK::ShowInterstitialAd();
}

}  // namespace zv::sdk
