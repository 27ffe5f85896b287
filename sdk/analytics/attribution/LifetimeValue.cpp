/*
 * Keeps a running estimate of ad revenue per format and reports each ladder rung that the sum
 * reaches. Add changes one format's property; when its stored value alters, the callback from Init
 * sums all formats again and sends the events for newly reached rungs.
 */
#include "sdk/analytics/attribution/LifetimeValue.h"

#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/analytics/attribution/ValueLadder.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {
namespace {

constexpr const char* LAST_SENT_EST_LTV = "_lastSentEstLTV";
constexpr double kBelowFirstRung = -0.001;
constexpr std::array kFormatKeys{LifetimeValue::kInterstitialKey, LifetimeValue::kRewardedKey,
                                 LifetimeValue::kBannerKey};

void SendEstLTVUpdatedEvents(double total) {
  const LadderStep reached = LadderStep::Snap(total);
  const ValueMap options{{std::string(kSelectedPlatformsOption), ValueList{AnalyticPlatforms::FIREBASE}}};
  const LadderStep lastSent = LadderStep::Snap(UserData::Load(LAST_SENT_EST_LTV, kBelowFirstRung));
  // Starts one rung above the last one sent, so a large jump sends every rung between, in order.
  // Saving inside the loop keeps the rungs already sent on record if a later one throws.
  for (LadderStep step = lastSent.Next(); step.thousandths <= reached.thousandths; step = step.Next()) {
    TembrixSDK::SendAnalyticEvent(step.EventName(), {}, options);
    UserData::Save(LAST_SENT_EST_LTV, step.Dollars());
  }
}

void ReCalculateLTVSum() {
  double total = 0;
  for (const char* key : kFormatKeys) total += UserData::Load(key, 0.0);
  // The total's key is not among kFormatKeys, so storing it doesn't trigger this callback again.
  TembrixSDK::UpdateUserProperty(LifetimeValue::kTotalKey, total);
  SendEstLTVUpdatedEvents(total);
}

}  // namespace

void LifetimeValue::Init() {
  for (const char* key : kFormatKeys) UserData::AddAlteringCallback(key, &ReCalculateLTVSum);
}

void LifetimeValue::Add(const char* formatKey, double dollars) {
  TembrixSDK::UpdateUserProperty(formatKey, UserData::Load(formatKey, 0.0) + dollars);
}

double LifetimeValue::Total() { return UserData::Load(kTotalKey, 0.0); }

}  // namespace zv::sdk
