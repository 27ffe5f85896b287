/*
 * Stamps the start-up phases in GlobalData and derives durations from pairs of stamps. The five
 * hooks must run in phase order, registration first, since the reports subtract each stamp from
 * the next. The ready event sends the first report and starts the wait for a touch, which sends
 * the second. Fetches of remote configuration are timed separately, between their start and
 * completion events.
 */
#include "sdk/analytics/telemetry/TembrixQualityTracking.h"

#include "engine/core/Time.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/runtime/TouchTrackingUtility.h"

namespace zv::sdk {
namespace {

using Key = std::string_view;

constexpr Key kRegistration = "TembrixQT_SubsystemRegistrationDateTime";
constexpr Key kCodeLoaded = "TembrixQT_AssemblyLoadDateTime";
constexpr Key kBeforeSplash = "TembrixQT_BeforeSplashScreenLoadDateTime";
constexpr Key kBeforeScene = "TembrixQT_BeforeSceneLoadDateTime";
constexpr Key kAfterScene = "TembrixQT_AfterSceneLoadDateTime";
constexpr Key kFirstTouch = "TembrixQT_UserFirstTouchTime";

void Stamp(Key key) { GlobalData::Set(key, Time::UtcNow()); }
DateTime Stamped(Key key) { return GlobalData::Get(key).GetData<DateTime>(); }
double Seconds(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }

/// The durations of the load phases, and those from the scene's load and from the launch to now, which is `moment`.
ValueMap StartupDurations(const std::string& moment) {
  // One reading of the clock serves both open-ended durations, so they stay consistent. With
  // stamps at 0, 0.4, 0.5, 0.9 and 2.1 s and a touch at 5 s, the values are 0.4, 0.1, 0.4, 1.2,
  // 2.9 and 5.
  const DateTime now = Time::UtcNow();
  return {{"m_duration_AssemblyLoad", Seconds(Stamped(kRegistration), Stamped(kCodeLoaded))},
          {"m_duration_AssemblyToSplash", Seconds(Stamped(kCodeLoaded), Stamped(kBeforeSplash))},
          {"m_duration_SplashToSceneLoadStart", Seconds(Stamped(kBeforeSplash), Stamped(kBeforeScene))},
          {"m_duration_FirstSceneLoad", Seconds(Stamped(kBeforeScene), Stamped(kAfterScene))},
          {"m_duration_SceneLoadTo" + moment, Seconds(Stamped(kAfterScene), now)},
          {"m_duration_AppOpenTo" + moment, Seconds(Stamped(kRegistration), now)}};
}

void OnFirstTouch() {
  // Later touches must not report again, so the handler takes itself off.
  TouchTrackingUtility::TouchDownTracked->Remove(&OnFirstTouch);
  Stamp(kFirstTouch);
  TembrixSDK::SendAnalyticEvent("FirstUserInteraction", StartupDurations("Touch"));
}

void OnReadyToInteract() {
  // Touches before this point, such as those on a loading screen, do not count as the first.
  TouchTrackingUtility::TouchDownTracked->Add(&OnFirstTouch);
  TembrixSDK::SendAnalyticEvent("AppIsReadyToInteract", StartupDurations("Interactable"));
}

/// Measures a provider's fetch of remote configuration, under keys and an event that are named after `label`.
void TimeFetch(events::Name started, events::Name completed, const std::string& label) {
  // For the label RC the start is kept under TembrixQT_RC_FetchingStartDateTime. The listeners
  // hold copies of the strings, as they outlive this call.
  const std::string prefix = "TembrixQT_" + label + "_Fetching";
  const auto onStarted = [prefix] { Stamp(prefix + "StartDateTime"); };
  const auto onCompleted = [prefix, label](bool succeeded) {
    Stamp(prefix + "CompletedDateTime");
    const double duration = Seconds(Stamped(prefix + "StartDateTime"), Time::UtcNow());
    GlobalData::Set(prefix + "Duration", duration);
    // A failed fetch leaves its duration in GlobalData but sends no event.
    if (succeeded) TembrixSDK::SendAnalyticEvent(label + "_ResponseTime", {{"rsp_time", duration}});
  };
  TembrixSDK::AddListener(started, onStarted, {.order = 0});
  TembrixSDK::AddListener(completed, onCompleted, {.order = 0});
}

}  // namespace

void TembrixQualityTracking::OnSubSystemRegistration() { Stamp(kRegistration); }

void TembrixQualityTracking::OnAfterAssembliesLoaded() {
  Stamp(kCodeLoaded);
  TimeFetch(events::kGameAInitializeCalled, events::kGameARemoteConfigInitialized, "GA_RC");
  TimeFetch(events::kFetchingStarted, events::kFetchingCompleted, "RC");
  TembrixSDK::AddListener(events::kAppReadyToInteract, &OnReadyToInteract, {.order = 0});
}

void TembrixQualityTracking::OnBeforeSplashScreen() { Stamp(kBeforeSplash); }
void TembrixQualityTracking::OnBeforeSceneLoad() { Stamp(kBeforeScene); }
void TembrixQualityTracking::OnAfterSceneLoad() { Stamp(kAfterScene); }

}  // namespace zv::sdk
