/*
 * Runs the quiz from question to question. Init opens the first one; a press goes through
 * Selected, which raises Answered and leads to Next or EndLevel. Next refills the time, closes the
 * cards and, after a pause, calls NextQuestion, which starts the countdown. A countdown that runs
 * out joins the same EndLevel, and JokerClicked either reveals values or reopens the cards after
 * the end.
 */
#include "game/minigames/quick_math/QuickMath_Controller.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::quick_math {
namespace {

constexpr float kPauseBetweenQuestions = 1;
constexpr int kContinueTenths = 5;
constexpr int kMostContinueSteps = 3;

}  // namespace

QuickMath_Controller::QuickMath_Controller(Parts parts) : _parts(parts) {
  _parts.timer.Ended.Add(this, &QuickMath_Controller::EndLevel);
  for (QuickMath_Button* button : {&_parts.first, &_parts.second}) {
    button->Selected.Add(this, &QuickMath_Controller::Selected);
  }
}

void QuickMath_Controller::Init() {
  _parts.score.Set(0);
  for (QuickMath_Button* button : {&_parts.first, &_parts.second}) {
    button->UpdateValue(_range);
    button->Open();
  }
  // The time is refilled but not started, which leaves the first question untimed.
  RefillTimer();
}

void QuickMath_Controller::Selected(QuickMath_Button& button) {
  // A press that lands as the run ends, or on a card that is turning, is no answer.
  if (_parts.score.HasFinished() || !button.IsOpen()) return;
  const bool isRight = button.Value() >= Other(button).Value();
  // Raised before Next or EndLevel, so listeners see the pressed pair with its values unchanged.
  Answered.Raise(button, isRight);
  isRight ? Next(button) : EndLevel();
}

void QuickMath_Controller::Next(QuickMath_Button& button) {
  VibrationManager::Vibrate(HapticKind::Success);
  _parts.score.Add();
  SoundManager::PlayOneShot(SoundTypes::QuickMath_Correct);
  // Goes before the refill, so that the bar is filled to the new limit. At 15 tenths it still
  // drops to 14, and from there it stays.
  if (_tenths >= kShortestToShortenTenths) --_tenths;
  RefillTimer();
  button.Close();
  Other(button).Close();
  _range.StepUp();
  // The cards were closed above and take no press during the pause, so one question cannot be
  // answered twice.
  Tween::DelayedCall(Object(), kPauseBetweenQuestions, [this] { NextQuestion(); });
}

void QuickMath_Controller::NextQuestion() {
  _parts.first.UpdateValue(_range);
  _parts.second.UpdateValue(_range);
  _parts.help.Answered(_parts.score.Value());
  // Must follow UpdateValue, which writes the bare expression over the revealed one.
  if (_parts.help.IsActive()) JokerAnim();
  _parts.first.Open();
  _parts.second.Open();
  Asked.Raise();
  StartTimer();
}

void QuickMath_Controller::EndLevel() {
  // A wrong press and the countdown can both lead here; once the score has finished, a second call
  // does nothing.
  if (_parts.score.HasFinished()) return;
  _parts.timer.Stop();
  _parts.first.Freeze();
  _parts.second.Freeze();
  SoundManager::PlayOneShot(SoundTypes::QuickMath_Wrong);
  VibrationManager::Vibrate(HapticKind::Failure);
  _parts.score.Finish();
}

void QuickMath_Controller::RefillTimer() {
  _parts.timer.Reset(TimeLimit());
  TimerRefilled.Raise();
}

void QuickMath_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    _parts.help.Start(_parts.score.Value());
    JokerAnim();
    return;
  }
  RefillTimer();
  _tenths += kContinueTenths;
  // Takes back at most three steps, and no more than there were right answers: a score of 1 gives
  // one step, a score of 10 three. The cards keep their expressions, so the easier range shows
  // from the next question.
  for (int step = std::min(_parts.score.Value(), kMostContinueSteps); step > 0; --step) _range.StepDown();
  _parts.first.Open();
  _parts.second.Open();
  Asked.Raise();
}

void QuickMath_Controller::JokerAnim() {
  _parts.first.ActivateJokerText();
  _parts.second.ActivateJokerText();
}

QuickMath_Button& QuickMath_Controller::Other(const QuickMath_Button& button) const {
  // Compares addresses, not values, so two cards of equal value are still told apart.
  return &button == &_parts.first ? _parts.second : _parts.first;
}

}  // namespace zv::quick_math
