/*
 * Implements the SDK's entry point as thin calls in two forms. Questions with an answer, such as
 * configuration values and the country, go to the FunctionBinder. Notices, such as analytics
 * events and level marks, become events on the bus, with their arguments packed into one struct.
 * What a call achieves therefore depends on the providers and listeners that have been set up.
 */
#include "sdk/core/TembrixSDK.h"

#include "engine/core/Log.h"
#include "sdk/core/binder/SDKQuery.h"
#include "sdk/core/utilities/SerializingUtility.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv::sdk {
namespace {

using Config = SDKQuery::RemoteConfig;

// With the flag off, the tests below keep ordinary lines from being written, but a caller's
// fmt::format still runs.
constexpr bool kWritesDebugLog = TEMBRIX_DEBUGLOG;

std::string Line(std::string_view message) { return fmt::format("[TembrixSDK] -> {}", message); }

std::string Line(std::string_view label, std::string_view message) {
  return fmt::format("[TembrixSDK] - [{}] -> {}", label, message);
}

}  // namespace

const ValueMap kWithGameProgress{{std::string(kWithGameProgressOption), true}};

std::string TembrixSDK::RC_GetString(const std::string& key, const std::string& defaultValue) {
  // The default travels with the key, so the bound function decides when it applies.
  return FunctionBinder::Get(Config::kGetString, key, defaultValue);
}

int TembrixSDK::RC_GetInt(const std::string& key, int defaultValue) {
  return FunctionBinder::Get(Config::kGetInt, key, defaultValue);
}

int64_t TembrixSDK::RC_GetLong(const std::string& key, int64_t defaultValue) {
  return FunctionBinder::Get(Config::kGetLong, key, defaultValue);
}

float TembrixSDK::RC_GetFloat(const std::string& key, float defaultValue) {
  return FunctionBinder::Get(Config::kGetFloat, key, defaultValue);
}

double TembrixSDK::RC_GetDouble(const std::string& key, double defaultValue) {
  return FunctionBinder::Get(Config::kGetDouble, key, defaultValue);
}

bool TembrixSDK::RC_GetBool(const std::string& key, bool defaultValue) {
  return FunctionBinder::Get(Config::kGetBool, key, defaultValue);
}

std::string TembrixSDK::RC_GetTestGroup() { return FunctionBinder::Get(Config::kGetTestGroup); }

void TembrixSDK::SendAnalyticEvent(std::string_view eventName, ValueMap data, ValueMap options) {
  SendSDKEvent(events::kAnalyticEventOccured,
               AnalyticEvent{std::string(eventName), std::move(data), std::move(options)});
}

void TembrixSDK::SendAppTrackingEvent(std::string_view eventToken, ValueMap data, ValueMap options) {
  SendSDKEvent(events::kAppTrackerCustomEvent,
               AppTrackingEvent{std::string(eventToken), std::move(data), std::move(options)});
}

void TembrixSDK::SendIAPTrackingEvent(std::string_view eventToken, std::string_view transactionId, double revenue,
                                      std::string_view currency, ValueMap data, ValueMap options) {
  // The struct puts the currency before the revenue, unlike the parameters of this method.
  SendSDKEvent(events::kAppTrackerIapEvent,
               IapTrackingEvent{std::string(eventToken), std::string(transactionId), std::string(currency), revenue,
                                std::move(data), std::move(options)});
}

void TembrixSDK::UpdateUserProperty(const std::string& propertyName, const Value& value) {
  FunctionBinder::Run(SDKQuery::Analytics::kUpdateUserProperty, propertyName, value);
}

void TembrixSDK::TrackLevelStart() { SendSDKEvent(events::kLevelBeginTracking); }
void TembrixSDK::TrackLevelEnd() { SendSDKEvent(events::kLevelEndTracking); }
void TembrixSDK::TrackAppBecameAvailableToInteract() { SendSDKEvent(events::kAppReadyToInteract); }
void TembrixSDK::ShowRateUs() { SendSDKEvent(events::kRate); }

std::string TembrixSDK::GetCountry() { return FunctionBinder::Get(SDKQuery::IPLocation::kGetIPLocation); }

void TembrixSDK::GetCountry(std::function<void(const std::string&)> callback) {
  if (!callback) return;
  // The country is read inside the lambda, after the event, because a value captured now could
  // still be NOT-SET.
  DoIfOrWhenOccured(events::kLocationObtained, [callback = std::move(callback)] { callback(GetCountry()); });
}

void TembrixSDK::AfterConsent(BusListener action) {
  // The consent event brings no data, while the action may expect a bool, so the wrapper supplies
  // true. The old function is moved into the wrapper before the wrapper takes its place, so it
  // does not call itself.
  action.call = [call = std::move(action.call)](const Payload&) { call(Payload(true)); };
  action.takesData = false;
  CallOrAdd(events::kConsentAccepted, std::move(action), true);
}

std::vector<std::string> TembrixSDK::CsvToStringArray(std::string_view commaSeparatedValues) {
  std::string_view text = commaSeparatedValues;
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  // With the outer quotes gone, the separator "," is left only between items: "a","b,c" gives a
  // and b,c. A space after the comma would prevent the split.
  return StringUtilities::Split(text, "\",\"");
}

ICoroutineRunner& TembrixSDK::CoroutineRunner() {
  return FunctionBinder::Get(SDKQuery::Coroutines::kGetCoroutineRunner);
}

void TembrixSDK::GetRemoteDocument(bool forceServerFetching, const std::function<void(const ValueMap&)>& callback,
                                   const std::vector<std::string>& path) {
  FunctionBinder::Run(SDKQuery::RemoteDocument::kGetDoc, path, callback, forceServerFetching);
}

void TembrixSDK::Log(std::string_view message) {
  // Inside the class Log names the method, hence the full name of the engine's logger.
  if (kWritesDebugLog) zv::Log::Write(LogType::Log, Line(message));
}

void TembrixSDK::Log(std::string_view label, std::string_view message) {
  if (kWritesDebugLog) zv::Log::Write(LogType::Log, Line(label, message));
}

void TembrixSDK::LogObjectAsJson(std::string_view label, const Value& object) {
  // The test stands here as well as in Log to spare the conversion to JSON when nothing is
  // written.
  if (kWritesDebugLog) Log(fmt::format("{} :\n {}", label, SerializingUtility::ToJson(object)));
}

// Errors are written whatever the debug flag says.
void TembrixSDK::LogError(std::string_view message) { zv::Log::Write(LogType::Error, Line(message)); }

void TembrixSDK::LogError(std::string_view label, std::string_view message) {
  zv::Log::Write(LogType::Error, Line(label, message));
}

}  // namespace zv::sdk
