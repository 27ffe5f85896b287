#pragma once

#include <gmock/gmock.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/minigame/GameStage.h"
#include "game/framework/minigame/GameSwap.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/modes/hub/EndChallenge_UIController.h"
#include "tests/game/GameTest.h"

namespace zv {

/// The hub on an empty scene, whose scores the test reports in the game's place.
class HubTest : public GameTest {
 protected:
  static constexpr auto kHigherIsBetter = MiniGameTypes::DrawCircle;
  static constexpr auto kLowerIsBetter = MiniGameTypes::TapOnTime;

  void SetUp() override { BootToMenu(); }

  /// Puts the empty scene in the place of that type's game, and starts it.
  void Play(JokerRules jokers = {}, MiniGameTypes type = kHigherIsBetter, GameSwap how = {}) {
    RegisterGame({.type = type, .icon = "icons/circle", .build = [](GameStage&) {}, .jokers = jokers});
    how.address = Catalogue::AddressOf(type);
    AwaitSwap([&] { SwapGame(Running(), how); });
    Running().EndChallengeUI->JokerUsed.Add([this](bool isEnd) { heard.push_back(isEnd ? "continue" : "help"); });
    Running().EndChallengeUI->EndJokerTapToStartPressed.Add([this] { heard.push_back("go"); });
  }

  /// Does something that replaces the running game, and waits for the new one to settle.
  void AwaitSwap(const std::function<void()>& action) {
    const Ref<MiniGameManager> old = Running();
    action();
    ASSERT_TRUE(StepUntil([&] { return !old; }));
    StepSeconds(0.5);
  }

  void Finish(float score) {
    Running().LevelEndSequence(score, false);
    StepSeconds(0.5);
  }

  /// Presses a button that shows a rewarded ad, and closes that after `seconds`.
  void WatchAdFrom(std::string_view button, double seconds = 3.5) {
    ASSERT_TRUE(StepUntil(sdk::TembrixSDK::IsRewardedAdReady));
    Press(button);
    StepSeconds(seconds);
    Press("CloseAdButton");
    StepSeconds(0.6);
  }

  /// Taps all the buttons at once, with a finger each, several times over.
  void Mash(const std::vector<std::string>& buttons) {
    std::vector<Vec2> places;
    for (const std::string& button : buttons) places.push_back(ScreenPosition(Get(button)));
    for (int round = 0; round < 5; ++round) {
      for (size_t finger = 0; finger < places.size(); ++finger) Down(places[finger], static_cast<int>(finger));
      Step();
      for (size_t finger = 0; finger < places.size(); ++finger) Up(static_cast<int>(finger));
      Step();
    }
  }

  static MiniGameManager& Running() {
    return *MiniGameSystemManager::Instance->Object().GetInChildren<MiniGameManager>();
  }
  static GameDataClass& Saved() { return GameDataManager::GameData(); }
  static int Jokers() { return Saved().GetAvailableJokerCount(); }

  /// What the hub has told the game that Play started.
  std::vector<std::string> heard;
};

}  // namespace zv
