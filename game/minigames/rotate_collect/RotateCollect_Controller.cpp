/*
 * Passes taps to the wheel and start, stop and joker calls to the spawner. The handlers on Pressed
 * are the state of the run: StartGame is there until the first tap, Tap for as long as the wheel
 * may be turned.
 */
#include "game/minigames/rotate_collect/RotateCollect_Controller.h"

namespace zv::rotate_collect {

void RotateCollect_Controller::Init() {
  _inputHandler.Pressed.Add(this, &RotateCollect_Controller::StartGame);
  _inputHandler.Pressed.Add(this, &RotateCollect_Controller::Tap);
  _spawner.Failed.Add(this, &RotateCollect_Controller::EndLevel);
}

// The first tap starts the orbs and turns the wheel too.
void RotateCollect_Controller::StartGame() {
  // Removed at once, or each later tap would start the spawner again.
  _inputHandler.Pressed.Remove(this, &RotateCollect_Controller::StartGame);
  _spawner.StartGame();
}

void RotateCollect_Controller::EndLevel() {
  _inputHandler.Pressed.Remove(this, &RotateCollect_Controller::Tap);
  _spawner.EndLevel();
}

void RotateCollect_Controller::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    _spawner.JokerClicked();
    return;
  }
  // Orbs still on their way would otherwise be judged once StartGame clears the end flag, and
  // could end the continued run at once.
  for (RotateCollect_Object* object : _spawner.ObjectsParent().GetAllInChildren<RotateCollect_Object>()) {
    object->Object().Destroy();
  }
  _inputHandler.Pressed.Add(this, &RotateCollect_Controller::Tap);
  // Must come before StartGame, so that the first wait is already the longer one.
  _spawner.ContinueGame();
  _spawner.StartGame();
}

}  // namespace zv::rotate_collect
