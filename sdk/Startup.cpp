/*
 * Lists the start-up hooks of the SDK, each with the phase it belongs to. AddSdkHooks builds the
 * full list and takes in the core's, analytics' and ads' parts; AddSdkCoreHooks can also be used
 * alone. Both only append, so hooks already in the vector stay ahead.
 */
#include "sdk/Startup.h"

#include "sdk/ads/AdsStartup.h"
#include "sdk/analytics/AnalyticsStartup.h"
#include "sdk/analytics/playtime/PlaytimeEvents.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/ProjectGitStatus.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/runtime/RatingSystem.h"
#include "sdk/core/runtime/TembrixCoroutineRunner.h"
#include "sdk/core/runtime/TembrixRuntime.h"
#include "sdk/core/runtime/TouchTrackingUtility.h"
#include "sdk/debugging/Debugging.h"
#include "services/LocalProviders.h"

namespace zv::sdk {

void AddSdkHooks(std::vector<StartHook>& hooks) {
  hooks.push_back({StartPhase::Registration, services::InstallLocalProviders});
  // Ahead of the core: it looks for the user data's file before anything can write or move it.
  hooks.push_back({StartPhase::AfterCodeLoaded, PlaytimeEvents::Init});
  // The core goes before the parts that use it: TembrixConsentManager::Initialize adds a listener
  // to TembrixSDK in the same phase as TembrixSDK::Init.
  AddSdkCoreHooks(hooks);
  AddAnalyticsHooks(hooks);
  AddAdsHooks(hooks);
  hooks.push_back({StartPhase::BeforeSceneLoad, ProjectGitStatus::LogRevisions});
  hooks.push_back({StartPhase::Registration, Debugging::RegisterCommands});
  hooks.push_back({StartPhase::AfterCodeLoaded, Debugging::HandleMediationDebug});
}

// Needs nothing from AddSdkHooks, so it can start the core without ads, analytics or local
// providers.
void AddSdkCoreHooks(std::vector<StartHook>& hooks) {
  hooks.push_back({StartPhase::AfterCodeLoaded, TembrixSDK::Init});
  hooks.push_back({StartPhase::AfterCodeLoaded, UserData::Init});
  hooks.push_back({StartPhase::BeforeSceneLoad, TembrixCoroutineRunner::Init});
  hooks.push_back({StartPhase::BeforeSceneLoad, TembrixRuntime::Initialize});
  hooks.push_back({StartPhase::BeforeSceneLoad, RatingSystem::RatingSystemInit});
  hooks.push_back({StartPhase::AfterSceneLoad, TouchTrackingUtility::Initialize});
}

}  // namespace zv::sdk
