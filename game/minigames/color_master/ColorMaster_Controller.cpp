/*
 * Runs the game from one card to the next. Clicked compares the pressed colour with the ink of the
 * current card; a right one goes through Next, which scores, closes the card and schedules
 * NewQuestion, and a wrong one or an expired timer goes to EndLevel. _isAwaitingCard shuts out
 * presses between two cards, and the score's finished state shuts them out after the end. A
 * continue re-enters through JokerClicked with a standing card.
 */
#include "game/minigames/color_master/ColorMaster_Controller.h"

#include "engine/core/Log.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::color_master {
namespace {

constexpr float kNextCardDelay = 0.25f;
constexpr float kDeadlineFactor = 1.5f;
constexpr int kContinueTenths = 10;
constexpr float kTutorialFadeTime = 1;

}  // namespace

// Members are initialised in the order of their declaration, so _parts must stay declared before
// the three that read from it.
ColorMaster_Controller::ColorMaster_Controller(Parts parts)
    : _parts(std::move(parts)),
      _currentQuestion(&_parts.firstQuestion),
      _lane(*_parts.firstQuestion.Object().Parent()),
      _standingPlace(_parts.firstQuestion.Object().LocalPosition()) {
  _parts.timer.Ended.Add(this, &ColorMaster_Controller::EndLevel);
  _parts.help.Ended.Add(this, &ColorMaster_Controller::EndHelp);
}

void ColorMaster_Controller::Init() {
  for (ColorMaster_Button* button : _parts.buttons) button->Clicked.Add(this, &ColorMaster_Controller::Clicked);
  for (ColorMaster_Button* button : _parts.jokerButtons) button->Clicked.Add(this, &ColorMaster_Controller::Clicked);
  _parts.score.Set(0);
  _parts.timer.Reset(MoveTime() * kDeadlineFactor);
  _currentColor = _currentQuestion->Randomize();
}

void ColorMaster_Controller::Clicked(COLOR color) {
  // A press as the run ends, or before the next card has come, answers nothing.
  if (_parts.score.HasFinished() || _isAwaitingCard) return;
  Log::Info("Pressed {}, expected {}", ToString(color), ToString(_currentColor));
  const bool isRight = color == _currentColor;
  Answered.Raise(color, isRight);
  if (isRight) {
    SoundManager::PlayOneShot(SoundTypes::QuickMath_Correct);
    Next();
  } else {
    SoundManager::PlayOneShot(SoundTypes::QuickMath_Wrong);
    EndLevel();
  }
}

void ColorMaster_Controller::Next() {
  _parts.score.Add();
  _parts.help.Answered(_parts.score.Value());
  VibrationManager::Vibrate(HapticKind::Success);
  // Refills the timer for the pause, still at the old pace: after the first card to 4.5 s, while
  // the next one, at 2.9 s a crossing, gets 4.35 s.
  _parts.timer.Reset(MoveTime() * kDeadlineFactor);
  if (_parts.score.Value() == 1 && _parts.tutorial.IsActive()) {
    Tween::Scale(_parts.tutorial, 0, kTutorialFadeTime).OnComplete([&tutorial = _parts.tutorial] {
      tutorial.Destroy();
    });
  }
  if (_moveTenths >= kShortestToShortenTenths) --_moveTenths;
  if (_currentQuestion) {
    // The crossing is cancelled before Close, because Close starts tweens on the same object and a
    // later cancel would stop those.
    Tween::Cancel(_currentQuestion->Object());
    _currentQuestion->Close();
  }
  _isAwaitingCard = true;
  Tween::DelayedCall(Object(), kNextCardDelay, [this] { NewQuestion(); });
}

void ColorMaster_Controller::NewQuestion() {
  _isAwaitingCard = false;
  ColorMaster_Question& card = AddQuestion(_lane, {-kCrossingX, _standingPlace.y});
  const float moveTime = MoveTime();
  // A card that reaches the far side closes, but its answer still counts until the deadline: a 2 s
  // crossing leaves 1 s more.
  Tween::MoveLocalX(card.Object(), kCrossingX, moveTime).OnComplete([&card] { card.Close(); });
  _parts.timer.Start(moveTime * kDeadlineFactor);
}

ColorMaster_Question& ColorMaster_Controller::AddQuestion(GameObject& lane, Vec2 at) {
  ColorMaster_Question& card = ColorMaster_Question::AddTo(lane, at);
  _currentQuestion = &card;
  _currentColor = card.Randomize();
  return card;
}

void ColorMaster_Controller::EndLevel() {
  // Both a wrong press and the timer lead here; the second to come must not finish the run again.
  if (_parts.score.HasFinished()) return;
  VibrationManager::Vibrate(HapticKind::Failure);
  _parts.timer.Stop();
  SetInteractable(false);
  if (_currentQuestion) {
    Tween::Cancel(_currentQuestion->Object());
    _currentQuestion->Close();
  }
  _parts.score.Finish();
}

void ColorMaster_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    _parts.buttonParent.SetActive(false);
    _parts.jokerParent.SetActive(true);
    _parts.help.Start(_parts.score.Value());
    HelpStarted.Raise();
    return;
  }
  // A run that ended at 0.9 s a crossing goes on at 1.9 s, and shortens again from there.
  _moveTenths += kContinueTenths;
  // A card still to come would cross with a deadline of its own.
  Tween::Cancel(Object());
  _isAwaitingCard = false;
  for (ColorMaster_Question* card : _lane.GetAllInChildren<ColorMaster_Question>()) card->Object().Destroy();
  AddQuestion(_lane, _standingPlace);
  _parts.timer.Reset(MoveTime() * kDeadlineFactor);
  SetInteractable(true);
}

void ColorMaster_Controller::EndHelp() {
  _parts.jokerParent.SetActive(false);
  _parts.buttonParent.SetActive(true);
}

void ColorMaster_Controller::SetInteractable(bool isInteractable) const {
  for (const auto* set : {&_parts.buttons, &_parts.jokerButtons}) {
    for (ColorMaster_Button* button : *set) button->GetKey().SetInteractable(isInteractable);
  }
}

}  // namespace zv::color_master
