/*
 * Turns the start of a run, its end and a joker into calls on the stack, and connects the taps
 * once the stack has been set up. The stack receives this controller in `Init` and reports its
 * height and the end through it.
 */
#include "game/minigames/stacker_arcade/StackerArcade_Controller.h"

namespace zv::stacker_arcade {

StackerArcade_Controller::StackerArcade_Controller(StackerArcade_StackBehaviour& stack,
                                                   StackerArcade_InputHandler& inputHandler, kit::LiveScore& score,
                                                   float speedUp)
    : _stack(stack), _inputHandler(inputHandler), _score(score), _speedUp(speedUp) {}

void StackerArcade_Controller::Init() {
  _stack.Init(*this, _speedUp, false);
  ListenToTaps();
}

void StackerArcade_Controller::EndLevel() {
  _inputHandler.OnSelect.Remove(this, &StackerArcade_Controller::Tap);
  _score.Finish();
}

void StackerArcade_Controller::JokerClicked(bool isEndOfGame) {
  // A joker in play leaves the taps as they are; one after the end passes true, so that the stack
  // keeps its grid and height.
  if (!isEndOfGame) return _stack.IncrementMaxSize();
  _stack.Init(*this, _speedUp, true);
  ListenToTaps();
}

void StackerArcade_Controller::ListenToTaps() {
  // A miss leaves the taps connected, and only the end at the top disconnects them: never connect them twice.
  _inputHandler.OnSelect.Remove(this, &StackerArcade_Controller::Tap);
  _inputHandler.OnSelect.Add(this, &StackerArcade_Controller::Tap);
}

}  // namespace zv::stacker_arcade
