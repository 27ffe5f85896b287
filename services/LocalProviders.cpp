/*
 * Fills the service slots that are still empty with local providers, so a provider installed
 * earlier stays, while one given to Provide later replaces the local one.
 */
#include "services/LocalProviders.h"

#include "engine/app/Application.h"
#include "engine/storage/Settings.h"
#include "services/Services.h"
#include "services/ads/house/HouseAds.h"
#include "services/dialogs/DrawnDialogs.h"
#include "services/dialogs/DrawnReviewPrompt.h"
#include "services/journal/JournalProviders.h"
#include "services/reachability/Reachability.h"
#include "services/remote_config/JsonRemoteConfig.h"

namespace zv::services {

void InstallLocalProviders() {
  platform::Platform& platform = Application::Platform();
  Services::ProvideDefault<AnalyticsService, JournalAnalytics>(platform);
  Services::ProvideDefault<DesignAnalyticsService, JournalDesignAnalytics>(platform);
  Services::ProvideDefault<AttributionService, JournalAttribution>(platform);

  const std::string remoteConfig = Settings::GetString("remoteConfig");
  Services::ProvideDefault<RemoteConfigService, JsonRemoteConfig>(platform, remoteConfig);
  // One web address or host in the settings is enough to make this true. A remoteConfig that is no
  // web address, with both hosts empty, tells the reachability provider that no host is called.
  const bool callsAnyHost = JsonRemoteConfig::IsWebAddress(remoteConfig) ||
                            !Settings::GetHost("telemetryHost").empty() || !Settings::GetHost("countryHost").empty();
  Services::ProvideDefault<Reachability, SystemReachability>(platform.GetNetwork(), callsAnyHost);
  Services::ProvideDefault<AdMediation, HouseAds>();
  Services::ProvideDefault<Dialogs, DrawnDialogs>();
  Services::ProvideDefault<ReviewPrompt, DrawnReviewPrompt>();
}

}  // namespace zv::services
