#pragma once

#include <string>

#include "sdk/core/Value.h"

namespace zv::sdk {

/// How a rewarded ad ended. A caller acts only on its own placement.
struct RewardedResult {
  std::string placement;  ///< The text given to ShowRewardedAd.
  bool rewarded = false;
};

struct AnalyticEvent {
  std::string name;
  ValueMap data;
  ValueMap options;
};

struct UserProperty {
  std::string name;
  Value value;
};

struct AppTrackingEvent {
  std::string token;
  ValueMap data;
  ValueMap options;
};

struct IapTrackingEvent {
  std::string token;
  std::string transactionId;
  std::string currency;
  double revenue = 0;
  ValueMap data;
  ValueMap options;
};

/// The option, a boolean, that adds the level and the pressed control to an analytics event.
inline constexpr std::string_view kWithGameProgressOption = "WithGameProgress";
/// The option, a list of provider names, that sends an analytics event to those providers only.
inline constexpr std::string_view kSelectedPlatformsOption = "SelectedPlatforms";
/// The options of nearly every event that the game sends.
extern const ValueMap kWithGameProgress;

}  // namespace zv::sdk
