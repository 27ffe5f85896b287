/*
 * Holds the plain values that GameConfig's getters read and RCClientSetup overwrites at start-up.
 * An initial value stays in force when remote configuration has nothing usable under its key, so
 * each has to work by itself.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/MiniGameTypes.h"
#include "game/framework/data/HeadSlotTypes.h"

namespace zv {

using LetterCodes = std::vector<std::string>;
using MiniGameConfig = std::map<std::string, std::string>;

/// The game's switches and thresholds at their built-in values. Read them through GameConfig, which explains each.
struct GameOptions {
  bool isNoConnectionPopupActive = true;
  bool useSound = true;
  bool isDescriptionsActive = true;
  bool useSkipFailScreen = false;
  bool useDelayForFail = false;
  int rateUsShowInEachXCall = 9999;
  int showRateUsAfterLevel = 9999;

  LetterCodes gamesHavingPrimaryMoneyBubble;
  LetterCodes gamesHavingSecondaryMoneyBubble;
  LetterCodes gamesHavingKeyBubble;
  LetterCodes gamesHavingToolset;
  LetterCodes gamesHavingTutorialHand;
  LetterCodes gamesHavingRewardedItems;
  // Values stay text: Dodge|speed_3 is kept as "3" under Dodge and "speed", and the reader has to
  // convert it.
  std::map<MiniGameTypes, MiniGameConfig> miniGameConfigs;

  int progressionCycle = 0;
  std::vector<HeadSlotTypes> customizableCharacterRewardedItemUnlockOrder;

  // Names each position from 0 to 32 once.
  std::string buttonOrder = "14-26-0-16-10-28-18-25-11-30-17-8-1-5-9-13-27-2-15-4-21-31-19-3-20-24-22-23-6-29-12-7-32";
  // Adopting a level order may replace this too, and then hands the same text to the saved data.
  std::string rewardedGames;
  bool trophyOnCategories = true;
  bool usingQuickPlayPanel = true;
  bool usingQuickPanelSecondVersion = true;
  bool vsButtonOn = true;
  bool dailyChallenge = true;
  bool isTestMode = false;
  bool incomingChallengePanelToggle = true;
  int incomingChallengePanelShowRateFirstTime = 15;
  // May hold less than 1 here; the getter raises it to 1.
  int incomingChallengePanelShowRateAfterFirstTime = 25;

  int levelEndElementsShowDelay = 0;
  bool hintButtonOn = true;
  int mainMenuButtonKey = 0;
  bool isNextChallengeCountdownOn = false;
  bool isLeaderBoardOn = true;
  bool shareButtonOn = true;
  int shareButtonSet = 1;
  std::string shareText = "My best circle is {1} perfect, can you beat that? {0}";
};

}  // namespace zv
