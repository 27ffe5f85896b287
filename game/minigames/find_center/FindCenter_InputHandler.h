#pragma once

#include "engine/scene/GameObject.h"
#include "game/input/PlayerInputBase.h"

namespace zv::find_center {

/// Reports where on the board a finger comes down.
class FindCenter_InputHandler : public PlayerInputBase {
 public:
  Event<Vec2 /*boardPoint*/> OnSelect;

  explicit FindCenter_InputHandler(const GameObject& board) : _board(board) {}

 private:
  void OnObjectSelected(const PointerEvent& event) override {
    OnSelect.Raise(_board.InverseTransformPoint({event.position, 0}));
  }

  const GameObject& _board;
};

}  // namespace zv::find_center
