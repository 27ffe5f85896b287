#pragma once

#include "game/modes/menu/MainMenu_GameLoaderManager.h"
#include "game/modes/menu/home/HomeScreen.h"

namespace zv::menu {

class MenuSheet;

/// Answers the keys of the home screen. The screens behind them are built when they open and go when they close, which
/// keeps the return to the menu quick.
class MainMenu_Controller final : public Component {
 public:
  explicit MainMenu_Controller(MiniGameManager& menu);

  void Initialize();

  HomeScreen& Home() const { return _home; }
  void LoadGame(MiniGameTypes type) { _gameLoader.LoadGame(type); }
  void LoadDailyChallenge(MiniGameTypes gameType, int challengeIndex) {
    _gameLoader.LoadDailyChallenge(gameType, challengeIndex);
  }

  /// Whether a key of the home screen may act now: no sheet is open or on its way, and no game either.
  bool IsIdle() const;
  /// Slides an empty sheet over the home screen.
  MenuSheet& OpenSheet(std::string name);

 private:
  void OpenCategorizedGamesScreen(ChallengeGameCategory category);
  void OpenTrophySummary();
  void DailyChallengeClicked();
  void TournamentModeClicked();
  void PlayButtonPressed();
  void StartQuickPlay(const GameEntry& chosen);
  void GameButtonPressed(MiniGameTypes type);

  MiniGameManager& _menu;
  MenuOrder _order;
  HomeScreen& _home;
  MainMenu_GameLoaderManager& _gameLoader;
  Ref<MenuSheet> _sheet;
  /// A category's list waits for its icons.
  bool _isPreparingList = false;
};

}  // namespace zv::menu
