/*
 * Hands the SDK's analytics a set of callbacks instead of values, so that registering reads
 * neither the session count nor the level, and it can be done before any session exists.
 */
#include "game/framework/reporting/InGameAnalyticsProvider.h"

#include "engine/core/Log.h"
#include "sdk/analytics/InGameAnalyticsProvider.h"

namespace zv {
namespace {

std::optional<sdk::ValueMap> GetAdditionalAnalytics() {
  Log::Warning("GetAdditionalAnalytics is NOT IMPLEMENTED!");
  return std::nullopt;
}

}  // namespace

void InGameAnalyticsProvider::Register(std::function<int()> sessionCount,
                                       std::function<std::optional<LevelIDs>()> currentLevel) {
  // Looks the level up anew at every call and gives an empty tag while there is none.
  const auto levelTag = [currentLevel = std::move(currentLevel)] {
    const std::optional<LevelIDs> level = currentLevel();
    return std::string(level ? ToString(*level) : "");
  };
  sdk::InGameAnalyticsProvider::Register({std::move(sessionCount), levelTag, GetAdditionalAnalytics});
}

}  // namespace zv
