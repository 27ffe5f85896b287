#pragma once

#include "engine/scene/GameObject.h"

namespace zv::finger_rodeo {

/// The prompt that asks for a finger on the circle, shown until the hold begins and again after a continue. It takes
/// no touch, so that the press reaches the circle.
class FingerRodeo_UiManager : public Component {
 public:
  explicit FingerRodeo_UiManager(GameObject& tapToStartPanel) : _tapToStartPanel(tapToStartPanel) {}

  void CloseTapToStartPanel();
  void OpenTapToStartPanel();

 private:
  GameObject& _tapToStartPanel;
};

}  // namespace zv::finger_rodeo
