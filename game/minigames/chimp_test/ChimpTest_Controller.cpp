/*
 * Deals the waves and judges the taps. Wave fills _activeButtons in ascending order, Clicked
 * compares each tap with the front of that list, and an emptied list leads through WaveCompleted
 * to the next Wave. A wrong tap leaves the list as it is, so that a joker after the end can go on
 * with the same numbers.
 */
#include "game/minigames/chimp_test/ChimpTest_Controller.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::chimp_test {
namespace {

constexpr float kNextWaveDelay = 0.2f;
constexpr float kResultDelay = 1;

}  // namespace

void ChimpTest_Controller::Init() {
  for (ChimpTest_Button* button : _buttons) button->SetController(*this);
  Wave();
  SoundManager::InitializeComboPitch(0.88f, 0.045f, 1.6f, 20);
}

void ChimpTest_Controller::Wave() {
  _allButtons = _buttons;
  _activeButtons.clear();
  ++_count;
  // Drawing without putting back gives each number a place of its own. The count was 1 before the
  // first wave, which so has two numbers, and a wave of 17 stops at the 16 places.
  for (int i = 0; i < _count && !_allButtons.empty(); ++i) {
    const int pick = Random::Int(0, static_cast<int>(_allButtons.size()));
    _activeButtons.push_back(_allButtons[pick]);
    _allButtons.erase(_allButtons.begin() + pick);
  }
  _shownCount = static_cast<int>(_activeButtons.size());
  for (int i = 0; i < _shownCount; ++i) {
    _count == 2 ? _activeButtons[i]->FirstActivation(i) : _activeButtons[i]->Activate(i);
  }
}

void ChimpTest_Controller::Clicked(ChimpTest_Button& clickedButton) {
  // In the short gap between waves no button is left, and front() of an empty vector is undefined.
  if (_activeButtons.empty()) return;
  if (&clickedButton != _activeButtons.front()) {
    clickedButton.Warn();
    return WrongTap();
  }
  clickedButton.Hide();
  _activeButtons.erase(_activeButtons.begin());
  if (_activeButtons.empty()) return WaveCompleted();
  SoundManager::PlayOneShotComboSound(SoundTypes::ChimpTest_Button);
  VibrationManager::Vibrate(HapticKind::Selection);
}

void ChimpTest_Controller::WaveCompleted() {
  // A wave larger than the grid showed only the places there are, and scores only those.
  _uiController.UpdateScore(_shownCount);
  VibrationManager::Vibrate(HapticKind::Selection);
  SoundManager::PlayOneShotComboSound(SoundTypes::ChimpTest_Button);
  Tween::DelayedCall(Object(), kNextWaveDelay, [this] {
    Wave();
    SoundManager::ResetCombo();
  });
}

// A miss in the wave of 5 finishes with 4, and one in the wave of 18 with min(17, 16) = 16.
void ChimpTest_Controller::WrongTap() {
  VibrationManager::Vibrate(HapticKind::Failure);
  for (ChimpTest_Button* button : _activeButtons) button->ShowTruth();
  _uiController.ShowMistake();
  // The wave before this one, which held as many as the grid at most: a wave larger than the grid showed no more.
  const int score = std::min(_count - 1, static_cast<int>(_buttons.size()));
  Tween::DelayedCall(Object(), kResultDelay, [this, score] {
    _game.Finish(static_cast<float>(score));
    for (ChimpTest_Button* button : _activeButtons) button->ResetAnimation();
  });
}

void ChimpTest_Controller::JokerClicked(bool isEndOfGame) {
  for (ChimpTest_Button* button : _activeButtons) {
    // FirstActivation adds 1 to what it is given, so 1 comes off here and the button keeps its
    // number.
    isEndOfGame ? button->FirstActivation(button->Order() - 1) : button->ActivateAgain();
  }
}

}  // namespace zv::chimp_test
