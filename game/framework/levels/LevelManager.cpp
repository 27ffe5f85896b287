/*
 * Sets up the order of levels, fills the session of the level being loaded and passes game events
 * on to the rest of the program. Initialize comes first: it builds the order that the loading
 * methods index, then subscribes to the games. All levels share one session object, which
 * BuildSession overwrites on each load and the money relays add to in between. A restart announces
 * itself, drops the old handlers and loads again from the index in that session.
 */
#include "game/framework/levels/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/framework/bridge/MGSBridge.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/levels/NoTouchInterstitialManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/prompts/TutorialManager.h"
#include "game/screens/panel/GamePanelUI.h"

namespace zv {
namespace {

using MoneyEvent = Event<int, const FeedbackTypes&>;

std::string PlayedKey(std::string_view letterCode) { return "MiniGamePlayed_" + std::string(letterCode); }

}  // namespace

// Identifiers in the configured order without a matching level are skipped silently, and repeated
// ones are kept. Call it once, since a second call would append the order again.
bool LevelManager::Initialize(LevelDataList levelList, MiniGamesPrefabList miniGamesPrefabList) {
  _levels = std::move(levelList);
  _miniGamePrefabs = std::move(miniGamesPrefabList);
  for (const LevelIDs id : GameConfig::LevelOrder()) {
    const auto level = std::find_if(_levels.begin(), _levels.end(), [id](const auto& it) { return it.LevelID == id; });
    if (level != _levels.end()) _orderedLevels.push_back(*level);
  }
  // LevelAt divides by the size of the order, so no level may be loaded while it is empty.
  if (_orderedLevels.empty()) {
    Log::Error("No Levels Found!");
    return false;
  }
  ListenToGames();
  if (NoTouchInterstitialManager::Instance) NoTouchInterstitialManager::Instance->Initialize();
  // With a bridge, the world chooses the first game, so no level is loaded here and the session
  // stays blank.
  if (MGSBridge::Instance) {
    MGSBridge::Instance->EnableWorld();
  } else {
    LoadLevel(kMainMenuIndex, false);
  }
  return true;
}

void LevelManager::ListenToGames() {
  LevelSessionCompleted->Add(this, &LevelManager::OnLevelSessionCompleted);
  GamePanelUI::RestartLevelClicked->Add(this, &LevelManager::RestartLevel);
  MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption->Add(this, &LevelManager::RestartLevel);
  // These games restart themselves, so the restart is only announced and nothing is reloaded.
  MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption->Add(this, [] { LevelRestarted->Raise(); });

  // The total changes before the event is passed on: with 100 in the session and an amount of 20,
  // listeners already read 120. The reference to the total stays valid because BuildSession
  // assigns into the same session object.
  const auto relayMoney = [this](MoneyEvent& from, int& total, MoneyEvent& to) {
    from.Add(this, [&total, &to](int amount, const FeedbackTypes& feedback) {
      total += amount;
      to.Raise(amount, feedback);
    });
  };
  relayMoney(*MiniGameSystemManager::MiniGameScored, _session->Score, *Scored);
  relayMoney(*MiniGameSystemManager::MiniGameSecondaryScored, _session->SecondaryScore, *SecondaryScored);
  relayMoney(*GameDataManager::RealScoreUpdated, _session->Score, *NonMiniGameRelatedScoreUpdated);
  relayMoney(*GameDataManager::RealSecondaryScoreUpdated, _session->SecondaryScore,
             *NonMiniGameRelatedSecondaryScoreUpdated);
}

// Replaces every field, so money starts again from the saved amounts. ModdedLevelIndex wraps by
// the full list, not by the order: with 12 levels in it, index 14 gives 2.
void LevelManager::BuildSession(const LevelData& level, MiniGameTemplate game, int levelIndex) {
  const std::string_view code = LetterCode(level.LevelID);
  *_session = {
      .MiniGameManagerPrefab = std::move(game),
      .CurrentLevelID = level.LevelID,
      .MiniGameType = level.MiniGameType,
      .GameType = std::string(code),
      .GameDescription = std::string(GameConfig::GetMiniGameDescription(code)),
      .CurrentLevelIndex = levelIndex,
      .ModdedLevelIndex = levelIndex % static_cast<int>(_levels.size()),
      .MiniGameLevelIndex = level.MiniGameLevel,
      .Score = GameDataManager::Score(),
      .SecondaryScore = GameDataManager::SecondaryScore(),
      .IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(code),
      .IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(code),
      .IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(code),
      .HasPlayedThisMiniGameBefore = Preferences::GetInt(PlayedKey(code)) > 0,
  };
}

// The index comes from the session, which keeps its values until the new level's BuildSession.
void LevelManager::RestartLevel() {
  LevelRestarted->Raise();
  UnloadLevel();
  LoadLevel(Session().CurrentLevelIndex, true);
}

// Removes only the two handlers; the session and the game itself are left as they are.
void LevelManager::UnloadLevel() {
  MiniGameSystemManager::MiniGameStarted->Remove(this, &LevelManager::OnMiniGameStartedCallback);
  MiniGameSystemManager::MiniGameFinished->Remove(this, &LevelManager::OnMiniGameFinishedCallback);
}

void LevelManager::OnLevelSessionCompleted() {
  TutorialManager::HideHand();
  // The flag in the session stays false until the next BuildSession, so a first play counts as the
  // first to its end.
  if (!Session().HasPlayedThisMiniGameBefore) Preferences::SetInt(PlayedKey(Session().GameType), 1);
}

}  // namespace zv
