/*
 * Goes on to the next game, either by a press or by a countdown whose end calls the same click
 * handler. The fill of the image is shared state: it shows the countdown's progress, and the
 * handler reads it to tell whether the press came early. `_isClicked` lets the first call through
 * and blocks the others until a failed load clears it.
 */
#include "game/modes/hub/buttons/NextChallengeButton.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/minigame/GameSwap.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"

namespace zv {
namespace {

/// Longer than the continue offer lasts.
constexpr float kFillTime = 6;
constexpr float kRushTime = 0.3f;

}  // namespace

void NextChallengeButton::Open() {
  const bool countsDown = GameConfig::IsNextChallengeCountdownOn();
  _fillImage.SetFillAmount(countsDown ? 0 : 1);
  kit::PopIn(Object(), theme::kEaseTime);
  if (countsDown)
    _countdown = FillUp(kFillTime).SetDelay(theme::kEaseTime).OnComplete([this] { NextChallengeClick(); });
}

void NextChallengeButton::Close() {
  StopCountdown();
  Object().SetActive(false);
}

void NextChallengeButton::NextChallengeClick() {
  if (std::exchange(_isClicked, true)) return;
  _button.SetInteractable(false);
  // The countdown and the rush below write the same fill, so the first must end before the second
  // begins.
  StopCountdown();

  // Pressed at a fill of 0.5, the rest fills up in 0.3 seconds before the load. With the countdown
  // off, the fill is 1 from the start, and the load begins at once.
  const bool isEarly = _fillImage.FillAmount() < 1;
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_NextButtonClicked",
                                               _currentGame.LevelParameters({{"IsClicked", isEarly}}));
  VibrationManager::Vibrate(HapticKind::Selection);
  if (isEarly) {
    FillUp(kRushTime).OnComplete([this] { LoadNextGame(); });
  } else {
    LoadNextGame();
  }
}

Tween NextChallengeButton::FillUp(float seconds) {
  return Tween::Value(Object(), _fillImage.FillAmount(), 1, seconds,
                      [this](float amount) { _fillImage.SetFillAmount(amount); });
}

void NextChallengeButton::LoadNextGame() {
  SwapToListedGame(_currentGame, GameConfig::GetNextChallenge(_currentGame.GameType()),
                   {.completesChallenge = true, .requestsInterstitial = true, .onFailed = [this] { OnLoadFailed(); }});
}

void NextChallengeButton::OnLoadFailed() {
  _isClicked = false;
  LoadFailed.Raise();
}

}  // namespace zv
