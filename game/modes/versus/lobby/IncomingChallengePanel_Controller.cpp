/*
 * Decides when a rival's challenge is due, shows it, and turns the answer into a match or a
 * dismissal. OpenIfDue builds the panel, OnCreate names the rival and starts the countdown, and
 * accepting, declining and running out of time all meet in Close. The closing animation then
 * raises "Closed", which destroys the object.
 */
#include "game/modes/versus/lobby/IncomingChallengePanel_Controller.h"

#include "engine/ui/style/Key.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/Saved.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/prompts/RateUsManager.h"
#include "game/modes/versus/Rivals.h"
#include "game/modes/versus/lobby/LobbyTemplates.h"

namespace zv::versus {
namespace {

/// How many of the schedule's thresholds are used up.
constexpr SavedInt kRequestShown{"RequestShown"};
constexpr float kTimerDelay = 1;
constexpr float kTimerTime = 5;

void AnswerPress() {
  VibrationManager::Vibrate(HapticKind::Success);
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
}

}  // namespace

using Panel = IncomingChallengePanel_Controller;

// Thresholds lie `step` sessions apart, counted from the first-time setting. With a first time of
// 5 and a step of 10, session 6 gives overdue 1 and opens the panel, and the next one waits until
// overdue exceeds 10, at session 16.
void Panel::OpenIfDue(MiniGameManager& current) {
  if (!GameConfig::IncomingChallengePanelToggle() || !HasVersusGames()) return;
  const int64_t step = GameConfig::IncomingChallengePanelShowRateAfterFirstTime();
  const int64_t overdue =
      int64_t{RateUsManager::SessionCount()} - GameConfig::IncomingChallengePanelShowRateFirstTime();
  if (overdue <= kRequestShown.Get() * step) return;
  // Rounds up, so thresholds passed without a check are used up together: overdue 25 with a step
  // of 10 stores 3, and one panel appears instead of three in a row.
  kRequestShown.Set(static_cast<int>((overdue + step - 1) / step));
  current.Object().Build("IncomingChallenge",
                         [&current](GameObject& root) { root.Add<Panel>(current, BuildIncomingChallenge(root)); });
}

Panel::IncomingChallengePanel_Controller(MiniGameManager& current, const Parts& parts)
    : _current(current), _parts(parts) {
  parts.acceptButton.Clicked.Add(this, &Panel::AcceptPressed);
  parts.cancelButton.Clicked.Add(this, &Panel::CancelPressed);
  parts.animator.EventReached.Add(this, [this](const std::string& key) {
    key == "Closed" ? Object().Destroy() : SoundManager::PlayOneShot(SoundTypes::Sword);
  });
}

// The name drawn here stays the current rival's, which lets the versus screen show the same one
// after an accept. The ring starts to empty after one second and takes five, so an unanswered
// challenge closes as declined after six.
void Panel::OnCreate() {
  _parts.enemyNameText.SetText(PickOpponentName());
  _parts.animator.SetTrigger("Open");
  Tween::Value(Object(), 1, 0, kTimerTime, [this](float left) { _parts.timerFiller.SetFillAmount(left); })
      .SetDelay(kTimerDelay)
      .OnComplete([this] { Close(false); });
}

void Panel::AcceptPressed() {
  AnswerPress();
  Close(true);
  TournamentMode_SetScreen::Open(_current, true);
}

void Panel::CancelPressed() {
  AnswerPress();
  Close(false);
}

// Cancelling the countdown comes first, since its completion would otherwise call Close again and
// report a second answer. The locked buttons do the same for presses made while the card slides
// out.
void Panel::Close(bool isAccepted) {
  Tween::Cancel(Object());
  _parts.acceptButton.SetInteractable(false);
  _parts.cancelButton.SetInteractable(false);
  _parts.animator.SetTrigger("Close");
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_IncomingChallenge", {{"IsAccepted", isAccepted}});
}

}  // namespace zv::versus
