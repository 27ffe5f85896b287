#include "game/framework/minigame/GameAdapter.h"

#include "game/modes/hub/EndChallenge_UIController.h"
#include "game/modes/versus/match/ChallengeUiController.h"

namespace zv {

void GameAdapter::UpdateScore(float score) { EndChallengeUI->UpdateScore(score); }

void GameAdapter::Finish(float score) {
  Finished.Raise(score);
  if (!ChallengeUI) return LevelEndSequence(score, false);
  EndChallengeUI->EndRound(score);
  ChallengeUI->SubmitUserScoreAndStartTurnBasedPanelSequence(score);
}

void GameAdapter::CloseJokerButton() { EndChallengeUI->CloseJokerButton(); }

void GameAdapter::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
  if (!IsChallengeLevel()) Preparing.Raise();
}

void GameAdapter::OnJustAfterMiniGameActivated() {
  if (std::exchange(_hasStarted, true)) {
    EndChallengeUI->StartNextRound();
    return NextRoundStarted.Raise();
  }
  if (IsChallengeLevel()) Preparing.Raise();
  Started.Raise();
  EndChallengeUI->JokerUsed.Add(this, [this](bool isEndOfGame) { JokerUsed.Raise(isEndOfGame); });
  EndChallengeUI->EndJokerTapToStartPressed.Add(this, [this] { EndJokerTapToStartPressed.Raise(); });
}

void GameAdapter::OnJustBeforeMiniGameDeActivated() {
  EndChallengeUI->JokerUsed.RemoveAll(this);
  EndChallengeUI->EndJokerTapToStartPressed.RemoveAll(this);
}

}  // namespace zv
