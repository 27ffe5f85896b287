/*
 * Stands in for the analytics, configuration, attribution and reachability providers with plain
 * structs whose public fields are both the script and the record. Calls from the code under test
 * append to vectors or overwrite fields, which a test then reads directly. The dependency check
 * and the fetch keep their callbacks until the test invokes them, while activation and the
 * advertising id are answered inside the call, from fields that must be set beforehand.
 */
#pragma once

#include <utility>

#include "services/analytics/DesignAnalyticsService.h"
#include "services/attribution/AttributionService.h"
#include "services/reachability/Reachability.h"
#include "services/remote_config/RemoteConfigService.h"

// Providers that record what they are given and answer only when the test says so: one left alone stalls for ever.

namespace zv {

struct RecordedEvent {
  std::string name;
  std::map<std::string, decltype(services::EventParameter::value)> parameters;

  // Indexing by name lets a test look a parameter up whatever its place in the list. If a name
  // occurs twice, the later value replaces the earlier one.
  RecordedEvent(std::string eventName, const services::EventParameters& list) : name(std::move(eventName)) {
    for (const auto& parameter : list) parameters[parameter.name] = parameter.value;
  }
};

struct ScriptedAnalytics : services::AnalyticsService {
  // Empty until CheckDependencies has been called, and invoking it before then throws
  // std::bad_function_call. A second check replaces the callback of the first.
  std::function<void(services::DependencyStatus)> AnswerDependencyCheck;
  bool isCollecting = false;
  std::map<std::string, std::string> properties;
  std::vector<RecordedEvent> events;

  void CheckDependencies(std::function<void(services::DependencyStatus)> done) override {
    AnswerDependencyCheck = std::move(done);
  }
  void EnableCollection() override { isCollecting = true; }
  void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
  // Records whether or not collection is enabled, so a test of that order has to look at
  // isCollecting itself.
  void LogEvent(const std::string& name, const services::EventParameters& parameters) override {
    events.emplace_back(name, parameters);
  }
};

struct ScriptedDesignAnalytics : services::DesignAnalyticsService {
  std::vector<RecordedEvent> events;
  std::vector<services::AdEvent> adEvents;
  std::vector<services::AdRevenue> impressions;

  void EnableSubmission() override {}
  void SendDesignEvent(const std::string& name, const services::EventParameters& fields) override {
    events.emplace_back(name, fields);
  }
  void SendAdEvent(const services::AdEvent& event) override { adEvents.push_back(event); }
  void SendImpression(const services::AdRevenue& revenue) override { impressions.push_back(revenue); }
};

struct ScriptedRemoteConfig : services::RemoteConfigService {
  std::function<void()> FinishFetch;
  /// How the next activation ends.
  services::Activation activation = services::Activation::NewValues;
  services::RemoteValues values;

  void Fetch(std::function<void()> done) override { FinishFetch = std::move(done); }
  // Calls back before it returns, so the caller must already be ready for the answer. Reporting
  // NewValues changes nothing in `values`; a test sets both fields to make them agree.
  void Activate(std::function<void(services::Activation)> done) override { done(activation); }
  const services::RemoteValues& ActiveValues() const override { return values; }
};

struct ScriptedAttribution : services::AttributionService {
  /// Set once the service has been started; a test reports changes and failures through it.
  std::optional<services::AttributionSetup> setup;
  std::optional<services::Attribution> attribution;
  std::string advertisingId;
  std::vector<services::AttributionEvent> events;
  std::vector<services::AdRevenue> revenues;

  services::TrackingAuthorization AuthorizationStatus() override { return services::TrackingAuthorization::Denied; }
  void Start(services::AttributionSetup given) override { setup = std::move(given); }
  // The pointer leads into the optional above, so it must not be used after the test has reset
  // that field. Null means that no attribution has been set.
  const services::Attribution* CurrentAttribution() const override { return attribution ? &*attribution : nullptr; }
  void TrackEvent(const services::AttributionEvent& event) override { events.push_back(event); }
  void TrackAdRevenue(const services::AdRevenue& revenue) override { revenues.push_back(revenue); }
  void GetAdvertisingId(std::function<void(const std::string&)> done) override { done(advertisingId); }
};

struct ScriptedReachability : services::Reachability {
  bool isReachable = true;

  bool IsReachable() const override { return isReachable; }
};

}  // namespace zv
