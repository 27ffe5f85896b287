/*
 * Takes a game from its live score to its result. Games report through UpdateScore and ShowEndUI;
 * the latter either hands a daily stage to its own panel or compares the score with the saved
 * best, shows one of two results and then brings up the keys. InitEndChallengeUI has to run first,
 * since its daily flag decides which of these paths is taken. The flag _isOpen separates play from
 * result: while it is set, live scores are ignored, and only a continue clears it.
 */
#include "game/modes/hub/EndChallenge_UIController.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/modes/daily/DailyChallengeLevelEndUiController.h"
#include "game/modes/daily/DailyChallengeTopUiController.h"
#include "game/modes/hub/buttons/ButtonTemplates.h"
#include "game/modes/hub/jokers/JokerTemplates.h"
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"
#include "game/modes/hub/scores/ScoreTemplates.h"
#include "game/modes/versus/lobby/IncomingChallengePanel_Controller.h"
#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"

namespace zv {

EndChallenge_UIController::EndChallenge_UIController(MiniGameManager& game, JokerRules jokers, const Parts& parts)
    : _manager(game), _jokers(jokers), _parts(parts) {
  using Hub = EndChallenge_UIController;
  parts.backToMainMenuButton.GetButton().Clicked.Add(this, &Hub::LoadMainMenu);
  // A failed load unlocks the hub again. The retry key needs no such event, because
  // InstantiateGame passes its own failure call.
  parts.backToMainMenuButton.LoadFailed.Add(this, &Hub::Stay);
  parts.nextChallengeButton.GetButton().Clicked.Add(this, &Hub::OnNextChallengeClicked);
  parts.nextChallengeButton.LoadFailed.Add(this, &Hub::Stay);
  parts.tryAgainButton.GetButton().Clicked.Add(this, &Hub::RestartGame);
  parts.shareController.GetButton().Clicked.Add(this, &Hub::OnShareClicked);
  parts.jokerButton.OnClicked.Add(this, &Hub::OnJokerButtonClicked);
  if (parts.continuePanel) parts.continuePanel->RewardedWatched.Add(this, &Hub::UseJoker);
  parts.dailyChallengeLevelEndUi.RestartClicked.Add(this, &Hub::RestartGame);
  parts.dailyChallengeLevelEndUi.CalendarClicked.Add(this, &Hub::LoadMainMenuWihtDailyChallengeTrigger);
  // The tap is passed on as the hub's own event, which HideEndUIForJoker raises itself where there
  // is no panel. A game thus listens to one event in both cases.
  if (parts.tapToRestartPanel)
    parts.tapToRestartPanel->TapToContinuePressed.Add(this, [this] { EndJokerTapToStartPressed.Raise(); });
}

void EndChallenge_UIController::InitEndChallengeUI(bool isDailyChallenge, int dailyChallengeIndex) {
  // Set before the rest, since ShowBestLabel leaves at once for a daily stage.
  _isDailyChallenge = isDailyChallenge;
  _dailyChallengeIndex = dailyChallengeIndex;
  RateUsManager::OnLevelSessionCompleted(false);
  _shareJokerAvailable = GameDataManager::GameData().GetIfShareJokerAvailable() && GameConfig::HintButtonOn();
  ShowBestLabel();
  _parts.backToMainMenuButton.Initialize();
  _parts.jokerButton.Initialize(_jokers.helpsInPlay);
  const bool isIncremental = _parts.leaderBoard.IsIncrementalScore();
  _parts.dailyChallengeTopUi.Initialize(isIncremental, isDailyChallenge, dailyChallengeIndex, _manager.GameType());
  _parts.dailyChallengeLevelEndUi.Initialize(isIncremental, isDailyChallenge, dailyChallengeIndex, _manager);
  if (!isDailyChallenge && !_manager.IsChallengeLevel()) versus::IncomingChallengePanel_Controller::OpenIfDue(_manager);
}

void EndChallenge_UIController::UpdateScore(float score) {
  if (_isOpen || _isRoundOver) return;
  MiniGameDescriptionOverlayUI::Close();
  _parts.yourScore.UpdateScore(_parts.leaderBoard.Format(score));
}

void EndChallenge_UIController::EndRound(float score) {
  // The score has to go out before the flag is set, as UpdateScore ignores calls once the round is
  // over.
  UpdateScore(score);
  _isRoundOver = true;
}

void EndChallenge_UIController::StartNextRound() {
  _isRoundOver = false;
  _parts.yourScore.ClearInGameScore();
  MiniGameDescriptionOverlayUI::ShowDescription(GameConfig::GetMiniGameDescription(_manager.GameType()));
}

void EndChallenge_UIController::ShowEndUI(float score) {
  // Stored even when the result is already open. After ShowEndUI(12) and then ShowEndUI(15), the
  // result and any saved best stay at 12, but a continue goes on from 15.
  _score = score;
  if (std::exchange(_isOpen, true)) return;
  MiniGameDescriptionOverlayUI::Close();
  kit::FadeIn(_parts.levelEndUiBg, theme::kQuick);
  // A daily stage ends here: no best is compared or saved, and the hub's continue offer and end
  // keys stay out of it.
  if (_isDailyChallenge) {
    _parts.yourScore.CloseInGameScore();
    return _parts.dailyChallengeLevelEndUi.LevelEndSequence(score);
  }

  // Worked out before ShowNewBest saves the score, which would then be compared with itself. The
  // continue offer and the share key read the flag later.
  _isHighscore = IsNewBest(score);
  _isHighscore ? ShowNewBest() : ShowPlainResult();
  ShowLevelEndElements();
}

// Where lower is better, a saved 0 is a perfect result and not the lack of one.
std::optional<float> EndChallenge_UIController::StoredBest() const {
  const GameDataClass& data = GameDataManager::GameData();
  if (!data.GetHighScoreSavedEver(_manager.GameType())) return std::nullopt;
  return data.GetHighScore(_manager.GameType());
}

bool EndChallenge_UIController::IsNewBest(float score) const {
  const std::optional<float> best = StoredBest();
  if (!best && !_parts.leaderBoard.IsIncrementalScore()) return true;
  return _parts.leaderBoard.IsBetter(score, best.value_or(0));
}

void EndChallenge_UIController::ShowBestLabel() {
  if (_isDailyChallenge) return;
  if (const std::optional<float> best = StoredBest()) {
    _parts.highScore.ShowHighScore(GameDataManager::GameData().GetScoreFormat(_manager.GameType()), *best);
  } else {
    _parts.highScore.HideHighScore(true);
  }
}

// The live score stays on show above the new best; the best at the top goes, as it is now the result.
void EndChallenge_UIController::ShowNewBest() {
  // Saved at once, even if the run is then continued. With a best of 10, a run that ends at 14 and
  // goes on to 17 is compared with 14 the second time.
  GameDataManager::GameData().SetHighScore(_manager.GameType(), _score);
  _parts.highScore.HideHighScore(false);
  SoundManager::PlayOneShot(SoundTypes::Leaderboard);
  if (IsUsingLeaderboard && _parts.leaderBoard.IsOnTable(_score)) {
    _parts.leaderBoard.ShowLeaderboard(_score);
  } else {
    _parts.highscoreEndingPanel.Show(_score, _manager.GameType());
  }
}

// The result takes the live score's place, under the best at the top.
void EndChallenge_UIController::ShowPlainResult() {
  SoundManager::PlayOneShot(SoundTypes::Score);
  _parts.yourScore.ShowYourScore(_parts.leaderBoard.Format(_score));
}

void EndChallenge_UIController::ShowLevelEndElements() {
  _elementsAreOn = true;
  _parts.jokerButton.Close();
  // Offered once per hub: HideEndUIForJoker sets the flag at the first continue, and nothing
  // clears it.
  const bool offersContinue = _parts.continuePanel && !_secondTimeUsingJoker;
  if (offersContinue) _parts.continuePanel->Open(_manager.GameType(), _isHighscore);
  const int delay = offersContinue ? GameConfig::LevelEndElementsShowDelay() : 0;
  // With an offer open, the keys wait so that it is seen first. The tween is kept because a
  // continue has to cancel it, or the keys would open over the resumed run.
  _buttonsDelay = Tween::DelayedCall(Object(), static_cast<float>(delay), [this] { OpenLevelEndButtons(); });
}

void EndChallenge_UIController::OpenLevelEndButtons() {
  if (_isHighscore) _parts.shareController.Open(_shareJokerAvailable);
  _parts.nextChallengeButton.Open();
  _parts.tryAgainButton.Open();
}

}  // namespace zv
