#pragma once

#include "game/input/TapInput.h"
#include "game/minigames/rotate_collect/RotateCollect_Spawner.h"

namespace zv::rotate_collect {

/// A finger coming down anywhere.
using RotateCollect_InputHandler = TapInput;

/// Starts the orbs with the first tap, turns the wheel with every tap, and stops both at the end.
class RotateCollect_Controller : public Component {
 public:
  RotateCollect_Controller(RotateCollect_InputHandler& inputHandler, RotateCollect_CircleParent& circleParent,
                           RotateCollect_Spawner& spawner)
      : _inputHandler(inputHandler), _circleParent(circleParent), _spawner(spawner) {}

  void Init();
  void EndLevel();
  void JokerClicked(bool isEndOfGame);

 private:
  void StartGame();
  void Tap() { _circleParent.Rotate(); }

  RotateCollect_InputHandler& _inputHandler;
  RotateCollect_CircleParent& _circleParent;
  RotateCollect_Spawner& _spawner;
};

}  // namespace zv::rotate_collect
