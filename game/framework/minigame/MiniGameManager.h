#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/framework/FeedbackType.h"
#include "game/framework/MiniGameTypes.h"
#include "game/framework/RewardedOffer.h"
#include "game/framework/data/AttributeLevels.h"
#include "game/framework/minigame/LightAndShadowSettings.h"
#include "game/framework/minigame/RewardedObjectSettings.h"
#include "sdk/core/Value.h"

namespace zv {

class Camera;
class Canvas;
class EndChallenge_UIController;
namespace versus {
class ChallengeUiController;
}

/// What a game's template says about it.
struct MiniGameSettings {
  MiniGameTypes gameType;
  LightAndShadowSettings lighting;
  int endGameScore = 0;  ///< Money for a successful finish.
  FeedbackTypes gainScoreFeedbackTypes;
  FeedbackTypes endgameGainScoreFeedbackTypes{FeedbackType::ImageParticleFeedback};
  RewardedObjectSettings rewardedObjects;
};

/// The root of whatever fills the screen, the main menu included, and the steps through which the host starts and ends
/// it. One lives at a time. Catalogue games use GameAdapter, which derives from this.
class MiniGameManager : public Component {
 public:
  // In the order of a game's life.
  Event<bool /*restarted*/> BeforeActivatedFinished;
  Event<> AfterActivatedFinished;
  Event<> RestartedInternally;
  Event<bool /*success*/> ClosingMiniGameSequenceStarted;
  Event<> DelayedClosingMiniGameSequenceStarted;
  Event<bool /*success*/, const sdk::ValueMap&> ClosingMiniGameSequenceFinished;
  Event<bool /*restarted*/> BeforeDeactivateFinished;
  Event<bool /*success*/> AfterDeactivateFinished;

  Event<> RewardedPopupOpening;
  Event<int, const FeedbackTypes&> Scored;
  Event<int, const FeedbackTypes&> SecondaryScored;
  Event<Vec3 /*screen position*/, Quat> InGameKeyCollected;

  MiniGameSettings Settings;
  /// The gains that the level-complete popup shows.
  AttributeLevels Attributes;
  /// The hub, which every game has and the main menu has not.
  Ref<EndChallenge_UIController> EndChallengeUI;
  /// The match panel, which only a versus copy has.
  Ref<versus::ChallengeUiController> ChallengeUI;

  MiniGameTypes GameType() const { return Settings.gameType; }
  bool IsChallengeLevel() const { return static_cast<bool>(ChallengeUI); }
  bool IsComingFromDailyChallenge() const { return _isComingFromDailyChallenge; }
  Camera& MiniGameCamera() const { return _camera; }
  Canvas& MiniGameCanvas() const { return _canvas; }
  virtual bool HideRestartButton() const { return true; }
  /// Whether a lost level is offered a second chance for a rewarded ad, through OpenRewardedPopup.
  virtual bool HasFailScreen() const { return false; }
  /// Whether a restart is the game's own business; otherwise the level is loaded again.
  virtual bool HasOwnRestartSystem() const { return false; }
  /// Whether chest keys are found in the game itself, through CollectKey, rather than in a bubble over it.
  virtual bool HasOwnKeyCollectionImplementation() const { return false; }
  /// Whether a micro game has an item of this game to offer: one that is locked, and can be shown.
  bool IsRewardedObjectsValid() const;

  /// Starts a game that replaces another outside the level flow.
  void InitializeChallenge(bool isDailyChallenge, int challengeIndex, int levelIndex, bool isRestarted);
  void BeforeActivationMiniGame(int miniGameLevelIndex, bool restarted);
  void AfterActivationMiniGame(bool isFromSelfGameScene, bool isRestarted, bool isDailyChallenge, int challengeIndex);

  /// Ends a run with the hub's result or, after a versus match, at the main menu.
  void LevelEndSequence(float score, bool isChallenge);
  /// Counts the game as one level done, when the player leaves it.
  void ChallengeComplete();
  void GoToMainMenu();

  /// Ends a level of the level flow, which then takes the game through the three steps below. Only the first call
  /// counts, until a restart.
  void FinishMiniGame(bool isSuccessful, float endWitDelay, sdk::ValueMap parameters = {});
  void VanishMinigame();
  void BeforeDeactivateMiniGame();
  void AfterDeactivateMinigame();
  void RestartMiniGame();

  /// Offers the second chance, or with the configuration's fail screen a skip of the level; not after the finish.
  void OpenRewardedPopup(int parameter = 0);
  /// The player took the rewarded choice of that popup.
  void OnRewardedPressed();
  /// The player declined it, or let its time run out.
  void OnNoThanksPressed();

  /// With no feedback given, that of the settings.
  void GainScore(int amount, const FeedbackTypes& feedback = {});
  void GainSecondaryScore(int amount) { SecondaryScored.Raise(amount, Settings.gainScoreFeedbackTypes); }
  void GainGameEndScore();
  void CollectKey(const GameObject& key);

  void StageCompleted(bool isSuccess);
  /// Sends an analytics event with the game's progress.
  static void SendInMiniGameAnalyticEvent(std::string_view name, sdk::ValueMap parameters);
  /// The saved level counter and the game's type, which most events carry, followed by `more`.
  sdk::ValueMap LevelParameters(const sdk::ValueMap& more = {}) const;

 protected:
  MiniGameManager(MiniGameSettings settings, Camera& camera, Canvas& canvas);

  virtual void OnJustBeforeMiniGameActivated(int /*minigameLevelIndex*/) {}
  /// A versus copy gets this at the start of each of the player's rounds.
  virtual void OnJustAfterMiniGameActivated() {}
  virtual void OnJustBeforeMiniGameDeActivated() {}
  virtual void OnJustAfterMiniGameDeActivated() {}
  /// Shows the rewarded item that the player has selected.
  virtual void HandleRewardedObject() {}
  /// Dresses the game's customizable characters, inactive ones too, in what the character wears.
  virtual void HandleCustomizableCharacter();

 private:
  void AnnounceRun(bool isRestarted, int challengeIndex);
  void OnRewardedAdWatched(bool rewarded);

  Camera& _camera;
  Canvas& _canvas;
  sdk::ValueMap _finishParameters;
  Tween _delayedFinishTween;
  RewardedOffer _secondChanceVideo;
  int _stageIndex = 0;
  float _lastStageCompletedTime = 0;
  float _challengeStartTime = 0;
  bool _isComingFromDailyChallenge = false;
  bool _isRestarted = false;
  bool _isFinished = false;
  bool _isFinishedSuccessfully = false;
  bool _gameEndScoreGained = false;
};

}  // namespace zv
