/*
 * Runs the rounds: deals a random sequence, has the UI manager show it, and checks the presses
 * against it one by one. Input is off from each deal until the UI manager raises ButtonsShown. The
 * score sets the length and the showing time of the next sequence, so it must be raised before
 * that is dealt.
 */
#include "game/minigames/shape_memory/ShapeMemory_Controller.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::shape_memory {
namespace {

constexpr float kStayTimePerRound = 0.4f;

}  // namespace

ShapeMemory_Controller::ShapeMemory_Controller(ShapeMemory_UIManager& uiManager, kit::TapToStart& tapToStart,
                                               float shapesStayTime)
    : _uiManager(uiManager), _tapToStart(tapToStart), _shapesStayTime(shapesStayTime) {
  _uiManager.ButtonsShown.Add(this, [this] { _buttonInputEnabled = true; });
}

void ShapeMemory_Controller::Initialize() {
  _tapToStart.Open();
  _tapToStart.Pressed.Add(this, &ShapeMemory_Controller::StartGame);
}

void ShapeMemory_Controller::StartGame() {
  // Taken off so that a later press of the prompt cannot deal a round through this handler as
  // well.
  _tapToStart.Pressed.Remove(this, &ShapeMemory_Controller::StartGame);
  _tapToStart.Close();
  CreateNewShapeNumber();
}

void ShapeMemory_Controller::CreateNewShapeNumber() {
  _buttonInputEnabled = false;
  // One shape more than the score: at a score of 3, four shapes show for 3 * 0.4 + 2.5 = 3.7 s.
  // The whole sequence is dealt afresh, not extended, and kinds may repeat.
  _numberToShow.assign(static_cast<size_t>(_score + 1), 0);
  for (int& kind : _numberToShow) kind = Random::Int(0, 4);
  _uiManager.ShowShapeList(_numberToShow, static_cast<float>(_score) * kStayTimePerRound + _shapesStayTime);
}

void ShapeMemory_Controller::ShapeButtonPressed(int index) {
  if (!_buttonInputEnabled) return;
  SoundManager::PlayOneShot(SoundTypes::MemoryChallenge_Click);
  if (index != _numberToShow.at(_currentAnswerIndex)) return WrongAnswer();
  // A joker taken after the second-last press leaves nothing more to press.
  _currentAnswerIndex >= LastPositionToPress() ? FinalTrueAnswer() : TrueAnswerStep();
}

// With the joker the last shape need not be pressed: of four shapes, position 2 is the last
// instead of 3. A single shape must still be pressed, or the position would be -1.
int ShapeMemory_Controller::LastPositionToPress() const {
  const int count = static_cast<int>(_numberToShow.size());
  return _jokerClicked && count >= 2 ? count - 2 : count - 1;
}

void ShapeMemory_Controller::TrueAnswerStep() {
  VibrationManager::Vibrate(HapticKind::Success);
  _uiManager.ShowSingle(_currentAnswerIndex);
  ++_currentAnswerIndex;
}

void ShapeMemory_Controller::FinalTrueAnswer() {
  VibrationManager::Vibrate(HapticKind::Success);
  _uiManager.ShowTick();
  // Needs the position just pressed, so the reset to 0 has to wait until after it.
  _uiManager.ShowSingle(_currentAnswerIndex);
  _currentAnswerIndex = 0;
  _uiManager.UpdateScore(++_score);
  CreateNewShapeNumber();
}

void ShapeMemory_Controller::WrongAnswer() {
  VibrationManager::Vibrate(HapticKind::Warning);
  _buttonInputEnabled = false;
  _uiManager.ShowGameOverElements(_score);
  // The next sequence is answered from its first shape, also after a continue.
  _currentAnswerIndex = 0;
}

void ShapeMemory_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) ClickJoker();
}

void ShapeMemory_Controller::ClickJoker() {
  // Stays set when the next round is dealt, so later rounds are shortened too.
  _jokerClicked = true;
  _uiManager.SetJokerClicked();
  _uiManager.ShowLastIcon();
}

// The score is kept, so play goes on with a new sequence of the same length as the one that was
// failed.
void ShapeMemory_Controller::ContinueGame() {
  _buttonInputEnabled = false;
  StartGame();
}

void ShapeMemory_Controller::RestartGame() {
  _score = 0;
  _uiManager.DestroyShapes();
  _uiManager.UpdateScore(0);
  CreateNewShapeNumber();
}

}  // namespace zv::shape_memory
