#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/Value.h"

namespace zv::sdk {

/// An analytics event on its way to the providers. They share its data: what one adds, those after it send too.
struct RoutedEvent {
  std::string name;
  std::shared_ptr<ValueMap> data;
};

/// The providers' names in the option "SelectedPlatforms".
namespace AnalyticPlatforms {
inline constexpr std::string_view FIREBASE = "FIREBASE";
inline constexpr std::string_view GAME_ANALYTICS = "GAME_ANALYTICS";
inline constexpr std::string_view kAll = "All";
}  // namespace AnalyticPlatforms

/// The fan-out: applies the options of each analytics call, numbers it within the session and hands it to the
/// providers. It also saves a user property once a provider has applied it.
class TembrixAnalytics {
 public:
  /// In UserSessionData: how many events the session has had.
  static constexpr std::string_view kSessionEventCountKey = "USER_SESSION_EVENT_COUNT";

  static void InitOnAssemblyLoad();
  static void Init();

  /// The bus event that carries the RoutedEvents that are meant for one provider only.
  static std::string EventForPlatform(std::string_view platform);
  /// Whether a call's options ask for the game-progress parameters.
  static bool WantsGameProgress(const ValueMap& options);
};

}  // namespace zv::sdk
