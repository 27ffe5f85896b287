/*
 * Translates the calls of the analytics, design analytics and attribution interfaces into journal
 * records. Typed parameters go through the ToJson overloads first, then EventJournal::Add stamps
 * the record with its time and kind. Nothing here waits for the file: the journal buffers or
 * writes the record by itself.
 */
#include "services/journal/JournalProviders.h"

#include <nlohmann/json.hpp>

#include <array>
#include <type_traits>

namespace zv::services {
namespace {

using Json = nlohmann::ordered_json;

// In the order of AdEvent's enumerations.
constexpr std::array kAdActions{"undefined", "request", "loaded", "show", "failed_show", "clicked", "reward_received"};
constexpr std::array kAdTypes{"undefined", "banner", "rewarded_video", "interstitial"};
constexpr std::array kAdErrors{"undefined", "no_fill", "offline", "unknown"};

// A parameter that holds no value still appears, as null: indexing the object creates the field,
// and the visitor then leaves monostate alone. So level = 3 and an unset skin give
// {"level":3,"skin":null}. If a name comes twice, the later value wins.
Json ToJson(const EventParameters& parameters) {
  Json object = Json::object();
  for (const EventParameter& parameter : parameters) {
    Json& field = object[parameter.name];
    std::visit(
        [&field]<class T>(const T& value) {
          if constexpr (!std::is_same_v<T, std::monostate>) field = value;
        },
        parameter.value);
  }
  return object;
}

Json ToJson(const AttributionEvent::Parameters& parameters) {
  Json object = Json::object();
  for (const auto& [name, value] : parameters) object[name] = value;
  return object;
}

Json ToJson(const AdRevenue& revenue) {
  Json object{{"source", revenue.source},
              {"network", revenue.network},
              {"unit", revenue.unit},
              {"placement", revenue.placement}};
  // Amount and currency are written together or not at all, so an unknown revenue can be told from
  // one of 0.
  if (revenue.dollars) object.update({{"revenue", *revenue.dollars}, {"currency", "USD"}});
  return object;
}

}  // namespace

void JournalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // There is nothing to check, but the answer has to come after start-up, when everybody is listening.
  _platform.RunInBackground([] {}, [done] { done(DependencyStatus::Available); });
}

void JournalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  _journal.Add("property", {{"name", name}, {"value", value}});
}

void JournalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  _journal.Add("event", {{"name", name}, {"data", ToJson(parameters)}});
}

void JournalDesignAnalytics::SendDesignEvent(const std::string& name, const EventParameters& fields) {
  _journal.Add("event", {{"name", name}, {"data", ToJson(fields)}});
}

void JournalDesignAnalytics::SendAdEvent(const AdEvent& event) {
  // The enumerator's numeric value picks the name, so a new enumerator needs an entry at the same
  // position in its array.
  Json fields{{"action", kAdActions[static_cast<size_t>(event.action)]},
              {"type", kAdTypes[static_cast<size_t>(event.type)]},
              {"network", event.network},
              {"placement", event.placement}};
  if (event.error) fields["error"] = kAdErrors[static_cast<size_t>(*event.error)];
  _journal.Add("ad", fields);
}

void JournalDesignAnalytics::SendImpression(const AdRevenue& revenue) { _journal.Add("adRevenue", ToJson(revenue)); }

void JournalAttribution::Start(AttributionSetup) {
  // From here on CurrentAttribution returns a value instead of null. The setup passed in is not
  // used.
  _attribution.emplace().trackerName = "Organic";
  _journal.Open();
}

void JournalAttribution::TrackEvent(const AttributionEvent& event) {
  // Without callback parameters "data" is still written, as {}, because ToJson starts from an
  // empty object. The optional fields below are left out when they have nothing to say.
  Json fields{{"token", event.token}, {"data", ToJson(event.callbackParameters)}};
  if (!event.partnerParameters.empty()) fields["partnerData"] = ToJson(event.partnerParameters);
  if (event.revenue) fields.update({{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}});
  if (!event.transactionId.empty()) fields["transactionId"] = event.transactionId;
  if (!event.callbackId.empty()) fields["callbackId"] = event.callbackId;
  _journal.Add("event", fields);
}

void JournalAttribution::TrackAdRevenue(const AdRevenue& revenue) { _journal.Add("adRevenue", ToJson(revenue)); }

}  // namespace zv::services
