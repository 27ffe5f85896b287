#pragma once

#include <vector>

#include "engine/render/flat/ShapeRenderer.h"
#include "game/drawing/dots/Dot_ConditionChecker.h"
#include "game/kit/Alert.h"

namespace zv::draw_dot_shape {

/// What a figure shows besides the stroke: its picture until the first touch, the dots reached, and the warnings.
class DrawDotShape_UIController : public Component {
 public:
  DrawDotShape_UIController(std::vector<ShapeRenderer*> dots, GameObject& referenceImage, kit::Alert& alert,
                            GameObject& tryAgain)
      : _dots(std::move(dots)), _referenceImage(referenceImage), _alert(alert), _tryAgain(tryAgain) {}

  void StartNewDraw();
  void LightDot(int id);
  void ShowWarning(DrawDotWarningTypes type);
  void CloseAll();

 private:
  std::vector<ShapeRenderer*> _dots;
  GameObject& _referenceImage;
  kit::Alert& _alert;
  GameObject& _tryAgain;
};

}  // namespace zv::draw_dot_shape
