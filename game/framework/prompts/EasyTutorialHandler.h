#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"
#include "game/framework/prompts/HandMovementData.h"

namespace zv {

/// A gesture from one object of a game to another, wherever they are when it is shown.
struct HandMovementDataWithTransforms {
  HandMovementData ToHandMovementData() const;

  Ref<Camera> RenderingCamera;
  HandActionTypes HandActionType = HandActionTypes::Free;
  Ref<GameObject> FromObject;
  Ref<GameObject> ToObject;
  LoopTypes LoopType = LoopTypes::None;
  float Time = 1;
};

/// The phases of a game's tutorial, for its template to list. A request replaces the one that is still waiting.
class EasyTutorialHandler : public Component {
 public:
  explicit EasyTutorialHandler(std::vector<HandMovementDataWithTransforms> phases)
      : _tutorialPhases(std::move(phases)) {}

  /// Reads the positions once the delay is over.
  void ShowTutorial(int index, float delay);
  /// Reads the positions now.
  void ShowWithCustomCamera(int index, Camera& camera, float delay);
  void Finish();

 private:
  HandMovementData Phase(int index) const;
  void Schedule(float delay, std::function<void()> show);

  std::vector<HandMovementDataWithTransforms> _tutorialPhases;
  Tween _pending;
};

}  // namespace zv
