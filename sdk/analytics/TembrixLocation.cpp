/*
 * Looks up the player's country over the network, stores it in UserData and announces
 * events::kLocationObtained. EarlyBind makes the stored value available to queries and then starts
 * the lookup, which is skipped if a country is already known. Both a failed and a finished lookup
 * end in FinishLookup, so whoever waits for the announcement isn't held up by a bad answer.
 */
#include "sdk/analytics/TembrixLocation.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/storage/Settings.h"
#include "platform/Network.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {
namespace {

constexpr int kPort = 56873;
constexpr float kRequestTimeout = 10;
constexpr const char* kNotSet = "NOT-SET";
constexpr const char* kUnknownToService = "none";
/// Longer than any country code, and than "none".
constexpr size_t kLongestCountry = 8;

std::string Country() { return UserData::Load(TembrixLocation::kUserLocationKey, kNotSet); }

void FinishLookup(const std::string& country) {
  UserData::Save(TembrixLocation::kUserLocationKey, country);
  TembrixSDK::SendSDKEvent(events::kLocationObtained);
}

/// The answer goes into every event and every save, so a page that some host sends in its place must not.
bool IsCountry(std::string_view answer) {
  // Only plain ASCII letters pass, so "US" is accepted, while "US" followed by a line break is
  // not. The service's own "none" passes as well and is stored like a country.
  return !answer.empty() && answer.size() <= kLongestCountry && std::all_of(answer.begin(), answer.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

/// Names the setting and its address, since the player's country is unknown until the host that it names answers.
void ReportFailure(const std::string& address, const std::string& what) {
  TembrixSDK::LogError(
      fmt::format("The country lookup at countryHost ({}) {}; the game goes on without the country "
                  "and asks again at the next start",
                  address, what));
}

void OnAnswer(const std::string& address, const platform::WebResponse& response) {
  if (response.Succeeded() && IsCountry(response.body)) return FinishLookup(response.body);
  if (response.Succeeded()) {
    ReportFailure(address, fmt::format("answered {} bytes that are no country", response.body.size()));
    // Stored as "none", which FetchCountry treats as not yet known, so the next start asks again.
    return FinishLookup(kUnknownToService);
  }
  ReportFailure(address, response.status == 0 ? fmt::format("did not answer ({})", response.error)
                                              : fmt::format("answered with status {}", response.status));
  // Saves what was there before, "NOT-SET" or "none", so a failed request never looks like a found
  // country.
  FinishLookup(Country());
}

void FetchCountry() {
  const std::string country = Country();
  if (country != kNotSet && country != kUnknownToService) return;

  const std::string host = Settings::GetHost("countryHost");
  // With no host set, the announcement goes out at once, within this call, and no request is made.
  if (host.empty()) return FinishLookup(country);
  const std::string address = TembrixLocation::Address(host);
  // The lambda holds its own copy of the address, because the answer may come after this function
  // has returned.
  Application::Platform().GetNetwork().Send(
      {.url = address, .jsonBody = "", .timeoutSeconds = kRequestTimeout},
      [address](const platform::WebResponse& response) { OnAnswer(address, response); });
}

}  // namespace

void TembrixLocation::EarlyBind() {
  // Bound before the fetch, since FetchCountry can announce the location before it returns and a
  // listener may then ask for the country.
  FunctionBinder::Bind(SDKQuery::IPLocation::kGetIPLocation, &Country);
  FetchCountry();
}

std::string TembrixLocation::Address(const std::string& host) {
  // The colons inside a bracketed IPv6 host are no port: if the text ends in ']' the default port
  // is added, and if a port follows the bracket it is kept.
  const bool hasPort = host.find(':') != std::string::npos && !host.ends_with(']');
  return "https://" + host + (hasPort ? "" : ":" + std::to_string(kPort));
}

}  // namespace zv::sdk
