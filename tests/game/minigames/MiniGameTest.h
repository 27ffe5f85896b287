#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/framework/minigame/GameAdapter.h"
#include "sdk/core/TembrixSDK.h"
#include "tests/game/GameTest.h"

namespace zv {

/// A game opened from the menu as a player would open it, and the scores that its runs and rounds ended with.
class MiniGameTest : public GameTest {
 protected:
  /// `prepare` runs before the scene is built, as for BootGame.
  void Open(MiniGameTypes type, bool isVersus = false, std::function<void()> prepare = {}) {
    BootToMenu(std::move(prepare));
    _errorsAtTheMenu = CountLog(LogType::Error, "");
    (isVersus ? autoplay::OpenVersus : autoplay::OpenGame)(*this, type);
    game = Scene::Root().GetInChildren<GameAdapter>();
    game->Finished.Add([this](float score) { scores.push_back(score); });
  }

  /// Taps a key as a player does, once it has appeared, and lets the frame of the tap pass.
  void TapKey(const GameObject& key) {
    ASSERT_TRUE(StepUntil([&key] { return key.Get<Button>()->HasAppeared(); }));
    Tap(ScreenPosition(key));
    Step();
  }

  /// After the end, takes the continue that a rewarded ad buys, sits through the ad and waits `settle` seconds.
  void ContinueAfterAnAd(double settle) {
    ASSERT_TRUE(StepUntil(sdk::TembrixSDK::IsRewardedAdReady));
    Press("ContinueRunButton");
    StepSeconds(3.5);
    Press("CloseAdButton");
    StepSeconds(settle);
  }

  /// The error lines since the menu showed: a missing sound, picture, icon or table shows as one, and so does a fault.
  int NewErrors() const { return CountLog(LogType::Error, "") - _errorsAtTheMenu; }

  Ref<GameAdapter> game;
  std::vector<float> scores;

 private:
  int _errorsAtTheMenu = 0;
};

}  // namespace zv
