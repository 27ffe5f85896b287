/*
 * Measures a level from its begin event to its end event and sends the results as analytics
 * events. The handlers share one State: level start and background events set its clocks, the
 * first touch is taken from them once, and the end event reads them. Goals are set up at the first
 * level start and then checked by a listener on the level index.
 */
#include "sdk/analytics/telemetry/TembrixLevelTracking.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/InGameAnalyticsProvider.h"
#include "sdk/analytics/attribution/Goals.h"
#include "sdk/analytics/telemetry/FPSTracker.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/runtime/TouchTrackingUtility.h"

namespace zv::sdk {
namespace {

using Seconds = std::chrono::duration<double>;

struct State {
  DateTime levelBegin = Time::UtcNow();
  DateTime backgroundTimerBegin;
  Seconds timeSpentInBackground{0};
  Seconds levelFirstTouchDuration{0};
  bool awaitsFirstTouch = false;
  FPSTracker fpsTracker;
  Goals<int> remainingGoals;
};
AppLocal<State> state;

// A level begun at 0 s with a stay in the background from 20 to 30 s has lasted 50 s at 60 s.
Seconds TimeInLevel() { return Time::UtcNow() - state->levelBegin - state->timeSpentInBackground; }
double Rounded(Seconds duration) { return std::nearbyint(duration.count()); }

void Report(std::string_view name, ValueMap data = {}) {
  TembrixSDK::SendAnalyticEvent(name, std::move(data), kWithGameProgress);
}

void OnLevelBegin() {
  state->fpsTracker.StartFPSTracking();
  Report("SDK_LevelStart");
  state->levelBegin = Time::UtcNow();
  state->levelFirstTouchDuration = state->timeSpentInBackground = {};
  state->awaitsFirstTouch = true;
}

void OnTouchDown() {
  // Clearing the flag here lets one touch through for each level.
  if (!std::exchange(state->awaitsFirstTouch, false)) return;
  state->levelFirstTouchDuration = TimeInLevel();
  Report("SDK_LevelFirstTouch");
  TembrixSDK::SendSDKEvent(events::kLevelFirstTouch);
}

void OnLevelEnd() {
  state->fpsTracker.FinishFPSTracking();
  const Seconds duration = TimeInLevel();
  // Each figure is rounded on its own, so they need not add up: 10.6 s with a touch at 3.3 s gives
  // 11, 3 and 7. Without a touch the delay is 0 and the last figure equals the duration.
  Report("SDK_LevelComplete", {{"m_LevelDurationInSeconds", Rounded(duration)},
                               {"m_LevelFirstTouchDelayInSeconds", Rounded(state->levelFirstTouchDuration)},
                               {"m_LevelDurationFromFirstTouch", Rounded(duration - state->levelFirstTouchDuration)}});
  Report("SDK_Health_FPS", state->fpsTracker.ToParameters());
}

void StartBackgroundTimer() {
  state->backgroundTimerBegin = Time::UtcNow();
  Report("SDK_Health_FPS_BG", state->fpsTracker.ToParameters());
}

void EndBackgroundTimer() { state->timeSpentInBackground += Time::UtcNow() - state->backgroundTimerBegin; }

void HandleUserLevel(const GlobalDataObject& levelIndex) {
  Goals<int>& goals = state->remainingGoals;
  // IsEmpty must come first, since there is no next threshold without a goal.
  if (!goals.IsEmpty() && levelIndex.GetData<int>() >= goals.NextThreshold()) goals.SendNext();
}

void SetUpGoals() {
  // Removing itself first makes this run for one level start only, even if the goals fail to load.
  TembrixSDK::RemoveListener(events::kLevelBeginTracking, &SetUpGoals);
  // Badly written goals must not cost the level its start event.
  Guarded([] {
    state->remainingGoals = Goals<int>::Above(InGameAnalyticsProvider::GetCurrentLevelIndex(),
                                              SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS);
    GlobalData::Get(InGameAnalyticsProvider::kLevelIndexKey).SetListener(&HandleUserLevel);
  });
}

}  // namespace

void TembrixLevelTracking::InitializeOnStart() {
  FPSTracker& fpsTracker = state->fpsTracker;
  // Frames outside a level arrive here too, and the tracker drops them.
  TembrixSDK::AddListener(events::kOnUpdate, [&fpsTracker] { fpsTracker.FPSTracking(Time::UnscaledDelta()); });
  TembrixSDK::AddListener(events::kLevelBeginTracking, &SetUpGoals, {.order = 1});
  TembrixSDK::AddListener(events::kLevelBeginTracking, &OnLevelBegin);
  TembrixSDK::AddListener(events::kLevelEndTracking, &OnLevelEnd);
  TembrixSDK::AddListener(events::kOnBackground, &StartBackgroundTimer);
  TembrixSDK::AddListener(events::kOnForeground, &EndBackgroundTimer);
  TouchTrackingUtility::TouchDownTracked->Add(&OnTouchDown);
}

}  // namespace zv::sdk
