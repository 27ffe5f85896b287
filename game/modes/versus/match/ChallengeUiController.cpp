/*
 * Conducts a versus match as a chain of routines that hand the turn from one side to the other.
 * Initialize tosses for the start, and each turn is shown step by step from the match texts and
 * recorded in _match, which decides whether the next turn or the finish follows. For the player's
 * round the chain ends with StartUserRound, and the submitted score starts a new one. Finishing
 * reports the result, may grant a joker and passes control to the level's end sequence.
 */
#include "game/modes/versus/match/ChallengeUiController.h"

#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"
#include "game/modes/versus/Rivals.h"
#include "game/modes/versus/match/SimulatedRival.h"

namespace zv::versus {
namespace {

// These waits go with the panel's clips and must not be shorter: "Open" takes 1.2 seconds,
// "OpenFast" 0.5 and "Close" 0.25. A shorter close would hide the panel in the middle of its fade.
constexpr float kOpenTime = 1.4f;
constexpr float kOpenFastTime = 0.5f;
constexpr float kCloseTime = 0.3f;
constexpr float kStartingFirstTime = 2.5f;
constexpr float kFanfareDelay = 1;
constexpr float kExtraJokerTime = 2;

// Draws anew at each call: a duration of 1.8 with 1.4 extra gives between 1.8 and 3.2 seconds.
float DurationOf(const TextWithDuration& step) { return step.duration + Random::Real(0, step.randomExtra); }

// A table may run downwards. With 600 as its minimum and 200 as its maximum, the lower score is
// the better one.
bool IsHigherBetter(const ScoreTable& table) { return table.maxScoreOnTable > table.minScoreOnTable; }

}  // namespace

ChallengeUiController::ChallengeUiController(MiniGameManager& manager, const GameEntry& game, MatchTexts texts,
                                             Parts parts)
    : _manager(manager),
      _game(game),
      _texts(std::move(texts)),
      _parts(std::move(parts)),
      _match(IsHigherBetter(Catalogue::ScoreTableOf(game.type))) {}

void ChallengeUiController::Initialize() {
  _startTime = Time::Now();
  _parts.rivalNameText.SetText(OpponentName());
  // The keys are the two impacts in the "Open" clip.
  _parts.animator.EventReached.Add(this, [](const std::string& key) {
    SoundManager::PlayOneShot(key == "0" ? SoundTypes::Sword : SoundTypes::Sword2);
  });
  Routine::Start(*this, OpenMatch(Random::Value() < 0.5f));
}

void ChallengeUiController::SubmitUserScoreAndStartTurnBasedPanelSequence(float score) {
  // Takes the flag and clears it in one step, so a repeated score, or one sent during the rival's
  // turn, starts no second chain.
  if (!std::exchange(_isUsersRound, false)) return;
  _lastSubmittedUserScore = score;
  Routine::Start(*this, ShowUserTurn());
}

Routine ChallengeUiController::OpenMatch(bool userStarts) {
  _parts.animator.SetTrigger("Open");
  co_await Wait::Seconds(kOpenTime);
  if (userStarts) {
    Say("You are starting first!", false);
    co_await Wait::Seconds(kStartingFirstTime);
  }
  // Only the chosen routine is created. If the rival begins, the panel simply stays open for that
  // turn.
  Routine next = userStarts ? StartUserTurn() : ShowOpponentTurn();
  co_await next;
}

Routine ChallengeUiController::ShowUserTurn() {
  // Clears what was said before the round, so that the old line does not fade in again with the
  // panel.
  _parts.informationText.SetText("");
  _parts.panel.SetActive(true);
  _parts.animator.SetTrigger("OpenFast");
  co_await Wait::Seconds(kOpenFastTime);
  co_await ShowTurn(Side::User, _lastSubmittedUserScore);
  // The rival follows even when the player has finished the third round first, since IsOver waits
  // for both sides.
  Routine next = _match.IsOver() ? FinishChallenge() : ShowOpponentTurn();
  co_await next;
}

Routine ChallengeUiController::ShowOpponentTurn() {
  co_await ShowTurn(Side::Opponent, DrawRivalScore(_game));
  Routine next = _match.IsOver() ? FinishChallenge() : StartUserTurn();
  co_await next;
}

// Tells one turn and records its score at the step without a text. Each list of steps needs
// exactly one of these, because it is what advances the match.
Routine ChallengeUiController::ShowTurn(Side side, float score) {
  // Looked up before Record, which raises the count: with one round played, index 1 is the second
  // card.
  TurnBasedCircleController& round = *_parts.rounds.at(_match.PlayedTurnCount(side));
  const std::string scoreText = FormatText(GameDataManager::GameData().GetScoreFormat(_game.type), score);
  for (const TextWithDuration& step : side == Side::User ? _texts.userTurn : _texts.opponentTurn) {
    // Works only for steps after the one that records. If the rival's score decides the match,
    // "Your turn!" is left out.
    if (step.dontShowOnLastTurn && _match.IsOver()) continue;
    if (step.textToShow.empty()) {
      round.SetScoreText(side, scoreText);
      // There is a verdict only once both sides have played the round, so the card is marked by
      // whoever plays second.
      if (const auto state = _match.Record(side, score)) round.SetState(*state);
    } else {
      Say(FormatText(step.textToShow, scoreText));
    }
    // Kept in a variable because the bar and the wait must share one random draw.
    const float duration = DurationOf(step);
    if (step.showFillerBar) round.StartFiller(duration);
    co_await Wait::Seconds(duration);
  }
}

Routine ChallengeUiController::StartUserTurn() {
  _parts.animator.SetTrigger("Close");
  co_await Wait::Seconds(kCloseTime);
  _parts.panel.SetActive(false);
  // Set before the event, so that a listener which submits at once is not turned away.
  _isUsersRound = true;
  StartUserRound.Raise();
}

Routine ChallengeUiController::FinishChallenge() {
  GameDataClass& data = GameDataManager::GameData();
  const bool isWon = _match.IsWon();
  _parts.animator.SetTrigger(isWon ? "Win" : "Lose");
  SoundManager::PlayOneShot(isWon ? SoundTypes::QuickMath_Correct : SoundTypes::QuickMath_Wrong, {.pitch = 0.7f});
  if (isWon) {
    Tween::DelayedCall(Object(), kFanfareDelay, [] { SoundManager::PlayOneShot(SoundTypes::Leaderboard); });
    data.VsModeWon();
  }
  // Sent before the closing texts, so their reading time does not count towards the duration.
  ReportResult();

  for (const TextWithDuration& step : isWon ? _texts.win : _texts.lose) {
    Say(step.textToShow, false);
    co_await Wait::Seconds(DurationOf(step));
  }
  if (isWon && GameConfig::HintButtonOn()) {
    _parts.finishExtraJokerAnimation.SetTrigger("Enter");
    data.SetAvailableJokerCount(data.GetAvailableJokerCount() + 1);
    co_await Wait::Seconds(kExtraJokerTime);
  }
  // Hands over the score of the player's last round, not a total of the match.
  _manager.LevelEndSequence(_lastSubmittedUserScore, true);
}

void ChallengeUiController::ReportResult() const {
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_TournamentGames",
                                               {{"LevelTag", std::string(ToString(_game.type)) + "Challenge"},
                                                {"IsSuccess", _match.IsWon() ? "True" : "False"},
                                                {"Duration", Time::Now() - _startTime}});
}

// Shows a line with a pulse. The opening and the result pass false for `chimes` and appear without
// the sound.
void ChallengeUiController::Say(std::string text, bool chimes) {
  kit::Pulse(_parts.informationText.SetText(std::move(text)).Object(), 1.1f, 0.2f);
  if (chimes) SoundManager::PlayOneShot(SoundTypes::ChimpTest_Button, {.pitch = 1.5f});
}

}  // namespace zv::versus
