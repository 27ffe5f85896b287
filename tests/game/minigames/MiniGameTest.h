#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/framework/minigame/GameAdapter.h"
#include "sdk/core/TembrixSDK.h"
#include "tests/game/GameTest.h"

namespace zv {

/// A game opened from the menu as a player would open it, and the scores that its runs and rounds ended with.
class MiniGameTest : public GameTest {
 protected:
  void Open(MiniGameTypes type, bool isVersus = false) {
    BootToMenu();
    (isVersus ? autoplay::OpenVersus : autoplay::OpenGame)(*this, type);
    game = Scene::Root().GetInChildren<GameAdapter>();
    game->Finished.Add([this](float score) { scores.push_back(score); });
  }

  /// After the end, takes the continue that a rewarded ad buys, sits through the ad and waits `settle` seconds.
  void ContinueAfterAnAd(double settle) {
    ASSERT_TRUE(StepUntil(sdk::TembrixSDK::IsRewardedAdReady));
    Press("ContinueRunButton");
    StepSeconds(3.5);
    Press("CloseAdButton");
    StepSeconds(settle);
  }

  Ref<GameAdapter> game;
  std::vector<float> scores;
};

}  // namespace zv
