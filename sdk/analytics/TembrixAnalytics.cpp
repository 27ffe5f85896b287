/*
 * Receives each analytic event from the SDK bus, completes its data and sends it on to the
 * providers. OnEventOccured adds the game-progress parameters if asked, reads the chosen
 * platforms, numbers the event and then sends either one broadcast or one bus event per platform.
 * The numbering relies on a session count in UserData and an event count in UserSessionData.
 */
#include "sdk/analytics/TembrixAnalytics.h"

#include <stdexcept>

#include "sdk/analytics/InGameAnalyticsProvider.h"
#include "sdk/analytics/telemetry/TembrixSessionTracking.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/data/UserSessionData.h"
#include "sdk/core/utilities/DictionaryUtilities.h"

namespace zv::sdk {
namespace {

std::vector<std::string> SelectedPlatforms(const ValueMap& options) {
  // Without the option the event goes to all providers. An empty list is different: the event goes
  // to none, yet still uses up a sequence number.
  const Value* selection = options.Find(kSelectedPlatformsOption);
  if (!selection) return {std::string(AnalyticPlatforms::kAll)};
  if (!selection->Is<ValueList>()) throw std::invalid_argument("SelectedPlatforms must be a list of names");

  std::vector<std::string> platforms;
  for (const Value& platform : selection->As<ValueList>()) platforms.push_back(platform.As<std::string>());
  return platforms;
}

void Number(ValueMap& data) {
  // The check runs after the game-progress parameters are merged, so an addition from the game
  // under either name throws too, before the counter moves.
  if (data.Contains("session_num") || data.Contains("sequence_id")) {
    throw std::invalid_argument("An analytics event must not bring its own session_num or sequence_id");
  }
  const int sequence = UserSessionData::GetUserSessionValue(TembrixAnalytics::kSessionEventCountKey, 0);
  data["session_num"] = UserData::Load(TembrixSessionTracking::kSessionCountKey, 0);
  data["sequence_id"] = sequence;
  // Stores the next number: the first event of a session gets 0 and leaves 1 behind.
  UserSessionData::SetUserSessionValue(TembrixAnalytics::kSessionEventCountKey, sequence + 1);
}

void OnEventOccured(const AnalyticEvent& call) {
  // Copies the call's data into a new map, which leaves the caller's own unchanged whatever is
  // added here or by a provider.
  const RoutedEvent event{call.name, std::make_shared<ValueMap>(call.data)};
  if (TembrixAnalytics::WantsGameProgress(call.options)) {
    // SKIP lets the values that the call itself brought win over the game-progress ones.
    DictionaryUtilities::AddRange(*event.data, InGameAnalyticsProvider::GetGameProgressTracingParameters(),
                                  DictionaryUtilities::ConflictMode::SKIP);
  }
  // Read ahead of Number, so a malformed selection throws without using up a sequence number.
  const std::vector<std::string> platforms = SelectedPlatforms(call.options);
  Number(*event.data);

  // The broadcast needs "All" to be the only name in the list.
  if (platforms.size() == 1 && platforms.front() == AnalyticPlatforms::kAll) {
    return TembrixSDK::SendSDKEvent(events::kAnalyticEventForAllPlatforms, event);
  }
  for (const std::string& platform : platforms) {
    TembrixSDK::SendSDKEvent(TembrixAnalytics::EventForPlatform(platform), event);
  }
}

void UserPropertyUpdateCallback(const UserProperty& property) { UserData::Save(property.name, property.value); }

}  // namespace

void TembrixAnalytics::InitOnAssemblyLoad() {
  TembrixSDK::AddListener(events::kFBaseAnalyticsInitialized,
                          [] { TembrixSDK::SendSDKEvent(events::kAnalyticsInitialized); });
}

void TembrixAnalytics::Init() {
  TembrixSDK::AddListener(events::kUserPropertyUpdated, &UserPropertyUpdateCallback);
  TembrixSDK::AddListener(events::kAnalyticEventOccured, &OnEventOccured);
}

std::string TembrixAnalytics::EventForPlatform(std::string_view platform) {
  return std::string(events::kAnalyticEventForPlatformPrefix).append(platform);
}

bool TembrixAnalytics::WantsGameProgress(const ValueMap& options) {
  const Value* option = options.Find(kWithGameProgressOption);
  return option && option->As<bool>();
}

}  // namespace zv::sdk
