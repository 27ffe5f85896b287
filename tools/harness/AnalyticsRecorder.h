#pragma once

#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

/// Notes the analytics events that the SDK routes, as they are before any provider adds to them.
///
///     Boot(analytics.Watch(MakeGameSetup()));
///     EXPECT_EQ(analytics.Take("GD_BestScores").size(), 1);
class AnalyticsRecorder {
 public:
  struct Recorded {
    std::string name;
    sdk::ValueMap data;
  };

  /// The setup with a hook added. The recorder must outlive the applications booted from it.
  ApplicationSetup Watch(ApplicationSetup setup) {
    setup.hooks.push_back({StartPhase::AfterCodeLoaded, [this] { Listen(); }});
    return setup;
  }

  /// The events since the last call, oldest first.
  std::vector<Recorded> Take() { return std::exchange(_events, {}); }

  /// The data of each event of this name that has not been taken yet. Other events stay.
  std::vector<sdk::ValueMap> Take(std::string_view name) {
    std::vector<sdk::ValueMap> found;
    for (Recorded& event : Take()) {
      if (event.name == name) {
        found.push_back(std::move(event.data));
      } else {
        _events.push_back(std::move(event));
      }
    }
    return found;
  }

 private:
  void Listen() {
    using namespace sdk;
    const auto record = [this](const RoutedEvent& event) {
      // An event for several named providers passes once for each.
      if (std::exchange(_latest, event.data) != event.data) _events.push_back({event.name, *event.data});
    };
    TembrixSDK::AddListener(events::kAnalyticEventForAllPlatforms, record, {.order = 0});
    for (const auto platform : {AnalyticPlatforms::FIREBASE, AnalyticPlatforms::GAME_ANALYTICS}) {
      TembrixSDK::AddListener(TembrixAnalytics::EventForPlatform(platform), record, {.order = 0});
    }
  }

  std::vector<Recorded> _events;
  std::shared_ptr<sdk::ValueMap> _latest;
};

}  // namespace zv
