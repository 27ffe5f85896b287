#include "game/framework/minigame/GameAdapter.h"

#include "game/framework/data/GameDataManager.h"
#include "game/modes/hub/EndChallenge_UIController.h"
#include "game/modes/versus/match/ChallengeUiController.h"

namespace zv {

void GameAdapter::UpdateScore(float score) {
  if (!_isPreparing) EndChallengeUI->UpdateScore(score);
}

void GameAdapter::Finish(float score) {
  if (std::exchange(_hasFinished, true)) return;
  Finished.Raise(score);
  if (!ChallengeUI) return LevelEndSequence(score, false);
  EndChallengeUI->EndRound(score);
  ChallengeUI->SubmitUserScoreAndStartTurnBasedPanelSequence(score);
}

void GameAdapter::HandleRewardedObject() {
  if (GameDataManager::GetRewardedItemCount(GameType()) == 0) return;
  RewardedObjectSelected.Raise(GameDataManager::GetSelectedRewardedItem(GameType()));
}

void GameAdapter::CloseJokerButton() { EndChallengeUI->CloseJokerButton(); }

void GameAdapter::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
  if (!IsChallengeLevel()) Prepare();
}

void GameAdapter::OnJustAfterMiniGameActivated() {
  // The game hears that play goes on only once it may end again.
  if (std::exchange(_hasStarted, true)) {
    _hasFinished = false;
    EndChallengeUI->StartNextRound();
    return NextRoundStarted.Raise();
  }
  if (IsChallengeLevel()) Prepare();
  Started.Raise();
  EndChallengeUI->JokerUsed.Add(this, [this](bool isEndOfGame) {
    if (isEndOfGame) _hasFinished = false;
    JokerUsed.Raise(isEndOfGame);
  });
  EndChallengeUI->EndJokerTapToStartPressed.Add(this, [this] { EndJokerTapToStartPressed.Raise(); });
}

// A plain game prepares before the hub is ready and a versus copy after it, under the description either way.
void GameAdapter::Prepare() {
  _isPreparing = true;
  Preparing.Raise();
  _isPreparing = false;
}

void GameAdapter::OnJustBeforeMiniGameDeActivated() {
  EndChallengeUI->JokerUsed.RemoveAll(this);
  EndChallengeUI->EndJokerTapToStartPressed.RemoveAll(this);
}

}  // namespace zv
