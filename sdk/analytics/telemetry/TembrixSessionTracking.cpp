/*
 * Numbers the sessions in UserData, counting one at registration and another when a return comes
 * late enough after the last background event.
 */
#include "sdk/analytics/telemetry/TembrixSessionTracking.h"

#include "engine/core/Time.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/data/UserSessionData.h"

namespace zv::sdk {
namespace {

AppLocal<DateTime> userLeftApp;

void CountSession() {
  constexpr auto kKey = TembrixSessionTracking::kSessionCountKey;
  // The default of -1 makes the first session number 0.
  UserData::Save(kKey, UserData::Load(kKey, -1) + 1);
}

void OnForeground() {
  // A stay of exactly 120 s still continues the session.
  if (Time::UtcNow() - *userLeftApp <= TembrixSessionTracking::BG_TIME_FOR_A_NEW_SESSION) return;
  CountSession();
  UserSessionData::SetUserSessionValue(TembrixAnalytics::kSessionEventCountKey, 0);
  TembrixSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
}

}  // namespace

void TembrixSessionTracking::RegisterSessionHandling() {
  CountSession();
  TembrixSDK::AddListener(events::kOnBackground, [] { *userLeftApp = Time::UtcNow(); });
  TembrixSDK::AddListener(events::kOnForeground, &OnForeground);
}

}  // namespace zv::sdk
