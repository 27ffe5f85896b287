// How the hub spends and grants jokers, and continues a run.

#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/modes/daily/DailyChallengeLevelEndUiController.h"
#include "game/modes/hub/EndChallenge_UIController.h"
#include "game/modes/hub/buttons/ButtonTemplates.h"
#include "game/modes/hub/jokers/JokerTemplates.h"
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"
#include "game/modes/hub/scores/ScoreTemplates.h"

namespace zv {
namespace {

// A negative amount spends jokers. The count is not held at 0 here, so a caller that spends has to
// check it first.
void AddJokers(int amount) {
  GameDataClass& data = GameDataManager::GameData();
  data.SetAvailableJokerCount(data.GetAvailableJokerCount() + amount);
}

}  // namespace

void EndChallenge_UIController::CloseJokerButton() { _parts.jokerButton.Close(); }

void EndChallenge_UIController::OnJokerButtonClicked() {
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  if (GameDataManager::GameData().GetAvailableJokerCount() > 0) {
    ReportJoker(false);
    // Paid before use, since UseJoker runs the game's own handlers. With 2 jokers, a press leaves
    // 1 and helps at once; with 0, the video only adds one, and using it takes another press.
    AddJokers(-1);
    UseJoker();
  } else {
    _jokerVideo.Show("JokerButton", [this](bool isRewarded) {
      if (isRewarded) OnJokerWon();
    });
  }
}

void EndChallenge_UIController::OnJokerWon() {
  ReportJoker(true);
  AddJokers(1);
  // The run may have ended by the time the video is rewarded. Where it cannot be continued, the
  // new joker has no use now, so the key goes and the joker stays in the count.
  if (_isOpen && !_jokers.continues) _parts.jokerButton.Close();
}

void EndChallenge_UIController::ReportJoker(bool isRewardedWatch) const {
  MiniGameManager::SendInMiniGameAnalyticEvent(
      "GD_KeyClicked", {{"LevelTag", ToString(_manager.GameType())}, {"IsRewardedWatch", isRewardedWatch}});
}

// The continue offer also comes here once its video is watched. It goes past OnJokerButtonClicked,
// so the stored jokers stay as they are.
void EndChallenge_UIController::UseJoker() {
  // Read first: help in play may itself end the run, and that result must stay.
  const bool isContinue = _isOpen;
  JokerUsed.Raise(isContinue);
  if (isContinue) HideEndUIForJoker();
  _parts.jokerButton.Close();
}

void EndChallenge_UIController::HideEndUIForJoker() {
  // Cleared before the UpdateScore call below, which ignores scores while the result is open and
  // would leave the resumed run without its live score.
  _isOpen = _elementsAreOn = false;
  _secondTimeUsingJoker = true;
  _buttonsDelay.Cancel();
  _parts.levelEndUiBg.SetActive(false);
  if (_isDailyChallenge) _parts.dailyChallengeLevelEndUi.ResetPanelForJoker();
  _parts.highscoreEndingPanel.Hide();
  _parts.leaderBoard.HideLeaderboard();
  _parts.yourScore.HideYourScore();
  _parts.shareController.Close();
  _parts.nextChallengeButton.Close();
  _parts.tryAgainButton.Close();
  ShowBestLabel();
  UpdateScore(_score);

  // Both branches lead to EndJokerTapToStartPressed, at once or after the tap. It always follows
  // JokerUsed, which UseJoker has raised by now.
  if (_parts.tapToRestartPanel) {
    _parts.tapToRestartPanel->Show();
  } else {
    EndJokerTapToStartPressed.Raise();
  }
}

void EndChallenge_UIController::OnShareClicked() {
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  _parts.shareController.ShareButtonPressed();
  // One joker per bonus: a second press shares again but adds nothing. The saved flag is cleared
  // as well, because the next hub reads it in InitEndChallengeUI.
  if (!std::exchange(_shareJokerAvailable, false)) return;
  GameDataManager::GameData().SetIfShareJokerAvailable(false);
  _parts.extraJokerGainedAnimation.SetTrigger("Enter");
  AddJokers(1);
}

}  // namespace zv
