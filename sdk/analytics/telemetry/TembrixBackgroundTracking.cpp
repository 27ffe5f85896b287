/*
 * Passes on a pause notification only when it changes the stored state, first as an SDK event and
 * then as an analytics event.
 */
#include "sdk/analytics/telemetry/TembrixBackgroundTracking.h"

#include <utility>

#include "engine/core/AppLocal.h"
#include "sdk/core/TembrixSDK.h"

namespace zv::sdk {
namespace {

AppLocal<bool> isPaused;

void SetPaused(bool paused) {
  // A second pause in a row finds true already stored and sends nothing.
  if (std::exchange(*isPaused, paused) == paused) return;
  TembrixSDK::SendSDKEvent(paused ? events::kOnBackground : events::kOnForeground);
  TembrixSDK::SendAnalyticEvent(paused ? "SDK_APP_WENT_BG" : "SDK_APP_CAME_FG");
}

}  // namespace

void TembrixBackgroundTracking::Initialize() {
  TembrixSDK::AddListener(events::kOnApplicationPauseTrue, [] { SetPaused(true); });
  TembrixSDK::AddListener(events::kOnApplicationPauseFalse, [] { SetPaused(false); });
}

}  // namespace zv::sdk
