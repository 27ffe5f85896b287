#pragma once

#include "game/kit/LiveScore.h"
#include "game/minigames/stacker_arcade/StackerArcade_InputHandler.h"
#include "game/minigames/stacker_arcade/StackerArcade_StackBehaviour.h"

namespace zv::stacker_arcade {

/// The rules' link to the hub: the stack's taps, its score and the end of the run.
class StackerArcade_Controller : public Component {
 public:
  /// `speedUp`: how much the swing's pace grows with each row stacked.
  StackerArcade_Controller(StackerArcade_StackBehaviour& stack, StackerArcade_InputHandler& inputHandler,
                           kit::LiveScore& score, float speedUp);

  void Init();
  void Tap() { _stack.Tap(); }
  void UpdateScore(int height) { _score.Set(height); }
  /// A group lost every cube. Taps stay connected but do nothing, since the stack is still busy.
  void Lose() { _score.Finish(); }
  /// The stack reached its top row: taps are disconnected too.
  void EndLevel();
  /// In play, one cube more. After the end, swings a new group with the score kept.
  void JokerClicked(bool isEndOfGame);

 private:
  void ListenToTaps();

  StackerArcade_StackBehaviour& _stack;
  StackerArcade_InputHandler& _inputHandler;
  kit::LiveScore& _score;
  float _speedUp;
};

}  // namespace zv::stacker_arcade
