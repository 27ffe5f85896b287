#pragma once

#include "app/Boot.h"
#include "engine/scene/GameObject.h"
#include "tests/support/AppTest.h"
#include "tools/autoplay/Journey.h"
#include "tools/harness/AnalyticsRecorder.h"

namespace zv {

/// A test of the whole game. Set `options` first; Restart and autoplay::ReachMenu start it again on the same save.
class GameTest : public AppTest {
 protected:
  /// `prepare` runs last before the scene is built: the place to register a template, script a service or write a save.
  void BootGame(std::function<void()> prepare = {}) {
    ApplicationSetup setup = MakeGameSetup();
    if (prepare) setup.hooks.push_back({StartPhase::BeforeSceneLoad, std::move(prepare)});
    Boot(analytics.Watch(std::move(setup)));
  }

  void BootToMenu(std::function<void()> prepare = {}) {
    BootGame(std::move(prepare));
    autoplay::ReachMenu(*this);
  }

  /// The running game's description is on screen; the banner may promote the same game in the same words.
  bool ShowsTheDescription() const {
    const GameObject* description = Find("Description");
    return description && description->WorldOpacity() > 0;
  }

  AnalyticsRecorder analytics;
};

}  // namespace zv
