/*
 * Stands in for three event services by recording their calls in local files. Each class owns one
 * EventJournal, and the call that enables the service also opens that journal: EnableCollection,
 * EnableSubmission or Start. Events may be sent before that, but they stay in memory up to the
 * journal's limit and reach the file only once it is opened.
 */
#pragma once

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/DesignAnalyticsService.h"
#include "services/attribution/AttributionService.h"
#include "services/journal/EventJournal.h"

// The local providers of the services that only take events. Each keeps a journal on the device and sends nothing.

namespace zv::services {

class JournalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* kFile = "analytics.jsonl";

  explicit JournalAnalytics(platform::Platform& platform) : _platform(platform), _journal(platform, kFile) {}

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void EnableCollection() override { _journal.Open(); }
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  // Kept beside the journal because CheckDependencies needs it to postpone its answer. It is a
  // reference, so the platform must outlive this object.
  platform::Platform& _platform;
  EventJournal _journal;
};

class JournalDesignAnalytics : public DesignAnalyticsService {
 public:
  static constexpr const char* kFile = "design-analytics.jsonl";

  explicit JournalDesignAnalytics(platform::Platform& platform) : _journal(platform, kFile) {}

  void EnableSubmission() override { _journal.Open(); }
  void SendDesignEvent(const std::string& name, const EventParameters& fields) override;
  void SendAdEvent(const AdEvent& event) override;
  void SendImpression(const AdRevenue& revenue) override;

 private:
  EventJournal _journal;
};

/// Every install is organic, and the device has no identifiers.
class JournalAttribution : public AttributionService {
 public:
  // The providers use different file names, so their records and size caps stay apart.
  static constexpr const char* kFile = "attribution.jsonl";

  explicit JournalAttribution(platform::Platform& platform) : _journal(platform, kFile) {}

  TrackingAuthorization AuthorizationStatus() override { return TrackingAuthorization::NotDetermined; }
  void Start(AttributionSetup setup) override;
  // The pointer leads into this object: it is null before Start, must not outlive the provider,
  // and a further Start replaces what it points at.
  const Attribution* CurrentAttribution() const override { return _attribution ? &*_attribution : nullptr; }
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  // The callback runs before this call returns, so the caller must be ready for the answer by
  // then.
  void GetAdvertisingId(std::function<void(const std::string&)> done) override { done(""); }

 private:
  EventJournal _journal;
  std::optional<Attribution> _attribution;
};

}  // namespace zv::services
