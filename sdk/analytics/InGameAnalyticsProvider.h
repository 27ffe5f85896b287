#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/core/Value.h"

namespace zv::sdk {

/// What the game tells the SDK about the player's place in it. A function that is missing or throws has no answer.
struct LevelInformation {
  std::function<int()> levelIndex;
  std::function<std::string()> levelTag;
  std::function<std::optional<ValueMap>()> additionalAnalytics;
};

/// The player's place in the game and the last control pressed, as parameters for analytics and attribution events.
class InGameAnalyticsProvider {
 public:
  /// GlobalData entries that hold the latest answers: an int and a std::string.
  static constexpr std::string_view kLevelIndexKey = "TembrixLT_LevelIndex";
  static constexpr std::string_view kLevelTagKey = "TembrixLT_LevelTag";

  /// For the game to call from a start-up hook of any phase.
  static void Register(LevelInformation information);

  static void Initialize();

  /// -1 when the game has no answer.
  static int GetCurrentLevelIndex();
  /// "-1" when the game has no answer.
  static std::string GetCurrentLevelTag();
  static std::optional<ValueMap> GetAdditionalAnalytics();

  /// "TriggerAction", "LevelIndex", "PrevOppLevelIndex" and "LevelTag" where they are known, and the game's additions.
  static ValueMap GetGameProgressTracingParameters();
  /// Those four without the additions, as attribution events carry them.
  static ValueMap GetAttributionParameters();
};

}  // namespace zv::sdk
