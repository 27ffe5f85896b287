// The rewarded way out that a game with a fail screen offers when the player has lost.

#include "game/framework/UIManager.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/minigame/MiniGameManager.h"

namespace zv {
namespace {

/// Long enough for the popup to be gone before the game's closing begins.
constexpr float kFinishDelay = 0.01f;

}  // namespace

void MiniGameManager::OpenRewardedPopup(int parameter) {
  if (_isFinished) return;
  RewardedPopupOpening.Raise();
  UIManager::Instance->ChangeToPopup(
      GameConfig::UseSkipFailScreen() ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup,
      parameter);
}

// An ad that cannot be shown counts as one cut short, since the popup has stopped offering anything.
void MiniGameManager::OnRewardedPressed() {
  const bool isShowing = _secondChanceVideo.Show(std::string(ToString(GameType())),
                                                 [this](bool rewarded) { OnRewardedAdWatched(rewarded); });
  if (!isShowing) OnRewardedAdWatched(false);
}

// With the fail screen, the ad skips the level and declining plays it again; otherwise the ad plays it again.
void MiniGameManager::OnRewardedAdWatched(bool rewarded) {
  UIManager::Instance->CloseCurrentPopup([this, rewarded] {
    if (GameConfig::UseSkipFailScreen() == rewarded) {
      FinishMiniGame(rewarded, kFinishDelay);
    } else {
      RestartMiniGame();
    }
  });
}

void MiniGameManager::OnNoThanksPressed() {
  UIManager::Instance->CloseCurrentPopup([this] {
    if (GameConfig::UseSkipFailScreen()) {
      RestartMiniGame();
    } else {
      FinishMiniGame(false, kFinishDelay);
    }
  });
}

}  // namespace zv
