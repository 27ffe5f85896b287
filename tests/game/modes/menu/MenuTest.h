#pragma once

#include "app/Games.h"
#include "engine/scene/Scene.h"
#include "game/drawing/circle/DrawCircle.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/minigame/GameStage.h"
#include "game/modes/menu/MainMenuManager.h"
#include "game/modes/menu/MainMenu_Controller.h"
#include "tests/game/GameTest.h"

namespace zv::menu {

/// The whole game with a catalogue of its own, which stays the same as real games come: the circle and a square under
/// Draw, nothing under Brain, one game under Accuracy, and a long list under Reflex. The star is missing.
class MenuTest : public GameTest {
 protected:
  using enum MiniGameTypes;
  static constexpr std::array kReflexGames = {TapTap,        ImpossibleRun, GreenLight,  SpikeBounce,
                                              PopTileReflex, FingerRodeo,   Dodge,       AirCatch,
                                              CatchTheFly,   SpinBouncer,   RocketTwist, AimJump};

  void BootMenu(std::string remoteValues = "{}") {
    options.remoteValuesJson = std::move(remoteValues);
    ApplicationSetup setup = MakeGameSetup();
    for (auto& hook : setup.hooks) {
      const auto* function = hook.run.target<void (*)()>();
      if (function && *function == RegisterGames) hook.run = RegisterTestGames;
    }
    Boot(analytics.Watch(std::move(setup)));
    autoplay::ReachMenu(*this);
    StepSeconds(1.5);
  }

  static GameDataClass& Data() { return GameDataManager::GameData(); }
  static MainMenu_Controller& Menu() { return MainMenuManager::Instance->Controller(); }

  /// The one game, or the menu, that is running.
  static MiniGameTypes Running() {
    const auto games = Scene::Root().GetAllInChildren<MiniGameManager>();
    EXPECT_EQ(games.size(), 1);
    return games.at(0)->GameType();
  }

  /// Presses a key and lets the screen settle.
  void Go(std::string_view key) {
    Press(key);
    StepSeconds(0.6);
  }

  /// Two fingers come down and lift in the same frames.
  void PressBoth(std::string_view first, std::string_view second) {
    Down(ScreenPosition(Get(first)), 0);
    Down(ScreenPosition(Get(second)), 1);
    Step();
    Up(0);
    Up(1);
    Step();
  }

  /// Closes the rewarded ad that is about to show, in time to earn the reward or too early.
  void WatchAd(bool toTheEnd) {
    ASSERT_TRUE(StepUntil([&] { return Find("CloseAdButton") != nullptr; }));
    if (toTheEnd) StepSeconds(3.5);
    Press("CloseAdButton");
    StepSeconds(2.5);
  }

 private:
  static void AddEmptyGame(MiniGameTypes type, ChallengeGameCategory category) {
    RegisterGame({type, std::string(ToString(type)), category, "icons/circle", [](GameStage&) {}});
  }

  static void RegisterTestGames() {
    Catalogue::AddTemplate(MainMenu, MainMenuTemplate());
    RegisterGame(draw_circle::Entry());
    AddEmptyGame(DrawSquare, ChallengeGameCategory::Draw);
    AddEmptyGame(ColorMaster, ChallengeGameCategory::Accuracy);
    for (const MiniGameTypes type : kReflexGames) AddEmptyGame(type, ChallengeGameCategory::Reflex);
  }
};

}  // namespace zv::menu
