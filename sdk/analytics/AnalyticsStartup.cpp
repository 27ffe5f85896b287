/*
 * Queues the start-up functions of the analytics, remote configuration, location, telemetry and
 * attribution modules, grouped by the start phase in which each is due. It calls none of them: it
 * appends plain function pointers to the caller's vector, each wrapped in a StartHook. A module
 * whose set-up has two steps appears in two phases, as TembrixAnalytics and TembrixAppTracking do.
 * TembrixQualityTracking heads the list of every phase used here.
 */
#include "sdk/analytics/AnalyticsStartup.h"

#include "sdk/analytics/InGameAnalyticsProvider.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/analytics/TembrixLocation.h"
#include "sdk/analytics/TembrixRemoteConfig.h"
#include "sdk/analytics/attribution/TembrixAdjust.h"
#include "sdk/analytics/attribution/TembrixAppTracking.h"
#include "sdk/analytics/attribution/TembrixRoasGoalTracking.h"
#include "sdk/analytics/providers/TembrixFirebase.h"
#include "sdk/analytics/providers/TembrixGAnalytics.h"
#include "sdk/analytics/telemetry/TembrixBackgroundTracking.h"
#include "sdk/analytics/telemetry/TembrixLevelTracking.h"
#include "sdk/analytics/telemetry/TembrixQualityTracking.h"
#include "sdk/analytics/telemetry/TembrixSessionTracking.h"

namespace zv::sdk {

void AddAnalyticsHooks(std::vector<StartHook>& hooks) {
  // Each function becomes a hook of its own, pushed in list order behind whatever the vector
  // already holds, so moving a name within a list moves its hook too.
  const auto add = [&hooks](StartPhase phase, std::initializer_list<void (*)()> functions) {
    for (const auto function : functions) hooks.push_back({phase, function});
  };
  add(StartPhase::Registration, {&TembrixQualityTracking::OnSubSystemRegistration});
  // TembrixLocation::EarlyBind may send its request within this phase, so settings, stored user
  // data and the platform's network must be usable by now. TembrixRemoteConfig::Initialize only
  // adds listeners here, one group ahead of TembrixFirebase::InitializeApp.
  add(StartPhase::AfterCodeLoaded, {
                                       &TembrixQualityTracking::OnAfterAssembliesLoaded,
                                       &TembrixAnalytics::InitOnAssemblyLoad,
                                       &TembrixFirebase::BindAnalyticsEarly,
                                       &TembrixFirebase::BindFireStoreEarly,
                                       &TembrixFirebase::BindRemoteConfigEarly,
                                       &TembrixRemoteConfig::Initialize,
                                       &TembrixLocation::EarlyBind,
                                       &InGameAnalyticsProvider::Initialize,
                                       &TembrixLevelTracking::InitializeOnStart,
                                       &TembrixSessionTracking::RegisterSessionHandling,
                                       &TembrixAdjust::Initialize,
                                       &TembrixAppTracking::InitializeFacebookILRD,
                                       &TembrixAppTracking::InitGAnalyticsTracking,
                                   });
  add(StartPhase::BeforeSplashScreen, {&TembrixQualityTracking::OnBeforeSplashScreen});
  // TembrixAnalytics::Init attaches the handler that numbers and routes analytic events, and it
  // stands ahead of TembrixFirebase::InitializeApp, the last entry.
  add(StartPhase::BeforeSceneLoad, {
                                       &TembrixQualityTracking::OnBeforeSceneLoad,
                                       &TembrixAnalytics::Init,
                                       &TembrixAppTracking::Init,
                                       &TembrixRoasGoalTracking::Initialize,
                                       &TembrixBackgroundTracking::Initialize,
                                       &TembrixGAnalytics::Initialize,
                                       &TembrixFirebase::InitializeApp,
                                   });
  add(StartPhase::AfterSceneLoad, {&TembrixQualityTracking::OnAfterSceneLoad});
}

}  // namespace zv::sdk
