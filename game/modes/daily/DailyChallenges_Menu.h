#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/modes/daily/DayPackage.h"

namespace zv {
class Text;
}

namespace zv::menu {
class MainMenu_Controller;
class MenuSheet;
}  // namespace zv::menu

namespace zv::daily {

class DailyChallenge_ChallengeStage;
class DailyChallenges_CollectButton;

/// The daily screen: today's stages with their targets, the time until the next day, and the prize once all are
/// passed. It lives on a sheet of the menu, which it fills as it opens.
class DailyChallenges_Menu final : public Component {
 public:
  /// Whether there is a package to play, so that the menu offers the screen at all.
  static bool HasPackages();

  DailyChallenges_Menu(menu::MainMenu_Controller& mainMenu, menu::MenuSheet& sheet);

  /// Starts a new day if one is due, and shows today's package.
  void Open();
  /// Closes the sheet, as its back key does.
  void Close();

 private:
  void SetContent();
  void SetTime();
  void LoadChallenge(int challengeIndex);
  void CollectClicked();

  menu::MainMenu_Controller& _mainMenu;
  menu::MenuSheet& _sheet;
  std::vector<DayPackage> _dayTasks;
  DayPackage _todaysPackage;
  Text& _timerCount;
  GameObject& _stageList;
  std::vector<DailyChallenge_ChallengeStage*> _stages;
  GameObject& _prizeInfo;
  Text& _prizeInfoText;
  DailyChallenges_CollectButton& _collectButton;
  Animator& _hintWinPopup;  ///< "Enter".
};

}  // namespace zv::daily
