/*
 * Binds the getters of the remote configuration, first to placeholders that return the default,
 * later to readers of activeConfig. InitializeRemoteConfig starts a fetch; its answer starts the
 * activation, and so does the timer if it runs out first. Whether the timer is still in the shared
 * state tells the completion which of the two it was. BindRemoteConfigEarly has to come before the
 * initialization, or it would put the placeholders back over the readers.
 */
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "sdk/analytics/providers/TembrixFirebase.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"
#include "sdk/core/runtime/Timer.h"
#include "services/Services.h"
#include "services/remote_config/RemoteConfigService.h"

namespace zv::sdk {
namespace {

using services::Activation;
using Queries = SDKQuery::RemoteConfig;

constexpr float kFetchTimeout = 12;

struct State {
  /// There for as long as the fetch has not answered, even after it has run out.
  std::optional<Timer> fetchTimeOutTimer;
  services::RemoteValues activeConfig;
};
AppLocal<State> state;

services::RemoteConfigService& Service() { return services::Services::Get<services::RemoteConfigService>(); }

template <class Narrow, class Wide>
std::optional<Narrow> IfItFits(std::optional<Wide> number) {
  using Limits = std::numeric_limits<Narrow>;
  // A number outside the narrow range gives nullopt, as 3000000000 does for a 32-bit int, where
  // the cast alone would yield a different number.
  if (!number || *number < Limits::lowest() || *number > Limits::max()) return std::nullopt;
  return static_cast<Narrow>(*number);
}

template <class T>
std::optional<T> Convert(const services::RemoteValue& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.text;
  } else if constexpr (std::is_same_v<T, bool>) {
    // bool is an integral type too, so it has to be handled before that branch.
    return value.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    return IfItFits<T>(value.AsLong());
  } else {
    return IfItFits<T>(value.AsDouble());
  }
}

template <class T>
void BindPlaceholder(Queries::Getter<T> getter) {
  FunctionBinder::Bind(getter, [getter](const std::string& key, T defaultValue) {
    Log::Error("Called Before RC Callback : {}:{}", getter.name, key);
    return defaultValue;
  });
}

template <class T>
void BindReader(Queries::Getter<T> getter) {
  // The configuration is looked up at each call, so a reader can be bound before activeConfig is
  // filled. A missing key gives the default without a log line.
  FunctionBinder::Bind(getter, [getter](const std::string& key, T defaultValue) {
    const auto entry = state->activeConfig.find(key);
    if (entry == state->activeConfig.end()) return defaultValue;
    const std::optional<T> value = Convert<T>(entry->second);
    if (!value) Log::Warning("Remote value {} is of the wrong type for {}; using the default", key, getter.name);
    return value.value_or(defaultValue);
  });
}

template <class Action>
void ForEachGetter(Action action) {
  action(Queries::kGetString);
  action(Queries::kGetInt);
  action(Queries::kGetLong);
  action(Queries::kGetFloat);
  action(Queries::kGetDouble);
  action(Queries::kGetBool);
}

void BindRemoteConfigFunctionsToSDK() {
  ForEachGetter([](auto getter) { BindReader(getter); });
}

void RemoteConfigFetchingAndActivationComplete(Activation activation) {
  // OnFetchComplete removes the timer before it activates, so a timer that is still here means
  // that the fetch has not answered in time. The active values are then used even if the
  // activation faulted, and the event carries false.
  const bool hasTimedOut = state->fetchTimeOutTimer.has_value();
  if (hasTimedOut || activation != Activation::Faulted) {
    BindRemoteConfigFunctionsToSDK();
    state->activeConfig = Service().ActiveValues();
  }
  TembrixSDK::SendSDKEvent(events::kFBaseRemoteConfigInitialized, !hasTimedOut && activation == Activation::NewValues);
}

void Activate() { Service().Activate(&RemoteConfigFetchingAndActivationComplete); }

void OnFetchComplete() {
  // An answer after the time-out still activates, so the completion event can go out a second
  // time.
  state->fetchTimeOutTimer.reset();
  Activate();
}

}  // namespace

void TembrixFirebase::BindRemoteConfigEarly() {
  ForEachGetter([](auto getter) { BindPlaceholder(getter); });
  // Asked for with every analytics event, and no fault: hence a line for debugging, not an error.
  FunctionBinder::Bind(Queries::kGetTestGroup, [] {
    TembrixSDK::Log("NOT AVAILABLE IN FIREBASE : RC_GetTestGroup");
    return "NOT_AVAILABLE_IN_FIREBASE";
  });
}

void TembrixFirebase::BindFireStoreEarly() {
  // There is no document store, so no request is ever answered.
  FunctionBinder::Bind(SDKQuery::RemoteDocument::kGetDoc, [](const auto&, const auto&, bool) {});
}

void TembrixFirebase::InitializeRemoteConfig() {
  TembrixSDK::SendSDKEvent(events::kFBaseRemoteConfigInitializationStarted);
  // The timer exists before the fetch starts, so that even an immediate answer finds and removes
  // it; created afterwards, it would look like a time-out.
  state->fetchTimeOutTimer.emplace();
  Service().Fetch(&OnFetchComplete);
  TembrixSDK::DoIfOrWhenOccured(events::kOnAwake, [] {
    // If the fetch has answered before this event, there is no timer left to start.
    if (auto& timer = state->fetchTimeOutTimer) timer->SetDuration(kFetchTimeout).SetOnComplete(&Activate).Start();
  });
}

void TembrixFirebase::GiveUpRemoteConfig() {
  TembrixSDK::SendSDKEvent(events::kFBaseRemoteConfigInitializationStarted);
  // With activeConfig still empty the readers return the defaults, without the error lines of the
  // placeholders.
  BindRemoteConfigFunctionsToSDK();
  TembrixSDK::SendSDKEvent(events::kFBaseRemoteConfigInitialized, false);
}

}  // namespace zv::sdk
