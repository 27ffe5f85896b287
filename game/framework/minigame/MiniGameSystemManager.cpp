/*
 * Runs the level flow: when level data has loaded, it creates the game, and then moves it from
 * step to step by answering its events. Between the steps it gives micro games their slots, before
 * and after the game, in 3D and 2D. It also keeps the gameplay clock, the backdrop that hides the
 * change between games, and the overlays closed during a pause. CurrentMiniGameManager is the game
 * that the handlers act on, so it must be set before the game's first step.
 */
#include "game/framework/minigame/MiniGameSystemManager.h"

#include "game/framework/UIManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/SceneLighting.h"
#include "game/framework/minigame/TransitionBackdrop.h"
#include "game/framework/prompts/TutorialManager.h"
#include "game/framework/startup/GameManager.h"
#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/screens/popups/secondchance/RewardedOptionPopupUI.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

// Seconds between taking a picture and going on, unless the snapshot is instant.
constexpr float kSnapshotTime = 0.5f;

}  // namespace

void MiniGameSystemManager::Initialize() {
  Instance = this;
  SceneLighting::CaptureDefaults();
  LevelManager::LevelRestarted->Add(this, &MiniGameSystemManager::OnLevelRestarted);
  LevelManager::LevelDataLoaded->Add(this, [this](bool restarted) {
    const SessionData& session = LevelManager::Session();
    StartMiniGame(session.MiniGameLevelIndex, session.MiniGameManagerPrefab, restarted);
  });
}

void MiniGameSystemManager::StartMiniGame(int miniGameLevel, const MiniGameTemplate& gameTemplate, bool restarted) {
  // Loads can overlap, and the latest wins.
  if (CurrentMiniGameManager) DisposeMiniGame(false, true);
  MiniGameManager& game = gameTemplate.Instantiate(Object());
  CurrentMiniGameManager = game;
  // The current game and its listeners must be in place before the slot, which may lead straight
  // to BeforeActivationMiniGame and its event.
  ListenTo(game);
  _slots.PlayFront3D(game, restarted, [=, &game] { game.BeforeActivationMiniGame(miniGameLevel, restarted); });
}

// The subscriptions end with the game, which owns the events.
void MiniGameSystemManager::ListenTo(MiniGameManager& game) {
  game.BeforeActivatedFinished.Add(this, &MiniGameSystemManager::OnBeforeActivatedFinished);
  game.AfterActivatedFinished.Add(this, &MiniGameSystemManager::OnAfterActivatedFinished);
  game.RestartedInternally.Add(this, &MiniGameSystemManager::OnRestartedInternally);
  game.ClosingMiniGameSequenceStarted.Add([] { MicroGameSystemManager::Instance->CloseMicroGamesOnMiniGameFinish(); });
  // The closing waits for micro games that are still open beside the game; only then does it
  // vanish.
  game.DelayedClosingMiniGameSequenceStarted.Add(
      this, [this, &game] { _slots.CloseStaying(game, [&game] { game.VanishMinigame(); }); });
  game.ClosingMiniGameSequenceFinished.Add(this, &MiniGameSystemManager::OnMiniGameFinished);
  game.BeforeDeactivateFinished.Add(this, &MiniGameSystemManager::OnBeforeDeactivateFinished);
  game.AfterDeactivateFinished.Add(this, &MiniGameSystemManager::OnAfterDeactivateFinished);
  // Passed on through static events, so that listeners need not follow the change from one game to
  // the next.
  game.Scored.Add([](int amount, const FeedbackTypes& feedback) { MiniGameScored->Raise(amount, feedback); });
  game.SecondaryScored.Add(
      [](int amount, const FeedbackTypes& feedback) { MiniGameSecondaryScored->Raise(amount, feedback); });
  game.InGameKeyCollected.Add([](Vec3 at, Quat rotation) { MiniGameInGameKeyCollected->Raise(at, rotation); });
}

void MiniGameSystemManager::OnBeforeActivatedFinished(bool isRestarted) {
  MiniGameManager& game = *CurrentMiniGameManager;
  // Active already while the 2D slot plays, though its run begins only afterwards.
  game.Object().SetActive(true);
  _slots.PlayFront2D(game, isRestarted, [this, &game] {
    // Started after the slots, so their time does not count, and before the activation, which
    // reads the clock for the start time.
    _clock.Start();
    game.AfterActivationMiniGame(false, false, false, 0);
    if (!game.HasFailScreen()) return;
    RewardedOptionPopupUI::WatchRewardedButtonClicked->Add(&game, &MiniGameManager::OnRewardedPressed);
    RewardedOptionPopupUI::NoThanksClicked->Add(&game, &MiniGameManager::OnNoThanksPressed);
  });
}

void MiniGameSystemManager::OnAfterActivatedFinished() {
  const MiniGameManager& game = *CurrentMiniGameManager;
  // The backdrop has stood since the previous game was deactivated and goes only now that this one
  // is active.
  _backdrop.Hide();
  MiniGameStarted->Raise(game.GameType());
  if (game.HideRestartButton()) MiniGameStartedWithHideRestartOption->Raise();
}

void MiniGameSystemManager::OnMiniGameFinished() {
  _clock.Freeze();
  if (!GameManager::IsCallableMGS()) {
    sdk::TembrixSDK::TrackLevelEnd();
    // The session's index counts from zero: index 4 is reported as level 5.
    GameManager::Instance->ReportLevelReached(LevelManager::Session().CurrentLevelIndex + 1);
  }
  CurrentMiniGameManager->BeforeDeactivateMiniGame();
}

void MiniGameSystemManager::OnBeforeDeactivateFinished(bool isRestarted) {
  MiniGameManager& game = *CurrentMiniGameManager;
  // The snapshot's delay hangs on this manager and not on the game, which an overlapping load may
  // dispose of in the meantime; the callback must then do nothing.
  const auto deactivate = WhileAlive(game, [this, &game] {
    // Shown before the game is deactivated, so that no empty frame comes between them.
    _backdrop.Show();
    game.AfterDeactivateMinigame();
  });
  _slots.PlayEnd2D(game, isRestarted, [&game, deactivate] { Snapshot(game.MiniGameCamera(), false, deactivate); });
}

void MiniGameSystemManager::OnAfterDeactivateFinished(bool success) {
  _slots.PlayEnd3D(*CurrentMiniGameManager, [this, success] { DisposeMiniGame(true, success); });
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccesful) {
  MiniGameManager& game = *CurrentMiniGameManager;
  // Otherwise whatever the next game leaves unset would keep this game's lighting.
  SceneLighting::RestoreDefaults();
  game.Object().Destroy();
  MicroGameSystemManager::Instance->CloseMicroGamesOfDisposedMiniGame();
  // A game that was replaced or restarted ends here, without a result for the listeners.
  if (!isFinished) return;
  MiniGameFinished->Raise(game.GameType(), {.success = isSuccesful,
                                            .attributeLevels = game.Attributes,
                                            .endScore = game.Settings.endGameScore,
                                            .feedbackTypes = game.Settings.gainScoreFeedbackTypes});
  if (game.HideRestartButton()) MiniGameFinishedWithHideRestartOption->Raise();
}

void MiniGameSystemManager::OnRestartedInternally() {
  if (!CurrentMiniGameManager) return;  // It asked twice, and is gone.
  (CurrentMiniGameManager->HasOwnRestartSystem() ? MiniGameRestartedWithHasOwnRestartOption
                                                 : MiniGameRestartedWithoutOwnRestartOption)
      ->Raise();
}

void MiniGameSystemManager::OnLevelRestarted() {
  _clock.Freeze();
  // A game with its own restart system stays and restarts itself; others are removed, as the level
  // is loaded again.
  if (CurrentMiniGameManager && !CurrentMiniGameManager->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::PauseMinigame(bool deactivateMinigame) {
  for (const OverlayTypes overlay : {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI}) {
    // Only overlays that were open are noted, so ResumeMinigame does not open one that the player
    // had not seen.
    if (!UIManager::Instance->IsOverlayOpen(overlay)) continue;
    _toBeClosedOverlaysList.push_back(overlay);
    UIManager::Instance->CloseOverlay(overlay);
  }
  if (deactivateMinigame && CurrentMiniGameManager) CurrentMiniGameManager->Object().SetActive(false);
}

void MiniGameSystemManager::ResumeMinigame(bool activateMinigame) {
  // Empties the list before anything opens, so a second resume reopens nothing.
  for (const OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) {
    UIManager::Instance->OpenOverlay(overlay, overlay == OverlayTypes::TutorialHandOverlayUI
                                                  ? TutorialManager::RestartTutorialHand
                                                  : MiniGameDescriptionOverlayUI::RestartDescription);
  }
  if (!CurrentMiniGameManager) return;
  // What was shown during the pause may have changed the lighting, so it is applied even if the
  // game is not to be activated.
  SceneLighting::Apply(CurrentMiniGameManager->Settings.lighting);
  if (activateMinigame) CurrentMiniGameManager->Object().SetActive(true);
}

// An instant snapshot runs `onComplete` before returning, which SwapGame relies on. Otherwise the
// call is delayed on this manager's object, so it comes even if the pictured game has gone;
// callers must guard what they capture.
void MiniGameSystemManager::Snapshot(const Camera& targetCamera, bool isInstant, std::function<void()> onComplete) {
  Instance->_backdrop.Capture(targetCamera);
  if (!isInstant) {
    Tween::DelayedCall(Instance->Object(), kSnapshotTime, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

// `stopNow` wins over `reset`, which freezes the clock after measuring and does not set it back to
// zero. If the clock was frozen at 30 s and 40 s have now passed, `stopNow` gives 30, and the
// other ways give 40.
float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
  GameplayClock& clock = Instance->_clock;
  if (stopNow) return clock.Freeze();
  const float seconds = clock.Measure();
  if (reset) clock.Freeze();
  return seconds;
}

}  // namespace zv
