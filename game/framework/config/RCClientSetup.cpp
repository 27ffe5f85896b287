/*
 * Moves remote configuration into the options through small readers, each given a key and the
 * field it may overwrite. OnInit settles the moment: at once when fetching has already completed,
 * otherwise from a listener. ApplySettingsOnApplicationStart then takes the compound texts, which
 * are per-game settings, level order and unlock order, along with the plain switches and numbers.
 * A faulty compound text is logged and does not stop the keys after it from being read.
 */
#include "game/framework/config/RCClientSetup.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "game/framework/config/GameConfig.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv {
namespace {

using sdk::TembrixSDK;
using sdk::StringUtilities::Split;

// Each of these leaves the option alone when remote configuration has nothing usable under the key.

void Read(const char* key, bool& option) { option = TembrixSDK::RC_GetBool(key, option); }

// Takes a negative number as it comes, unlike ReadCount.
void Read(const char* key, int& option) { option = TembrixSDK::RC_GetInt(key, option); }

// Accepts 0 and above. Since -1 is also the fallback for an absent key, an absent and a negative
// number both leave the option alone.
void ReadCount(const char* key, int& option) {
  if (const int count = TembrixSDK::RC_GetInt(key, -1); count >= 0) option = count;
}

// Empty text counts as absent, so remote configuration can replace a built-in text but not clear
// it.
void Read(const char* key, std::string& option) {
  if (std::string text = TembrixSDK::RC_GetString(key); !text.empty()) option = std::move(text);
}

void Read(const char* key, std::vector<std::string>& option) {
  if (const std::string text = TembrixSDK::RC_GetString(key); !text.empty())
    option = TembrixSDK::CsvToStringArray(text);
}

/// An entry reads Dodge|speed_3:lives_2. The pairs before a faulty one are kept.
bool ApplyMiniGameConfig(std::string_view entry) {
  // The example splits into Dodge and speed_3:lives_2, then into the pairs speed, 3 and lives, 2.
  // Pieces after the second are ignored.
  const auto halves = Split(entry, "|");
  const auto game = ParseEnum<MiniGameTypes>(halves[0]);
  if (!game || halves.size() < 2) return false;
  for (const auto& pair : Split(halves[1], ":")) {
    const auto pieces = Split(pair, "_");
    if (pieces.size() < 2) return false;
    // The first pair creates the game's map, so a game without one has no config at all. A
    // repeated name overwrites the earlier value.
    GameConfig::Options().miniGameConfigs[*game][pieces[0]] = pieces[1];
  }
  return true;
}

void ReadMiniGameConfigs() {
  std::vector<std::string> entries;
  Read("MGConfigs", entries);
  for (const std::string& entry : entries) {
    // A faulty entry is logged by itself; the entries after it still apply.
    if (!ApplyMiniGameConfig(entry)) Log::Error("Remote Config Parse Error in \"{}\"", entry);
  }
}

/// Head items by number joined by "-", such as 1-2-3. A faulty entry drops the whole order.
void ReadUnlockOrder(std::vector<HeadSlotTypes>& order) {
  const std::string text = TembrixSDK::RC_GetString("CustomizableCharacterUnlockOrder");
  if (text.empty()) return;
  std::vector<HeadSlotTypes> items;
  for (const auto& piece : Split(text, "-")) {
    int number = -1;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    const auto item = EnumFromInt<HeadSlotTypes>(number);
    // from_chars stops at the first character that is no digit, so 2x would pass as 2 without the
    // test of the end. An empty piece, as in 1--3, fails with an error.
    if (error != std::errc() || end != piece.data() + piece.size() || !item) {
      return Log::Error("Remote Config Parse Error in \"{}\"", text);
    }
    items.push_back(*item);
  }
  // Replaced only after the last piece has been decoded, so a fault halfway leaves the former
  // order whole.
  order = std::move(items);
}

}  // namespace

void RCClientSetup::OnInit() {
  if (TembrixSDK::IsEventEmitted(sdk::events::kFetchingCompleted)) return ApplySettingsOnApplicationStart();

  // Static, so that the lambda needs no capture and the flag outlives this call.
  static AppLocal<bool> isApplied;
  const auto applyOnce = [] {
    // exchange sets the flag and returns its former value: the first call sees false and applies,
    // later ones see true and do nothing.
    if (!std::exchange(*isApplied, true)) ApplySettingsOnApplicationStart();
  };
  TembrixSDK::AddListener(sdk::events::kFetchingCompleted, applyOnce, {.order = 0});
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
  GameOptions& options = GameConfig::Options();
  ReadMiniGameConfigs();
  GameConfig::LevelOrderParser(TembrixSDK::RC_GetString("LevelOrder"));

  Read("PrimaryMoneyBubbleGames", options.gamesHavingPrimaryMoneyBubble);
  Read("SecondaryMoneyBubbleGames", options.gamesHavingSecondaryMoneyBubble);
  Read("KeyUsingGames", options.gamesHavingKeyBubble);
  Read("TutorialHandGames", options.gamesHavingTutorialHand);
  Read("GamesHavingToolset", options.gamesHavingToolset);
  Read("RewardedItemGames", options.gamesHavingRewardedItems);
  ReadUnlockOrder(options.customizableCharacterRewardedItemUnlockOrder);
  Read("ProgressionCycle", options.progressionCycle);

  ReadCount("RateUsShowInEachXCall", options.rateUsShowInEachXCall);
  ReadCount("ShowRateUsAfterLevel", options.showRateUsAfterLevel);
  Read("GameDescriptions", options.isDescriptionsActive);
  Read("ShowFailScreen", options.useSkipFailScreen);
  Read("UseDelayForFailScreen", options.useDelayForFail);
  Read("UseGameSound", options.useSound);

  Read("MenuOrder", options.buttonOrder);
  // The level order above may have set this option already, from the key RewardedGames. Being read
  // later, a text found here wins in the option.
  Read("REWARDED_GAMES", options.rewardedGames);
  Read("ActivateTrophyOnCategory", options.trophyOnCategories);
  Read("UseQuickPlayPanel", options.usingQuickPlayPanel);
  Read("UseNewQuickPanel", options.usingQuickPanelSecondVersion);
  Read("EnableVSMode", options.vsButtonOn);
  Read("IsDailyChallengeActive", options.dailyChallenge);
  Read("EnableIncomingChallengePanel", options.incomingChallengePanelToggle);
  Read("IncomingChallengeFirstTimeCount", options.incomingChallengePanelShowRateFirstTime);
  Read("IncomingChallengeAfterFirstTimeCount", options.incomingChallengePanelShowRateAfterFirstTime);

  ReadCount("LevelEndButtonsDelayTime", options.levelEndElementsShowDelay);
  Read("HintButtonToggle", options.hintButtonOn);
  Read("MainMenuButtonKey", options.mainMenuButtonKey);
  Read("IsNextChallengeCountdownOn", options.isNextChallengeCountdownOn);
  Read("IsLeaderboardOn", options.isLeaderBoardOn);
  Read("ShareButtonOnOff", options.shareButtonOn);
  Read("ShareButtonSetId", options.shareButtonSet);
  Read("ShareTextContent", options.shareText);
}

}  // namespace zv
