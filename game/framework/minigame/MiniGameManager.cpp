/*
 * Carries a game through activation and closing in small steps, most of which end by raising an
 * event. In the level flow MiniGameSystemManager listens to these events and calls the next step,
 * often after a micro game slot; InitializeChallenge and Manipulator call the steps directly
 * instead. FinishMiniGame stores the result, and the later steps hand it on with their events.
 */
#include "game/framework/minigame/MiniGameManager.h"

#include "game/framework/catalogue/PromoteCatalogue.h"
#include "game/framework/character/CustomizableCharacterBehaviour.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/framework/minigame/SceneLighting.h"
#include "game/framework/prompts/ConnectionCheckerManager.h"
#include "game/framework/prompts/TutorialManager.h"
#include "game/framework/startup/GameManager.h"
#include "game/modes/hub/EndChallenge_UIController.h"
#include "game/modes/versus/match/ChallengeUiController.h"
#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"
#include "game/screens/panel/GamePanelUI.h"

namespace zv {
namespace {

/// How long before the end of the money's flight a won game may begin to close.
constexpr float kCelebrationOverlap = 0.5f;

}  // namespace

MiniGameManager::MiniGameManager(MiniGameSettings settings, Camera& camera, Canvas& canvas)
    : Settings(std::move(settings)), _camera(camera), _canvas(canvas) {}

void MiniGameManager::InitializeChallenge(bool isDailyChallenge, int challengeIndex, int levelIndex, bool isRestarted) {
  BeforeActivationMiniGame(levelIndex, false);
  LevelManager::Instance->UnloadLevel();
  AfterActivationMiniGame(false, isRestarted, isDailyChallenge, challengeIndex);
}

void MiniGameManager::BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted) {
  _stageIndex = 0;
  _lastStageCompletedTime = 0;
  _isRestarted = restarted;
  PromoteAllBut(GameType());
  GameDataManager::SelectedObjectChanged->Add(this, &MiniGameManager::HandleRewardedObject);
  // The event tells only of later changes, so the present selection is handled by hand.
  HandleRewardedObject();
  OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  HandleCustomizableCharacter();
  SceneLighting::Apply(Settings.lighting);
  BeforeActivatedFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterActivationMiniGame(bool isFromSelfGameScene, bool isRestarted, bool isDailyChallenge,
                                              int challengeIndex) {
  _isComingFromDailyChallenge = isDailyChallenge;
  // Applied again because a micro game shown between the two halves may have lit the scene its own
  // way.
  SceneLighting::Apply(Settings.lighting);
  Object().SetActive(true);
  if (!isFromSelfGameScene && GameType() != MiniGameTypes::MainMenu) AnnounceRun(isRestarted, challengeIndex);
  if (ChallengeUI) {
    // Subscribed before Initialize, so that a round started from within it is not missed. The
    // activation hook thus waits for the rounds instead of running here.
    ChallengeUI->StartUserRound.Add(this, &MiniGameManager::OnJustAfterMiniGameActivated);
    ChallengeUI->Initialize();
  } else {
    OnJustAfterMiniGameActivated();
  }
  // Again, for characters that the activation hook may just have created.
  HandleCustomizableCharacter();
  AfterActivatedFinished.Raise();
  Routine::Start(*this, ConnectionCheckerManager::WaitForConnection());
}

void MiniGameManager::AnnounceRun(bool isRestarted, int challengeIndex) {
  MiniGameDescriptionOverlayUI::ShowDescription(GameConfig::GetMiniGameDescription(GameType()));
  // A game of the level flow may have no hub, as the template has not.
  if (EndChallengeUI) EndChallengeUI->InitEndChallengeUI(_isComingFromDailyChallenge, challengeIndex);
  if (isRestarted) return;
  SendInMiniGameAnalyticEvent("GD_ChallengeStart",
                              LevelParameters({{"MenuButton", GameDataManager::GameData().GetIfCameFromMenu()}}));
  // A reading of the shared clock, which a swap does not start afresh; ChallengeComplete subtracts
  // it to get this game's own duration.
  _challengeStartTime = MiniGameSystemManager::GetGameplayTime();
}

void MiniGameManager::HandleCustomizableCharacter() {
  if (!GameManager::Initialized()) return;
  for (auto* character : Object().GetAllInChildren<CustomizableCharacterBehaviour>()) character->UpdateCharacterView();
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, float endWitDelay, sdk::ValueMap parameters) {
  if (std::exchange(_isFinished, true)) return;
  ClosingMiniGameSequenceStarted.Raise(isSuccessful);
  _finishParameters = std::move(parameters);
  _isFinishedSuccessfully = isSuccessful;
  if (isSuccessful) {
    GainGameEndScore();
    const float celebration = GamePanelUI::Get().GetPositiveImageParticleFeedbackAnimationLength();
    // The delay is only ever lengthened. With a celebration of 2 s, an asked delay of 1 s becomes
    // 1.5 s, while one of 3 s stays.
    endWitDelay = std::max(endWitDelay, celebration - kCelebrationOverlap);
  }

  // After a restart, the delay of an earlier finish may still be running; without this, both would
  // raise the closing event.
  _delayedFinishTween.Cancel();
  _delayedFinishTween =
      Tween::DelayedCall(Object(), endWitDelay, [this] { DelayedClosingMiniGameSequenceStarted.Raise(); }).Unscaled();
}

void MiniGameManager::VanishMinigame() {
  TutorialManager::HideHand();
  ClosingMiniGameSequenceFinished.Raise(_isFinishedSuccessfully, _finishParameters);
}

void MiniGameManager::BeforeDeactivateMiniGame() {
  OnJustBeforeMiniGameDeActivated();
  BeforeDeactivateFinished.Raise(_isRestarted);
}

void MiniGameManager::AfterDeactivateMinigame() {
  GameDataManager::SelectedObjectChanged->Remove(this, &MiniGameManager::HandleRewardedObject);
  Object().SetActive(false);
  OnJustAfterMiniGameDeActivated();
  // Raised last, since the level flow's listener goes on to dispose of the game.
  AfterDeactivateFinished.Raise(_isFinishedSuccessfully);
}

void MiniGameManager::RestartMiniGame() {
  // Lets FinishMiniGame work again. _gameEndScoreGained stays set, so winning again in the same
  // object pays no second end score.
  _isFinished = false;
  RestartedInternally.Raise();
}

}  // namespace zv
