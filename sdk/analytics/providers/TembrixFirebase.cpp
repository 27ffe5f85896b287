/*
 * Passes analytics events, user properties and ad revenue to the main analytics service.
 * BindAnalyticsEarly has to come first: it collects events and properties in the shared queues
 * while the dependency check is still open. InitializeApp runs that check, and on success
 * InitializeAnalytics replaces the queueing functions with sending ones, empties the queues and
 * listens for revenue. On failure the queueing functions stay in place.
 */
#include "sdk/analytics/providers/TembrixFirebase.h"

#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/analytics/providers/Conversions.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"
#include "services/Services.h"

namespace zv::sdk {
namespace {

struct Queues {
  std::vector<RoutedEvent> events;
  std::vector<UserProperty> properties;
};
AppLocal<Queues> queues;

services::AnalyticsService& Service() { return services::Services::Get<services::AnalyticsService>(); }

// Queueing and sending listeners both take their names from this list, so that each queueing
// listener added early is also removed later.
std::array<std::string, 2> RoutingEvents() {
  return {std::string(events::kAnalyticEventForAllPlatforms),
          TembrixAnalytics::EventForPlatform(AnalyticPlatforms::FIREBASE)};
}

void QueueEvent(const RoutedEvent& event) {
  // A full queue keeps its oldest entries: the 257th event is dropped, not the first.
  if (queues->events.size() < TembrixFirebase::kQueueCapacity) queues->events.push_back(event);
}

void QueueUserProperty(const std::string& name, const Value& value) {
  if (queues->properties.size() < TembrixFirebase::kQueueCapacity) queues->properties.push_back({name, value});
}

void UpdateUserProperty(const std::string& name, const Value& value) {
  Service().SetUserProperty(name, value.ToString());
  TembrixSDK::SendSDKEvent(events::kUserPropertyUpdated, UserProperty{name, value});
}

void OnAnalyticEventReceivedForSending(const RoutedEvent& event) {
  services::EventParameters parameters;
  for (const auto& [key, value] : *event.data) {
    if (value.IsNull()) {
      Log::Warning("Value of \"{}\" is Null! Skipping...", key);
    } else if (key.starts_with("m_")) {
      // Only names with this prefix keep their number type: 5 goes out as an integer under
      // "m_level", but as the text "5" under "level".
      parameters.push_back(ToParameter(key, value));
    } else {
      parameters.push_back({key, value.ToString()});
    }
  }
  Service().LogEvent(event.name, parameters);
}

const char* FormatName(TembrixAdType type) {
  if (type == TembrixAdType::BANNER) return "BANNER";
  return type == TembrixAdType::REWARDED ? "REWARDED" : "INTERSTITIAL";
}

void OnROASTracking(const TembrixAdInfo& ad) {
  // The revenue must be present, or value() throws; TrackStart sends kRoasUpdate only for ads that
  // have one.
  const services::EventParameters parameters{{"ad_platform", ad.MediationName()}, {"ad_source", ad.AdNetwork},
                                             {"ad_unit_name", ad.AdUnit},         {"ad_format", FormatName(ad.AdType)},
                                             {"value", ad.Revenue.value()},       {"currency", ad.Currency()}};
  Service().LogEvent("ad_impression", parameters);
  Service().LogEvent("custom_ad_impression", parameters);
}

}  // namespace

void TembrixFirebase::BindAnalyticsEarly() {
  for (const std::string& name : RoutingEvents()) TembrixSDK::AddListener(name, &QueueEvent);
  FunctionBinder::Bind(SDKQuery::Analytics::kUpdateUserProperty, &QueueUserProperty);
}

void TembrixFirebase::InitializeApp() {
  Service().CheckDependencies([](services::DependencyStatus status) {
    if (status == services::DependencyStatus::Available) {
      TembrixSDK::SendSDKEvent(events::kFBaseInitialized);
      InitializeAnalytics();
      InitializeRemoteConfig();
    } else {
      TembrixSDK::LogError(fmt::format("Could not resolve all Firebase dependencies: {}", ToString(status)));
      TembrixSDK::SendSDKEvent(events::kFBaseInitializationError);
      GiveUpRemoteConfig();
    }
  });
}

void TembrixFirebase::InitializeAnalytics() {
  // Bound before the queue is emptied, so that a property set in the meantime goes to the service
  // and not into a queue that has already been taken.
  FunctionBinder::Bind(SDKQuery::Analytics::kUpdateUserProperty, &UpdateUserProperty);
  // The exchange takes the whole queue out first, so a listener called from within the loop cannot
  // change the vector that is being walked.
  for (const UserProperty& property : std::exchange(queues->properties, {})) {
    UpdateUserProperty(property.name, property.value);
  }

  TembrixSDK::DoConsentRequiringAction([] {
    Service().SetUserProperty("allow_personalized_ads", "True");
    Service().EnableCollection();
  });

  // Listening anew puts this provider after the other one, whose fields it sends as well.
  for (const std::string& name : RoutingEvents()) {
    TembrixSDK::RemoveListener(name, &QueueEvent);
    TembrixSDK::AddListener(name, &OnAnalyticEventReceivedForSending);
  }
  // The waiting events come after the waiting properties, so that the service has been given the
  // properties before it logs them.
  for (const RoutedEvent& event : std::exchange(queues->events, {})) OnAnalyticEventReceivedForSending(event);

  TembrixSDK::AddListener(events::kRoasUpdate, &OnROASTracking);
  TembrixSDK::SendSDKEvent(events::kFBaseAnalyticsInitialized);
}

}  // namespace zv::sdk
