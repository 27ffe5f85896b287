#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"
#include "game/framework/catalogue/GameEntry.h"
#include "game/modes/versus/match/TurnBasedCircleController.h"

namespace zv {
class MiniGameManager;
}

namespace zv::versus {

/// One step of what the panel tells.
struct TextWithDuration {
  std::string textToShow;  ///< "{0}" is the round's score. Without a text, the step puts the score on its card.
  float duration = 1;
  float randomExtra = 0;  ///< Up to this much longer.
  bool showFillerBar = false;
  bool dontShowOnLastTurn = false;
};

struct MatchTexts {
  std::vector<TextWithDuration> opponentTurn;
  std::vector<TextWithDuration> userTurn;
  std::vector<TextWithDuration> win;
  std::vector<TextWithDuration> lose;
};

/// The match panel of a versus copy. It covers the game except during the player's rounds, plays the rival's rounds,
/// and ends the match at the main menu.
class ChallengeUiController : public Component {
 public:
  struct Parts {
    GameObject& panel;
    Animator& animator;  ///< "Open", "OpenFast", "Close", "Win" and "Lose".
    Animator& finishExtraJokerAnimation;
    Text& informationText;
    Text& rivalNameText;
    std::vector<TurnBasedCircleController*> rounds;
  };

  Event<> StartUserRound;

  ChallengeUiController(MiniGameManager& manager, const GameEntry& game, MatchTexts texts, Parts parts);

  /// Starts the match, with a toss for who begins.
  void Initialize();
  /// Ends the player's round. Outside one, it does nothing.
  void SubmitUserScoreAndStartTurnBasedPanelSequence(float score);
  bool IsUsersRound() const { return _isUsersRound; }

 private:
  Routine OpenMatch(bool userStarts);
  Routine ShowUserTurn();
  Routine ShowOpponentTurn();
  Routine ShowTurn(Side side, float score);
  Routine StartUserTurn();
  Routine FinishChallenge();
  void ReportResult() const;
  void Say(std::string text, bool chimes = true);

  MiniGameManager& _manager;
  const GameEntry& _game;
  MatchTexts _texts;
  Parts _parts;
  Match _match;
  float _startTime = 0;
  float _lastSubmittedUserScore = 0;
  bool _isUsersRound = false;
};

}  // namespace zv::versus
