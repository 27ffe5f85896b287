#pragma once

#include <optional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/RewardedOffer.h"
#include "game/framework/catalogue/GameEntry.h"

namespace zv {

class Animator;
class BackToMainMenuButton;
class General_HighscoreEndingPanel;
class General_LeaderboardBehaviour;
class General_ShareController;
class General_YourScorePanel;
class HighScore_Controller;
class JokerButton;
class JokerButtonTapToRestartPanel;
class MiniGameManager;
class NextChallengeButton;
class RetryButton;
class RewardedContinueController;
namespace daily {
class DailyChallengeLevelEndUiController;
class DailyChallengeTopUiController;
}  // namespace daily

/// The hub that every game reports to: the live score, the result and the best score, jokers, and the ways out. Each
/// game has its own, which dies with it.
class EndChallenge_UIController : public Component {
 public:
  struct Parts {
    GameObject& levelEndUiBg;
    General_LeaderboardBehaviour& leaderBoard;
    HighScore_Controller& highScore;
    General_YourScorePanel& yourScore;
    General_HighscoreEndingPanel& highscoreEndingPanel;
    BackToMainMenuButton& backToMainMenuButton;
    RetryButton& tryAgainButton;
    NextChallengeButton& nextChallengeButton;
    General_ShareController& shareController;
    JokerButton& jokerButton;
    Animator& extraJokerGainedAnimation;
    RewardedContinueController* continuePanel;        ///< Null in a game that cannot be continued.
    JokerButtonTapToRestartPanel* tapToRestartPanel;  ///< Null in a game that goes on without a tap.
    daily::DailyChallengeTopUiController& dailyChallengeTopUi;
    daily::DailyChallengeLevelEndUiController& dailyChallengeLevelEndUi;
  };

  /// False: help in play. True: the run had ended, and goes on.
  Event<bool /*isEndOfGame*/> JokerUsed;
  /// After a continue, once the player is ready.
  Event<> EndJokerTapToStartPressed;
  /// Shows a new best on the bar graph, in place of the trophy.
  bool IsUsingLeaderboard = false;

  EndChallenge_UIController(MiniGameManager& game, JokerRules jokers, const Parts& parts);

  /// Prepares for the run. A daily stage shows its target in place of the best score, and is judged against it by a
  /// panel of its own, with no keys of the hub's but the menu's.
  void InitEndChallengeUI(bool isDailyChallenge, int dailyChallengeIndex);
  bool IsDailyChallenge() const { return _isDailyChallenge; }
  /// Which of today's stages this is.
  int DailyChallengeIndex() const { return _dailyChallengeIndex; }
  General_LeaderboardBehaviour& LeaderboardBehaviour() const { return _parts.leaderBoard; }

  /// Shows the live score, unless the result is showing.
  void UpdateScore(float score);
  /// Ends a versus round: the live score shows the round's result, which the board records, until the next round.
  void EndRound(float score);
  /// A versus round after the first opens as the first did: with the game's instruction in place of a live score.
  void StartNextRound();
  /// Ends the run: saves a new best and shows the result. While that is open, a further call only replaces the score
  /// that a continue goes on from.
  void ShowEndUI(float score);
  void CloseJokerButton();

  // The ways out. The first one taken locks every button on the hub's canvas and the other ways, unless its load fails.
  /// Plays the game again, as the same daily stage if it is one.
  void RestartGame();
  void LoadMainMenu() { LeaveForMenu(false); }
  /// The menu opens on its daily challenges.
  void LoadMainMenuWihtDailyChallengeTrigger() { LeaveForMenu(true); }

 private:
  // The result.
  std::optional<float> StoredBest() const;
  bool IsNewBest(float score) const;
  void ShowBestLabel();
  void ShowNewBest();
  void ShowPlainResult();
  void ShowLevelEndElements();
  void OpenLevelEndButtons();

  // Jokers, in HubJokers.cpp.
  void OnJokerButtonClicked();
  void OnJokerWon();
  void ReportJoker(bool isRewardedWatch) const;
  void UseJoker();
  void HideEndUIForJoker();
  void OnShareClicked();

  // Leaving, in HubExits.cpp.
  bool BeginLeaving();
  void SetLeaving(bool isLeaving);
  void Stay() { SetLeaving(false); }
  void OnNextChallengeClicked();
  void InstantiateGame();
  void LeaveForMenu(bool isGoingDailyChallenge);

  MiniGameManager& _manager;
  JokerRules _jokers;
  Parts _parts;
  RewardedOffer _jokerVideo;
  Tween _buttonsDelay;
  float _score = 0;
  int _dailyChallengeIndex = 0;
  bool _isDailyChallenge = false;
  bool _isOpen = false;
  bool _elementsAreOn = false;
  bool _isRoundOver = false;
  bool _isHighscore = false;
  bool _shareJokerAvailable = false;
  bool _secondTimeUsingJoker = false;
  bool _isLeaving = false;
};

}  // namespace zv
