#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

class MiniGameManager;

/// For developers: runs the micro game below an object by itself, with no rule asked and no level flow around it.
class MicroGameManipulator : public Component {
 public:
  /// A 2D micro game is moved to `canvas2D`.
  MicroGameManipulator(GameObject& microManagerObject, MiniGameManager& host, GameObject& canvas2D)
      : _microManagerObject(microManagerObject), _host(host), _2dCanvas(canvas2D) {}

 private:
  void OnCreate() override;

  GameObject& _microManagerObject;
  MiniGameManager& _host;
  GameObject& _2dCanvas;
};

}  // namespace zv
