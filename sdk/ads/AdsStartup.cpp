/*
 * Lists consent's hook ahead of the mediation wrapper's two, of which EarlyBinder has the earlier
 * phase, since Init builds on its bindings.
 */
#include "sdk/ads/AdsStartup.h"

#include "sdk/ads/TembrixIronSource.h"
#include "sdk/ads/consent/TembrixConsentManager.h"

namespace zv::sdk {

void AddAdsHooks(std::vector<StartHook>& hooks) {
  hooks.push_back({StartPhase::AfterCodeLoaded, TembrixConsentManager::Initialize});
  hooks.push_back({StartPhase::AfterCodeLoaded, TembrixIronSource::EarlyBinder});
  hooks.push_back({StartPhase::BeforeSceneLoad, TembrixIronSource::Init});
}

}  // namespace zv::sdk
