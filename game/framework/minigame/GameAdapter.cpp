#include "game/framework/minigame/GameAdapter.h"

namespace zv {

void GameAdapter::UpdateScore(float) {}

void GameAdapter::Finish(float score) { Finished.Raise(score); }

void GameAdapter::OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {
  if (!IsChallengeLevel()) Preparing.Raise();
}

void GameAdapter::OnJustAfterMiniGameActivated() {
  if (std::exchange(_hasStarted, true)) return NextRoundStarted.Raise();
  if (IsChallengeLevel()) Preparing.Raise();
  Started.Raise();
}

void GameAdapter::OnJustBeforeMiniGameDeActivated() {}

}  // namespace zv
