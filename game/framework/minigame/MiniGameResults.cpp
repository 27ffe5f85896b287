// How a MiniGameManager reports what the player achieved.

#include "engine/render/Camera.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/startup/GameManager.h"
#include "game/modes/hub/EndChallenge_UIController.h"
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

// Both outcomes need the hub: it shows the result, and GoToMainMenu goes through it too.
void MiniGameManager::LevelEndSequence(float score, bool isChallenge) {
  if (isChallenge) {
    SendInMiniGameAnalyticEvent("GD_BestScores", LevelParameters());
    return GoToMainMenu();
  }
  EndChallengeUI->ShowEndUI(score);
  // A daily challenge shows its result but sends no best score.
  if (_isComingFromDailyChallenge) return;
  const float best = GameDataManager::GameData().GetHighScore(GameType());
  const float topPercentage = EndChallengeUI->LeaderboardBehaviour().GetTopPercentAmount(best);
  SendInMiniGameAnalyticEvent("GD_BestScores",
                              LevelParameters({{"BestScore", best}, {"TopPercentage", topPercentage}}));
}

void MiniGameManager::GoToMainMenu() { EndChallengeUI->LoadMainMenu(); }

void MiniGameManager::ChallengeComplete() {
  const float now = MiniGameSystemManager::GetGameplayTime();
  // The exchange makes a further call count from here: started at 12 s, calls at 47 s and 60 s
  // report 35 and 13. The parameters are collected before the level index rises, so the event
  // names the level just done.
  sdk::ValueMap parameters = LevelParameters({{"Duration", now - std::exchange(_challengeStartTime, now)},
                                              {"MenuButton", GameDataManager::GameData().GetIfCameFromMenu()}});
  GameDataManager::IncreaseCurrentLevelIndex();
  SendInMiniGameAnalyticEvent("GD_ChallengeComplete", std::move(parameters));
}

void MiniGameManager::StageCompleted(bool isSuccess) {
  if (!GameManager::Initialized()) return;
  const float now = MiniGameSystemManager::GetGameplayTime();
  // Index and duration both move on with each call: stages completed at 8 s and 20 s are sent as
  // index 0 with 8 s and index 1 with 12 s.
  SendInMiniGameAnalyticEvent("GD_StageComplete",
                              {{"IsSuccess", isSuccess},
                               {"StageIndex", _stageIndex++},
                               {"m_stageDuration", now - std::exchange(_lastStageCompletedTime, now)}});
}

void MiniGameManager::GainScore(int amount, const FeedbackTypes& feedback) {
  Scored.Raise(amount, feedback.empty() ? Settings.gainScoreFeedbackTypes : feedback);
}

void MiniGameManager::GainGameEndScore() {
  // A win pays once for each game object, even if the game has paid it out before finishing. An
  // end score of zero or less pays nothing and leaves the flag unset.
  if (_gameEndScoreGained || Settings.endGameScore <= 0) return;
  _gameEndScoreGained = true;
  GainScore(Settings.endGameScore, Settings.endgameGainScoreFeedbackTypes);
}

void MiniGameManager::CollectKey(const GameObject& key) {
  InGameKeyCollected.Raise(_camera.WorldToScreen(key.Position()), key.Rotation());
}

bool MiniGameManager::IsRewardedObjectsValid() const {
  // Settings come first: with incomplete ones, the locked items are not even looked up.
  return !Settings.rewardedObjects.IsIncomplete() && !RewardedItems::Locked(GameType()).empty();
}

void MiniGameManager::SendInMiniGameAnalyticEvent(std::string_view name, sdk::ValueMap parameters) {
  sdk::TembrixSDK::SendAnalyticEvent(name, std::move(parameters), sdk::kWithGameProgress);
}

sdk::ValueMap MiniGameManager::LevelParameters(const sdk::ValueMap& more) const {
  sdk::ValueMap parameters{{"LevelIndex", GameDataManager::GetCurrentLevel()}, {"LevelTag", ToString(GameType())}};
  // Entries of `more` come last and win: one with the key LevelTag would replace the game's type.
  for (const auto& entry : more) parameters[entry.key] = entry.value;
  return parameters;
}

}  // namespace zv
