#pragma once

#include <algorithm>

#include "engine/core/AppLocal.h"
#include "game/framework/LevelIDs.h"
#include "game/framework/config/GameOptions.h"

namespace zv {

/// The game's configuration: built-in values, overwritten once at start-up from remote configuration by RCClientSetup.
class GameConfig {
 public:
  /// The values behind the getters below, for start-up and tests to set.
  static GameOptions& Options() { return *_options; }

  // The levels in order and, index by index, the codes of the micro games before and after them (MicroGameFromCode).
  static const std::vector<LevelIDs>& LevelOrder();
  static const std::vector<int>& FrontMicroGameOrder();
  static const std::vector<int>& EndMicroGameOrder();
  /// Takes all three orders from a level-order text. An empty text changes nothing; nor does a faulty one, which is
  /// logged.
  static void LevelOrderParser(std::string_view text);
  /// Takes the built-in order, unless there is one already.
  static void LevelOrderParse();
  /// The game to offer after `current`: the next of the level order that is in the catalogue and not locked. From the
  /// menu, the search starts at the saved level counter. With no such game, it logs an error and answers MainMenu.
  static MiniGameTypes GetNextChallenge(MiniGameTypes current);

  /// The one line that tells how a game is played; empty for an unknown letter code.
  static std::string_view GetMiniGameDescription(MiniGameTypes game);
  static std::string_view GetMiniGameDescription(std::string_view letterCode);
  /// A game's own remote settings, or null when it has none.
  static const MiniGameConfig* GetMiniGameConfig(MiniGameTypes game);

  // What the game with that letter code shows while it is played.
  static bool CanGameShowPrimaryMoneyBubble(std::string_view code);
  static bool CanGameShowSecondaryMoneyBubble(std::string_view code);
  static bool CanGameShowCollectableKeys(std::string_view code);
  static bool CanGameShowToolset(std::string_view code);
  static bool CanGameTutorialHand(std::string_view code);

  /// Whether a level waits for a connection before it loads.
  static bool IsNoConnectionPopupActive() { return _options->isNoConnectionPopupActive; }
  static bool UseSound() { return _options->useSound; }
  static bool IsDescriptionsActive() { return _options->isDescriptionsActive; }
  /// Whether a second chance skips the level instead of retrying it.
  static bool UseSkipFailScreen() { return _options->useSkipFailScreen; }
  static bool UseDelayForFail() { return _options->useDelayForFail; }
  static int RateUsShowInEachXCall() { return _options->rateUsShowInEachXCall; }
  static int ShowRateUsAfterLevel() { return _options->showRateUsAfterLevel; }

  // The money in a normal and in a rewarded chest, both ends included.
  static constexpr int NormalChestMinScore() { return 50; }
  static constexpr int NormalChestMaxScore() { return 500; }
  static constexpr int MegaChestMinScore() { return 750; }
  static constexpr int MegaChestMaxScore() { return 1500; }
  /// The points on the progression bar; with 0 it never opens.
  static int ProgressionCycle() { return _options->progressionCycle; }
  /// The item at that place of the character's unlock order, or nothing outside it.
  static std::optional<HeadSlotTypes> GetCustomizableCharacterRewardedItemAtLevel(int index);

  /// Positions in the menu's list of game buttons, joined by "-".
  static const std::string& ButtonOrder() { return _options->buttonOrder; }
  /// The games that start locked, until the save has a list of its own.
  static const std::string& RewardedGames() { return _options->rewardedGames; }
  static bool UseTrophyOnCategories() { return _options->trophyOnCategories; }
  static bool UsingQuickPlayPanel() { return _options->usingQuickPlayPanel; }
  static bool UsingQuickPanelSecondVersion() { return _options->usingQuickPanelSecondVersion; }
  static bool IsVSButtonOn() { return _options->vsButtonOn; }
  static bool IsDailyChallengeOn() { return _options->dailyChallenge; }
  static constexpr int HowManyChallengesInOneDay() { return 3; }
  /// Cuts the daily targets to a tenth.
  static bool IsTestMode() { return _options->isTestMode; }
  /// Whether a rival challenges the player now and then: first after that many game starts, then every so many.
  static bool IncomingChallengePanelToggle() { return _options->incomingChallengePanelToggle; }
  static int IncomingChallengePanelShowRateFirstTime() { return _options->incomingChallengePanelShowRateFirstTime; }
  /// At least 1, so that the rival does not come back at every start.
  static int IncomingChallengePanelShowRateAfterFirstTime() {
    return std::max(1, _options->incomingChallengePanelShowRateAfterFirstTime);
  }

  /// The wait between a run's end and the hub's buttons.
  static int LevelEndElementsShowDelay() { return _options->levelEndElementsShowDelay; }
  /// Whether there are jokers.
  static bool HintButtonOn() { return _options->hintButtonOn; }
  /// The level counter from which the hub shows its menu button.
  static int MainMenuButtonKey() { return _options->mainMenuButtonKey; }
  static bool IsNextChallengeCountdownOn() { return _options->isNextChallengeCountdownOn; }

 private:
  static inline AppLocal<GameOptions> _options;
};

}  // namespace zv
